/*
 * Keeps the rows of the betting board, league bars and games, and draws them into a RowList.
 * build() copies the lines from the handler, follow() brings them up to date later, and both end
 * in layOut(), which makes the clips again from `m_rows`. Blocks added by addBlock() come before
 * the rows in the same list, so an index in the list is the row's index plus the number of blocks.
 * A change of picks needs no new layout, and showPicks() just marks the clips again.
 */
#include "Bets/LinesBoard.h"

#include "Utils/DynamicText.h"
#include "Utils/RowList.h"
#include "platform/InputField.h"
#include "platform/Stage.h"
#include "shell/Phrases.h"
#include "sports/lines/ZiruLinesHandler.h"

#include <QRegularExpression>

namespace sports {
namespace {

void markPicked(Clip& clip, const BoardRow& row)
{
    clip.gotoAndStop(row.pickCount() > 0 ? 2 : 1);
}

// "Mar 10" above "10:06 AM ET".
QString withBreakBeforeTime(QString dateTime)
{
    // In "Mar 10 10:06 AM ET" the blank before "10:06" matches, but the one before the first "10"
    // does not, as no colon follows that number.
    static const QRegularExpression blankBeforeTime(R"( (?=\d+:\d\d))");
    return dateTime.replace(blankBeforeTime, "\n");
}

// True when a price has changed.
bool takePrices(ZiruLine& line, const ZiruLine& newer)
{
    bool changed = false;
    for (const Pick pick : ALL_PICKS) {
        // Goes through all the picks and does not stop at the first difference, since each new
        // offer has to be copied.
        changed |= line.offer(pick) != newer.offer(pick);
        line.setOffer(pick, newer.offer(pick));
    }
    return changed;
}

} // namespace

LinesBoard::LinesBoard(RowList& list, Painter painter, QObject* owner)
    : QObject(owner)
    , m_list(list)
    , m_painter(std::move(painter))
{
}

void LinesBoard::build(const ZiruLinesHandler& handler)
{
    // Kept for follow(), which checks the games against the period they were listed for.
    m_period = handler.activePeriod();
    m_rows.clear();
    for (const LeagueSelection& league : handler.GetLeaguesList()) {
        std::vector<ZiruLine> lines = handler.GetLinesForLeague(league.SportID, league.LeagueID);
        // A league without games gets its "no results" row even where the painter wants no bars.
        // With bars, three games make four rows; without them, three.
        if (lines.empty() || m_painter.leagueBars) {
            m_rows.push_back({.kind = lines.empty() ? BoardRow::Kind::NoResults : BoardRow::Kind::League,
                              .title = handler.titleOf(league)});
        }
        for (ZiruLine& line : lines)
            m_rows.push_back({.line = std::move(line)});
    }
    layOut();
    m_list.goTop();
}

void LinesBoard::clear()
{
    m_period.clear();
    m_rows.clear();
    layOut();
}

// Brings the rows up to date without rebuilding the board. Games that are gone, or no longer offer
// the period, are removed and reported, along with whether one of them was picked. The rows are
// laid out again only if a price changed or a game left, so the scroll position and the clips are
// otherwise left alone.
LinesBoard::Departures LinesBoard::follow(const ZiruLinesHandler& handler)
{
    Departures gone;
    bool repriced = false;
    for (BoardRow& row : m_rows) {
        if (!row.isGame())
            continue;
        const ZiruLine* line = handler.GetLineByEventID(row.line.eventID);
        if (!line || !line->hasActivePeriod(m_period)) {
            gone.eventIds.insert(row.line.eventID);
            gone.anyPicked |= row.pickCount() > 0;
            continue;
        }
        row.line.realDate = line->realDate;
        // A row that holds its prices keeps the old offers, though its date above is still
        // refreshed.
        if (!row.holdsPrices())
            repriced |= takePrices(row.line, *line);
    }
    if (repriced || !gone.eventIds.isEmpty()) {
        // Done after the loop, because erasing from `m_rows` while walking it would invalidate the
        // iteration.
        std::erase_if(m_rows, [&](const BoardRow& row) { return gone.eventIds.contains(row.line.eventID); });
        layOut();
    }
    return gone;
}

Clip& LinesBoard::addBlock()
{
    // The name uses the count before this block is added, so the first is "Block0".
    Clip& holder = m_list.child("Rows").addNew("Block" + QString::number(m_blocks.size()));
    m_blocks.append(&holder);
    // The slot under the block takes its height from the holder, so the rows below move when the
    // block grows or shrinks.
    on(&holder, &QQuickItem::heightChanged, this, [this] { layOut(); });
    return holder;
}

void LinesBoard::layOut()
{
    // The rows are made anew, which must not interrupt somebody who is typing in one.
    QString typingIn;
    // The field is remembered by its path of names, since the clip itself may not survive. Game
    // rows are named after their event, so the path still fits when rows above have gone.
    if (const InputField* field = Stage::current().focusedField()) {
        m_list.forEachRow([&](const Clip& row, int) {
            if (row.holds(field))
                typingIn = row.objectName() + '.' + field->objectName();
        });
    }

    const int blocks = int(m_blocks.size());
    const auto kindOf = [this, blocks](int index) -> RowList::RowKind {
        // An empty slot of the block's height keeps the space free; the block itself is placed
        // over it further down. With two blocks, index 2 is the first of `m_rows`.
        if (index < blocks)
            return {"Bets/BlockSlot", m_blocks[index]->height()};
        const BoardRow& row = m_rows[index - blocks];
        if (row.isGame())
            return {m_painter.art(row)};
        return {row.kind == BoardRow::Kind::League ? "Bets/SportLeagueBar" : "Bets/NoResultsBar"};
    };
    m_list.setRows(this, blocks + qsizetype(m_rows.size()), kindOf, [this, blocks](Clip& clip, int index) {
        if (index >= blocks)
            fillRow(clip, m_rows[index - blocks]);
    });
    for (int index = 0; index < blocks; ++index)
        m_blocks[index]->setY(m_list.topOf(index));

    // If the game has left the board the path finds nothing, and no field gets the focus.
    if (auto* field = typingIn.isEmpty() ? nullptr : dynamic_cast<InputField*>(m_list.find(typingIn)))
        field->setFocused(true);
    // The top of the row that would follow the last one is the height of the whole list.
    emit heightChanged(m_list.topOf(m_list.count()));
    emit picksChanged();
}

void LinesBoard::fillRow(Clip& clip, BoardRow& row) const
{
    switch (row.kind) {
    case BoardRow::Kind::NoResults:
        clip.text("GameName").setText(t("app-sports-message-no-results", "No Results For") + ' ' + row.title);
        break;
    case BoardRow::Kind::League:
        Utils::setDynamicText(clip.text("GameName"), row.title);
        txt(clip.text("Spread"), "app-sports-spread", "Spread");
        txt(clip.text("MoneyLine"), "app-sports-moneyline", "Money Line");
        txt(clip.text("TotalPoints"), "app-sports-totalpoints", "Total Points");
        break;
    case BoardRow::Kind::Game:
        clip.setObjectName("Game" + row.line.eventID);
        clip.text("DateTime").setText(withBreakBeforeTime(row.line.dateTime));
        Utils::setDynamicText(clip.text("HomeTeam"), row.line.homeLabel);
        Utils::setDynamicText(clip.text("AwayTeam"), row.line.awayLabel);
        // A painter's art may lack a draw line, so it is looked for first.
        if (clip.find("DrawTeam"))
            txt(clip.text("DrawTeam"), "team-draw", "Draw");
        markPicked(clip, row);
        m_painter.fill(clip, row);
        break;
    }
}

void LinesBoard::forEachShownGame(const std::function<void(Clip&, BoardRow&)>& visit)
{
    m_list.forEachRow([&](Clip& clip, int index) {
        // Negative for the slots of the blocks, which have no entry in `m_rows`.
        const qsizetype at = index - m_blocks.size();
        if (at >= 0 && m_rows[at].isGame())
            visit(clip, m_rows[at]);
    });
}

// Counts over `m_rows` and not over clips, so the result does not depend on what the list has on
// display.
int LinesBoard::pickCount() const
{
    int count = 0;
    for (const BoardRow& row : m_rows)
        count += row.pickCount();
    return count;
}

void LinesBoard::showPicks()
{
    forEachShownGame(markPicked);
    emit picksChanged();
}

} // namespace sports
