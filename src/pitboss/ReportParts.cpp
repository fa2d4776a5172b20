/*
 * Holds what the owner's reports and the player's own share: headings, money cells, the request
 * for one day's wagers, and the table of open wagers. For a day's history the parts follow one
 * another: onDayCell makes the cell a button, dayHistoryFields gives the request, and
 * showHistoryPopup turns its reply into a details box. The functions keep no state between calls;
 * whatever a row or a box needs later is captured or handed over.
 */
#include "pitboss/ReportParts.h"

#include "Panels/MoneyCell.h"
#include "Panels/WagerDetails.h"
#include "Utils/Amounts.h"
#include "Utils/DynamicText.h"
#include "Utils/Log.h"
#include "Utils/MeasuredRows.h"

namespace pitboss {

namespace {

// Raises only the first letter of the key and keeps the rest: "total" finds "TextTotal".
Clip& cellOf(const Clip& row, const QString& key)
{
    return row.child("Text" + key.left(1).toUpper() + key.mid(1));
}

} // namespace

Wordings dayWordings()
{
    return {{"IdLabel", "app-pitboss-player-id", "Player Id", Wording::Upper},
            {"W0Label", "app-wday0-short", "Mon", Wording::Upper},
            {"W1Label", "app-wday1-short", "Tue", Wording::Upper},
            {"W2Label", "app-wday2-short", "Wed", Wording::Upper},
            {"W3Label", "app-wday3-short", "Thu", Wording::Upper},
            {"W4Label", "app-wday4-short", "Fri", Wording::Upper},
            {"W5Label", "app-wday5-short", "Sat", Wording::Upper},
            {"W6Label", "app-wday6-short", "Sun", Wording::Upper},
            {"WTotalLabel", "app-pitboss-wtotal", "WK TOTAL", Wording::Upper}};
}

// Keys and amounts are paired by index, so there must be at least as many amounts as keys. Cents
// are cut off, not rounded: -12.75 shows as -12. The sum is cut only after adding, so 10.6 and
// 10.6 show as 10 and 10 with a total of 21.
void showFigures(const Clip& row, const Figures& figures, const QStringList& keys)
{
    for (int index = 0; index < keys.size(); ++index)
        panels::showMoney(cellOf(row, keys[index]), std::trunc(figures.amounts[index]));
    panels::showMoney(cellOf(row, "total"), std::trunc(figures.total()));
}

// The day is an index into DAYS, 0 for Monday, and has to lie within it.
void onDayCell(const Clip& row, int day, const QObject* owner, const std::function<void()>& handler)
{
    panels::onMoneyCell(cellOf(row, DAYS[day]), owner, handler);
}

Params dayHistoryFields(const QString& userId, const QString& roomId, const QString& week, int day)
{
    return {{"id", userId},      {"day", day}, {"week", week},
            {"room_id", roomId}, {"ext", 1},   {"into", getMain().locale()}};
}

QString historyLoadingText()
{
    return t("app-pitboss-loading-account-history", "Loading Account History");
}

void showHistoryPopup(const Json& reply, Screen& screen)
{
    // The day's total goes only to the log; the box is given the entries alone.
    Utils::debugInfo("Player Day Value: ", reply["total"]);
    showWagerDetails(panels::HistoryEntry::listFrom(reply["history"]), screen);
}

void showWagerDetails(std::vector<panels::HistoryEntry> entries, Screen& screen)
{
    auto* box = new panels::WagerDetails(std::move(entries), &screen);
    // The screen is visible when the box opens, so the next change of visibility means it is being
    // left. With the box as context, the connection ends when the box does.
    on(&screen.clip(), &QQuickItem::visibleChanged, box, [box] { box->close(); });
}

Wordings wagerWordings()
{
    return {{"AcceptedLabel", "app-pitboss-accepted", "Accepted", Wording::Upper},
            {"TypeLabel", "app-pitboss-type", "Type", Wording::Upper},
            {"RiskLabel", "app-pitboss-risk", "Risk", Wording::Upper},
            {"ToWinLabel", "app-pitboss-to-win", "To Win", Wording::Upper},
            {"DescriptionLabel", "app-pitboss-description", "Description", Wording::Upper}};
}

void showWagerRows(RowList& list, const QObject* owner, const QString& art,
                   const std::vector<panels::PendingWager>& wagers, const RowList::Filler& fillOwn)
{
    // The fillers can run after the caller's list is gone, so they share one copy of it, which
    // lives as long as either of them.
    const auto kept = std::make_shared<const std::vector<panels::PendingWager>>(wagers);
    // Kept apart from the other columns because the height of a row follows from this text.
    const auto showDescription = [kept](Clip& row, int index) {
        showText(row, "Title", (*kept)[index].title);
        TextField& description = row.text("Description");
        // The description is set as HTML, so markup in it takes effect.
        description.setHtml((*kept)[index].description);
        Utils::decideEmbedFont(description);
    };
    const auto showColumns = [kept, fillOwn](Clip& row, int index) {
        const panels::PendingWager& wager = (*kept)[index];
        showText(row, "Placed", wager.placed);
        showText(row, "Type", wager.type);
        showText(row, "Risk", formatChips(wager.risk));
        showText(row, "ToWin", formatChips(wager.toWin));
        // Runs last, so a table can also replace what the shared columns wrote. The index is the
        // wager's place in the list passed in.
        fillOwn(row, index);
    };
    // Set on every call, whether or not there are wagers.
    txt(list.text("Empty"), "app-message-no-wagers", "There are no wagers to show.");
    setMeasuredRows(list, owner, std::ssize(wagers), art, showDescription, showColumns);
}

} // namespace pitboss
