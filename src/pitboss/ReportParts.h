#pragma once

#include "Panels/rules/Reports.h"
#include "pitboss/Screen.h"
#include "pitboss/rules/Reports.h"

// What the owner's reports and the player's own have in common.

namespace pitboss {

/// The headings of a table of days.
Wordings dayWordings();
/// Writes the amounts into the row's cells, which are named "Text" and a key, and their sum into "TextTotal".
void showFigures(const Clip& row, const Figures& figures, const QStringList& keys);
/// Makes the cell of that day, counted from Monday, a button.
void onDayCell(const Clip& row, int day, const QObject* owner, const std::function<void()>& handler);
/// The request for a player's wagers of one day in a room.
Params dayHistoryFields(const QString& userId, const QString& roomId, const QString& week, int day);
QString historyLoadingText();
/// Opens the details box on the reply to that request.
void showHistoryPopup(const Json& reply, Screen& screen);
/// The box goes when the screen is left.
void showWagerDetails(std::vector<panels::HistoryEntry> entries, Screen& screen);

/// The headings of a table of open wagers, but for the first.
Wordings wagerWordings();
/// Rows as high as their descriptions. `fillOwn` adds what only that table has.
void showWagerRows(RowList& list, const QObject* owner, const QString& art,
                   const std::vector<panels::PendingWager>& wagers, const RowList::Filler& fillOwn);

} // namespace pitboss
