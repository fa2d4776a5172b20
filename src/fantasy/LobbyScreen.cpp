/*
 * Shows the contests open for entry and narrows them by league, visibility and type on the device,
 * so a change of filter needs no new request. load() fills m_contests from the reply,
 * renderLobbyList() copies what passes filters() into the rows, and the filter buttons lead back
 * to it. Rendering also sees to a check each second that takes started contests out of m_contests.
 * Choosing a contest stops that check and emits contestChosen; resume() loads the lobby afresh.
 */
#include "fantasy/LobbyScreen.h"

#include "Utils/Buttons.h"
#include "Utils/RowList.h"
#include "platform/Clock.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace fantasy {

using enum Wording::Case;

LobbyScreen::LobbyScreen(Clip& holder, QObject* section)
    : Screen(holder, section)
    , m_leagues(clip(), true, this, [this] { renderLobbyList(); })
{
    const auto render = [this] { renderLobbyList(); };
    wireGroup({button("TypeAll"), button("TypeHead"), button("TypeContests")}, false, this, render);
    wireGroup({button("CheckPublic"), button("CheckPrivate")}, true, this, render);
    initializeI18N(this, [this] { onI18N(); });
}

void LobbyScreen::onI18N()
{
    applyWording(clip(), {{"TypesLabel", "app-fantasy-sports", "Fantasy Sports"},
                          {"PublicLabel", "app-label-public", "Public"},
                          {"PrivateLabel", "app-label-private", "Private"},
                          {"TypeAll", "app-fantasy-contets-all", "All Contests"},
                          {"TypeHead", "app-fantasy-head", "Head 2 Head"},
                          {"TypeContests", "app-fantasy-contets", "Contests"},
                          {"ContestLabel", "app-fantasy-contest-name", "Contest Name"},
                          {"EntryLabel", "app-fantasy-contest-entry", "Entry Fee"},
                          {"PrizesLabel", "app-fantasy-contest-prizes", "Total Prizes"},
                          {"EntriesLabel", "app-fantasy-contest-entries", "Entries"},
                          {"StartTimeLabel", "app-fantasy-start-time", "Start Time", AsIs, "%1 (ET)"}});
}

void LobbyScreen::load()
{
    // Emptied before the request goes out, so that a filter touched while it is under way cannot
    // bring the old contests back.
    m_contests.clear();
    clearRows();
    m_leagues.deselect();
    button("CheckPublic")->setSelected(false);
    button("CheckPrivate")->setSelected(false);
    button("TypeAll")->setSelected(true);

    Call(this, CasinoRemoteService::FANTASY_LOBBY)
        .loading(t("app-fantasy-loading-lobby", "Loading Lobby"))
        .latest(m_request)
        .send([this](const Reply& reply) {
            m_contests = FantasyContest::getVector(reply["contests"]);
            renderLobbyList();
        });
}

LobbyFilters LobbyScreen::filters() const
{
    LobbyFilters chosen;
    chosen.league = m_leagues.selected();
    // Both boxes ticked mean the same as neither: isPublic stays unset and lets both kinds
    // through. With CheckPrivate alone ticked the two differ, and isPublic becomes false.
    if (button("CheckPublic")->selected() != button("CheckPrivate")->selected())
        chosen.isPublic = button("CheckPublic")->selected();
    // TypeAll is asked first, so the state of the other two does not count while it is selected.
    if (!button("TypeAll")->selected())
        chosen.type = button("TypeHead")->selected() ? FantasyContest::HEAD : FantasyContest::CONTEST;
    return chosen;
}

void LobbyScreen::renderLobbyList()
{
    std::vector<FantasyContest> shown;
    std::ranges::copy_if(m_contests, std::back_inserter(shown),
                         std::bind_front(&LobbyFilters::passes, filters()));
    showContests(std::move(shown), "fantasy/ContestLobbyLine", std::bind_front(&LobbyScreen::fillRow, this));
    watchStart([this] { dropStartedContests(); });
}

void LobbyScreen::fillRow(Clip& row, const FantasyContest& contest)
{
    showText(row, "EntriesText", fractionText(contest.entries, contest.size));
    showTerms(row, contest);
    row.child("IconG").setVisible(contest.userId.isEmpty());
    row.child("IconM").setVisible(contest.isMultiple);
    applyWording(row, {{"EnterBTN", "app-button-enter", "Enter", Upper}});
    // The handler holds its own copy of the contest, since m_contests may have been reloaded or
    // thinned out by the time of the click.
    onButton(row.child("EnterBTN"), this, [this, contest] {
        if (!getMain().checkOrAskUser())
            return;
        m_startCheck.stop();
        emit contestChosen(contest);
    });
}

void LobbyScreen::dropStartedContests()
{
    const QDateTime now = currentTime();
    bool wasShown = false;
    std::erase_if(m_contests, [&](const FantasyContest& contest) {
        // Has to be noted here, because the contest is gone once erase_if returns.
        wasShown |= contest.hasStarted(now) && filters().passes(contest);
        return contest.hasStarted(now);
    });
    // Rendering scrolls back to the top, so the loss of a contest that the filters hid leaves the
    // rows alone.
    if (wasShown)
        renderLobbyList();
}

} // namespace fantasy
