/*
 * Shows friends as rows to tick and emits the ticked ones when Invite is pressed. The ticks are
 * held in m_ticks, parallel to m_friends, and the rows only draw them. Every change of a tick runs
 * the limits over the current choice and sets the Invite button by the result. The Purpose given
 * at construction supplies the limits and the two captions, so one class serves several kinds of
 * choice.
 */
#include "betafriend/ChoiceScreen.h"

#include "Utils/Buttons.h"
#include "Utils/RowList.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace betafriend {

const ChoiceScreen::Purpose ChoiceScreen::TEAM{
    TEAM_LIMITS,
    {"TitleText", "app-betafriend-choose-my", "CHOOSE FRIENDS FOR YOUR TEAM", Upper},
    {"LimitText", "app-betafriend-choose-my-limit", "UP TO 4 FRIENDS", AsIs, "(%1)"}};
const ChoiceScreen::Purpose ChoiceScreen::OPPONENTS{
    OPPONENT_LIMITS,
    {"TitleText", "app-betafriend-choose-friend", "CHOOSE FRIENDS TO BET", Upper},
    {"LimitText", "app-betafriend-choose-friend-limit", "UP TO 5 FRIENDS", AsIs, "(%1)"}};
const ChoiceScreen::Purpose ChoiceScreen::REFEREES{
    REFEREE_LIMITS,
    {"TitleText", "app-betafriend-choose-ref", "CHOOSE A REFEREE", Upper},
    {"LimitText", "app-betafriend-choose-ref-limit", "UP TO 3 REFEREES", AsIs, "(%1)"}};

ChoiceScreen::ChoiceScreen(Clip& holder, QObject* section, const Purpose& purpose)
    : Screen("Choice", holder, section)
    , m_limits(purpose.limits)
{
    onButton(child("InviteFriendsBtnMC"), this, [this] { emit chosen(ticked()); });
    // The lambda keeps a reference to the purpose, which must therefore outlive the screen, as the
    // static constants above do.
    initializeI18N(this, [this, &purpose] {
        applyWording(
            clip(),
            {purpose.title, purpose.limit, {"InviteFriendsBtnMC", "app-button-invite", "Invite", Upper}});
        showText(clip(), "Empty",
                 getMain().getUser().facebookId.isEmpty()
                     ? t("app-betafriend-needs-network", "Sign in with Facebook to bet with your friends")
                     : t("app-betafriend-no-friends", "No friends to choose from"));
    });
}

void ChoiceScreen::populateInviteFriends(Friends friends)
{
    m_friends = std::move(friends);
    // Both vectors must be replaced together and before setRows(), because fillRow() reads them by
    // the same index.
    m_ticks.assign(m_friends.size(), false);
    auto& list = child<RowList>("DataContainer");
    list.clear();
    list.setRows(this, std::ssize(m_friends), "betafriend/InviteData",
                 [this](Clip& row, int index) { fillRow(row, index); });
    // Nobody is ticked now, so the button has to drop the state left by the previous list.
    validateCanContinue();
}

void ChoiceScreen::fillRow(Clip& row, int index)
{
    showText(row, "Invite_NameTxt", m_friends[index].name);
    ZiruFacebook::loadAvatar(row.child("PlayerProfile"), m_friends[index].photo);
    // Reads the tick from m_ticks, so a row that is built again still shows its choice.
    const auto showTick = [this, &row, index] {
        row.child("InviteCheck").gotoAndStop(m_ticks[index] ? 2 : 1);
    };
    showTick();
    row.setHandCursor(true);
    attachSound(row);
    row.onClick(this, [this, index, showTick] {
        // The flip comes first, since both the drawing and the check of the limits read the new
        // value.
        m_ticks[index].flip();
        showTick();
        validateCanContinue();
    });
}

Friends ChoiceScreen::ticked() const
{
    Friends friends;
    for (size_t index = 0; index < m_friends.size(); ++index) {
        if (m_ticks[index])
            friends.push_back(m_friends[index]);
    }
    return friends;
}

void ChoiceScreen::validateCanContinue()
{
    setButtonEnabled(child("InviteFriendsBtnMC"), m_limits.allow(ticked()));
}

} // namespace betafriend
