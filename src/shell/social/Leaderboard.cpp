/*
 * Shows ranked players by tab, loading the lists for the tabs in a single request. showLeaders()
 * puts up the box and either draws from m_allLeaders or fetches first; read() sorts the reply into
 * lists by kind, and draw() shows the one that m_tab selects. A tap on another tab only draws
 * again, without a request. An empty m_allLeaders stands for "not loaded yet", which is also how a
 * change of user leads to a fresh load.
 */
#include "shell/social/Leaderboard.h"

#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "Utils/DynamicText.h"
#include "Utils/RowList.h"
#include "Utils/SimpleClipButton.h"
#include "platform/TextField.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruFacebook.h"
#include "shell/ZiruMain.h"
#include "shell/ui/UserDialog.h"

namespace {

// The position in TABS is the tab's number, as held in m_tab. The kind must equal the part of the
// reply's key after "top_", or the tab finds no list. The last two fields are a phrase's key and
// its fallback text.
struct Tab {
    const char* button;
    const char* kind;
    const char* key;
    const char* fallback;
};

constexpr std::array<Tab, 7> TABS{{
    {"TabAll", "world", "app-leaderboard-all", "All players"},
    {"TabFriends", "friends", "app-leaderboard-friends", "My friends"},
    {"TablNFL", "nfl", "app-leaderboard-nfl", "Tournament NFL Overall"},
    {"TabNCAAF", "ncaaf", "app-leaderboard-ncaaf", "Tournament NCAA-F Overall"},
    {"TabNBA", "nba", "app-leaderboard-nba", "Tournament NBA Overall"},
    {"TabNCAAB", "ncaab", "app-leaderboard-ncaab", "Tournament NCAA-B Overall"},
    {"TabMLB", "mlb", "app-leaderboard-mlb", "Tournament MLB Overall"},
}};

class LeaderBox : public UserDialog {
public:
    LeaderBox(QObject* owner, int chosen, const std::function<void(int)>& onTab)
        : UserDialog("shell/social/LeaderbBlock", owner)
    {
        showTexts({{"txtTitleText", "app-leaderboard-title", "Leader board"}});
        SimpleClipButton::Group group;
        for (const Tab& tab : TABS) {
            auto& button = child<SimpleClipButton>(tab.button);
            showTexts({{tab.button, tab.key, tab.fallback}});
            attachSound(button);
            // The size is read before the button is appended, so it is this button's own index: 0
            // for the first, 1 for the second, in step with TABS.
            button.onClick(this, [onTab, index = int(group.size())] { onTab(index); });
            group.append(&button);
        }
        SimpleClipButton::formGroup(group);
        group[chosen]->setSelected(true);
    }
};

} // namespace

Leaderboard::Leaderboard()
{
    // The lists depend on the user, "friends" above all, so the next one must not see them.
    on(&getMain(), &ZiruMain::userGone, this, [this] {
        m_allLeaders.clear();
        m_tab = 0;
    });
}

View* Leaderboard::makeBox()
{
    return new LeaderBox(this, m_tab, [this](int tab) {
        // exchange() stores the new tab and returns the old. Going from 0 to 2 yields 0 and draws;
        // tapping 2 again yields 2 and does nothing.
        if (std::exchange(m_tab, tab) != tab)
            draw();
    });
}

void Leaderboard::showLeaders()
{
    // Using m_box here makes the box if need be, so ifMade() below has one to give to the call.
    getMain().showDialog(m_box->clip());
    if (!m_allLeaders.isEmpty()) {
        draw();
        return;
    }
    Call(m_box.ifMade(), CasinoRemoteService::LEADERBOARD, {{"section", "full"}})
        .loading(t("app-message-loading-leaders", "Loading Leaders…"))
        .latest(m_request)
        .send([this](const Reply& reply) {
            read(reply);
            draw();
        });
}

void Leaderboard::read(const Json& reply)
{
    for (const auto& [key, entries] : reply.entries()) {
        // Other entries of the reply are not lists of leaders.
        if (!key.startsWith("top_"))
            continue;
        QList<Leader> leaders;
        for (const Json& entry : entries.list())
            leaders.append({entry["rank"].text(), entry["id"].text(), entry["name"].text(),
                            entry["photo"].text(), entry["balance"].numberOr(0)});
        // Takes the part between the first and second underscore: "top_nfl" is stored under "nfl".
        m_allLeaders.insert(key.section('_', 1, 1), leaders);
    }
}

void Leaderboard::draw()
{
    // A kind the reply did not hold gives an empty list. The row callback keeps its own copy, so
    // rows filled later do not depend on m_allLeaders.
    const QList<Leader> leaders = m_allLeaders.value(TABS.at(m_tab).kind);
    // If the user is not in the list, this equals leaders.size(), which the row callback takes as
    // "no such entry".
    const qsizetype own = std::ranges::find(leaders, getMain().getUser().id, &Leader::id) - leaders.begin();
    auto& list = m_box->clip().child<RowList>("DataContainer");
    // The first place in the list is kept for the user's own entry, if he has one.
    list.setRows(this, leaders.size() + 1, "shell/social/LeaderLine", [leaders, own](Clip& row, int index) {
        // With 10 leaders and the user at index 3 there are 11 rows: row 0 shows entry 3, and row
        // 4 shows it again in its place, both selected. If he is absent, own is 10, so row 0 is
        // hidden and no other row is selected.
        const qsizetype shown = index == 0 ? own : index - 1;
        row.setVisible(shown < leaders.size());
        row.setProperty("selected", shown == own);
        if (shown < leaders.size())
            fillRow(row, leaders[shown]);
    });
    // A tab just chosen starts at its top, not where the previous one was scrolled to.
    list.goTop();
}

void Leaderboard::fillRow(Clip& row, const Leader& leader)
{
    // The rank comes from the server and not from the row's position, so the user's entry in the
    // first row still shows his real place.
    row.text("RankText").setText(leader.rank);
    ZiruFacebook::loadAvatar(row.child("Picture"), leader.photo);
    Utils::setDynamicText(row.text("NameText"), leader.name);
    row.text("BalanceText").setText("$ " + formatNumbers(leader.balance));
}
