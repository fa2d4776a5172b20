/*
 * Lays graded wagers out as one flat list. The constructor turns each entry into a row for its
 * block, followed by a row for each of its further lines, and the list then picks the art and the
 * filling function by whether a row has a line. fillBlock() and fillLine() write the fields.
 */
#include "Panels/WagerDetails.h"

#include "Utils/Amounts.h"
#include "Utils/DynamicText.h"
#include "Utils/MeasuredRows.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"

namespace panels {
namespace {

void fillBlock(Clip& block, const HistoryEntry& entry)
{
    const auto label = [&](const char* field, const char* key, const char* fallback) {
        Utils::setDynamicText(block.text(field), t(key, fallback) + ':');
    };
    label("DetailsLabel", "app-pitboss-wager-details-for-ticket", "Wager details for ticket number");
    label("TypeLabel", "app-pitboss-wager-type", "Wager type");
    label("StatusLabel", "app-pitboss-wager-status", "Wager Status");
    label("RiskLabel", "app-pitboss-wager-risk-amount", "Risk / To Win Amount");
    label("GradedLabel", "app-pitboss-wager-graded", "Graded");

    block.text("Id").setText(entry.id);
    block.text("Type").setText(entry.isCasino() ? t("app-label-casino-game", "Casino Game")
                                                : entry.typeText());
    // A casino game leaves the Risk field as the art has it.
    if (!entry.isCasino()) {
        block.text("Risk").setText(formatNumbers(entry.risk) + '/' + formatNumbers(entry.toWin) + ' ' +
                                   t("app-label-accepted", "Accepted") + ' ' + entry.accepted);
    }
    block.text("Status").setText(entry.statusText());
    block.text("Graded").setText(entry.gradedEST);

    // A win takes precedence over a loss. With neither, the block keeps its first frame and no
    // result is written.
    if (entry.won != 0)
        label("WinLose", "app-pitboss-wager-win", "Won");
    else if (entry.lost != 0)
        label("WinLose", "app-pitboss-wager-lost", "Lost");
    else
        return;
    block.text("Result").setText(formatNumbers(entry.won != 0 ? entry.won : entry.lost));
    block.gotoAndStop(entry.won != 0 ? "won" : "lost");
}

void fillLine(Clip& row, const HistoryEntry::Line& line)
{
    // The colon needs both parts: the key Score with the value 21 shows as "Score:", but without a
    // value as "Score".
    row.text("KeyText").setText(line.key.isEmpty() || line.value.isEmpty() ? line.key : line.key + ':');
    row.text("ValueText").setHtml(line.value);
}

} // namespace

WagerDetails::WagerDetails(std::vector<HistoryEntry> history, QObject* owner)
    : UserDialog("Panels/DetailsBox", owner)
    , m_history(std::move(history))
{
    showTexts({{"txtTitle", "app-wager-details", "Wager Details"}});
    for (const HistoryEntry& entry : m_history) {
        if (entry.isReset())
            continue;
        // The rows point into m_history, which is const and so never moves its entries. An entry
        // with two further lines takes three rows.
        m_rows.push_back({&entry, nullptr});
        for (const HistoryEntry::Line& line : entry.kv)
            m_rows.push_back({&entry, &line});
    }

    auto& list = child<RowList>("DataContainer");
    txt(list.text("Empty"), "app-message-no-wagers", "There are no wagers to show.");
    // The art and both functions read m_rows by index when the list asks. Each row is filled by
    // just one of the two: lines by the first, blocks by the second.
    setMeasuredRows(
        list, this, std::ssize(m_rows),
        [this](int index) { return m_rows[index].line ? "Panels/KVData" : "Panels/WagerDataLine"; },
        [this](Clip& row, int index) {
            if (m_rows[index].line)
                fillLine(row, *m_rows[index].line);
        },
        [this](Clip& row, int index) {
            if (!m_rows[index].line)
                fillBlock(row, *m_rows[index].entry);
        });
}

} // namespace panels
