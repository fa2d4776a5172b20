/*
 * Labels the columns when the panel is built, then on each loadPendingWagers() call requests the
 * open wagers and turns the `pending` part of the reply into list rows.
 */
#include "Panels/ZiruPendingWagers.h"

#include "Panels/rules/Reports.h"
#include "services/remote/CasinoRemoteService.h"
#include "shell/Phrases.h"

namespace panels {

ZiruPendingWagers::ZiruPendingWagers(QObject* owner)
    : AccountPanel("Panels/PendingWagersScrn", owner)
{
    showTexts({{"txtTitle2Text", "app-pending-wagers", "Pending Wagers"},
               {"txtPlacedLabel", "app-bet-placed", "Placed"},
               {"txtTypeLabel", "app-bet-type", "Type"},
               {"txtRiskLabel", "app-bet-risk", "Risk"},
               {"txtToWinLabel", "app-bet-to-win", "To Win"},
               {"txtDescriptionLabel", "app-bet-description", "Description"}});
}

void ZiruPendingWagers::loadPendingWagers()
{
    load(CasinoRemoteService::PANELS_PENDING, {}, t("app-message-loading-pending", "Getting Pending Wagers"),
         [this](const Reply& reply) {
             // A row's values go by position, so their order must be kept. A reply without
             // `pending` yields no wagers, and showRows() then gets an empty list.
             QList<Row> rows;
             for (const PendingWager& wager : PendingWager::listFrom(reply["pending"]))
                 rows.append(
                     {wager.placed, wager.type, wager.risk, wager.toWin, wager.title, wager.description});
             showRows("DataContainer", "Panels/PWData", {"Placed", "Risk", "ToWin"}, rows);
         });
}

} // namespace panels
