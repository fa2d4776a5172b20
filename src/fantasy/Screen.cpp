/*
 * Gives the fantasy screens their shared parts: a scrolling list of contests or tiles, a banner
 * with the contest's terms, and a check that repeats each second. Derived screens hand in the
 * function that fills a row or tile, and this code supplies the element or index it works on.
 * m_request and m_startCheck belong to the screen as a whole, and leave() stops both so that
 * nothing goes on behind the next screen.
 */
#include "fantasy/Screen.h"

#include "Utils/Amounts.h"
#include "Utils/RowList.h"
#include "fantasy/LeagueButtons.h"
#include "platform/Clock.h"
#include "shell/Phrases.h"

namespace fantasy {

using enum Wording::Case;

Screen::Screen(Clip& holder, QObject* section)
    : View("fantasy/" + holder.objectName(), holder, section)
{
    initializeI18N(this, [this] {
        applyWording(clip(), {{"LogoMC", "app-fantasy-sports", "Fantasy Sports", Upper}});
    });
}

void Screen::leave()
{
    m_request.stop();
    m_startCheck.stop();
}

RowList& Screen::rows() const
{
    return child<RowList>("DataContainer");
}

void Screen::clearRows() const
{
    rows().clear();
    // Blanks the message as well, so that a list still loading does not claim to have no contests.
    showText(rows(), "Empty", {});
}

void Screen::showContests(std::vector<FantasyContest> contests, const QString& art,
                          std::function<void(Clip&, const FantasyContest&)> fill)
{
    // The row function shares ownership of the list, so the references given to `fill` stay valid
    // as long as that function is kept, whatever the caller does with its own vector.
    const auto shared = std::make_shared<const std::vector<FantasyContest>>(std::move(contests));
    rows().setRows(this, std::ssize(*shared), art, [shared, fill = std::move(fill)](Clip& row, int index) {
        showText(row, "ContestText", shared->at(index).name);
        fill(row, shared->at(index));
    });
    rows().goTop();
    showText(rows(), "Empty", t("app-fantasy-no-contests", "There are no contests to show."));
}

void Screen::showGrid(const Grid& grid, int count, std::function<void(Clip&, int)> fill)
{
    const auto addTile = [grid, fill = std::move(fill)](Clip& row, int line, int column) {
        const int index = line * grid.columns + column;
        Clip& tile = row.add(grid.tile, {{"column", column}});
        tile.setObjectName("Tile" + QString::number(index));
        fill(tile, index);
    };
    rows().setGrid(this, count, grid.columns, grid.line, addTile, grid.leastLines);
    rows().goTop();
}

void Screen::watchStart(std::function<void()> check)
{
    // A check passed while another runs is dropped, so a check should read the screen's current
    // members rather than values captured at one rendering.
    if (!m_startCheck.active())
        m_startCheck = every(this, 1s, std::move(check));
}

void Screen::showBanner(const FantasyContest& contest, const QString& lead, qint64 part, qint64 whole)
{
    showText(clip(), "ContestNameText", contest.name);
    showText(clip(), lead, fractionText(part, whole));
    showTerms(clip(), contest);

    // The icon of the contest shown before has to go first, or the two would share the SportZone.
    // The QPointer is null if that icon has already been destroyed.
    if (m_leagueIcon)
        m_leagueIcon->remove();
    m_leagueIcon = getLeagueIcon(contest, child("SportZone"));
}

void Screen::labelBanner() const
{
    applyWording(clip(),
                 {{"EntryLabel", "app-fantasy-contest-entry", "Entry Fee", Upper},
                  {"PrizesLabel", "app-fantasy-contest-prizes", "Total Prizes", Upper},
                  {"StartTimeLabel", "app-fantasy-contest-starts", "Contest Starts", AsIs, "%1 (ET)"}});
}

void showTerms(const Clip& parent, const FantasyContest& contest)
{
    showText(parent, "FeeText", formatChips(contest.fee));
    // The pool counts the full size and not the entries so far: a fee of 5 and a size of 10 show
    // 50 even with 3 entered.
    showText(parent, "TotalText", formatChips(contest.getPrizePool()));
    showText(parent, "StartText", contest.startTime);
}

QString fractionText(qint64 part, qint64 whole)
{
    return QString("%1/%2").arg(part).arg(whole);
}

} // namespace fantasy
