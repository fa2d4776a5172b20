/*
 * Lists the user's entries and gives each row the one mark that fits its status. load() stores the
 * contests, moves pending ones whose time has come to started, renders, and then repeats that move
 * each second, rendering again when a status changed. The buttons of a row either load the details
 * of its entry and pass them on by signal, or ask for the results.
 */
#include "fantasy/MyContests.h"

#include "Utils/Buttons.h"
#include "platform/Clock.h"
#include "shell/Call.h"
#include "shell/Phrases.h"

namespace fantasy {

using enum Wording::Case;

MyContests::MyContests(Clip& holder, QObject* section)
    : EntryList(holder, section)
{
    initializeI18N(this, [this] {
        applyWording(clip(), {{"TitleText", "app-fantasy-contests", "My Contests", Upper},
                              {"ContestLabel", "app-fantasy-contest-name", "Contest Name"},
                              {"PlaceLabel", "app-fantasy-contest-place", "Place"},
                              {"EntryLabel", "app-fantasy-contest-entry", "Entry Fee"},
                              {"PrizesLabel", "app-fantasy-contest-prizes", "Total Prizes"},
                              {"StartTimeLabel", "app-fantasy-start-time", "Start Time", AsIs, "%1 (ET)"}});
    });
}

void MyContests::load()
{
    // With the old list gone, a start check that is still running finds nothing to change while
    // the request is under way.
    m_contests.clear();
    loadContests(CasinoRemoteService::FANTASY_MY_LIST, [this](std::vector<FantasyContest> contests) {
        m_contests = std::move(contests);
        // Comes before the first rendering, so that a contest sent as pending after its start
        // shows EnterLiveBTN at once.
        noteStarts();
        renderMyList();
        watchStart([this] {
            if (noteStarts())
                renderMyList();
        });
    });
}

bool MyContests::noteStarts()
{
    const QDateTime now = currentTime();
    bool changed = false;
    for (FantasyContest& contest : m_contests)
        changed |= contest.noteStart(now);
    return changed;
}

void MyContests::renderMyList()
{
    // The rows get a copy, so a status changed in m_contests does not show until this runs again.
    showContests(m_contests, "fantasy/ContestMyLine", std::bind_front(&MyContests::fillRow, this));
}

void MyContests::fillRow(Clip& row, const FantasyContest& contest)
{
    showText(row, "PlaceText", QString::number(contest.rank));
    showTerms(row, contest);
    applyWording(row, {{"CancelledMC", "app-label-cancelled", "Cancelled", Upper},
                       {"ResultsBTN", "app-button-results", "Results", Upper},
                       {"EnterLiveBTN", "app-button-live", "Live", Upper},
                       {"EnterBTN", "app-button-enter", "Enter", Upper}});

    const auto openDetails = [this, id = contest.entryId] {
        loadEntry(id, [this](const EntryDetails& details) { emit detailsLoaded(details); });
    };
    onButton(row.child("EnterBTN"), this, openDetails);
    onButton(row.child("EnterLiveBTN"), this, openDetails);
    onButton(row.child("ResultsBTN"), this, [this] { emit resultsWanted(); });

    // A status outside this table falls back to ResultsBTN below, which is how finished entries
    // get their button.
    static const QHash<QString, QString> marks{{FantasyContest::PENDING, "EnterBTN"},
                                               {FantasyContest::STARTED, "EnterLiveBTN"},
                                               {FantasyContest::CANCELLED, "CancelledMC"}};
    // Hiding the four first leaves exactly one of them visible, whatever the art starts with.
    showChildren(row, {"EnterBTN", "EnterLiveBTN", "CancelledMC", "ResultsBTN"}, false);
    row.child(marks.value(contest.status, "ResultsBTN")).setVisible(true);
}

} // namespace fantasy
