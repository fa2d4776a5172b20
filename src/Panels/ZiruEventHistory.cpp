/*
 * Lists graded wagers under three tabs, one kind of play at a time. A click on a tab empties the
 * list and calls loadAccountHistory(), which asks for that tab's type and turns the entries of the
 * reply into rows for showRows().
 */
#include "Panels/ZiruEventHistory.h"

#include "Panels/rules/Reports.h"
#include "Utils/Buttons.h"
#include "Utils/RowList.h"
#include "Utils/SimpleClipButton.h"
#include "platform/TextField.h"
#include "services/remote/CasinoRemoteService.h"
#include "shell/Phrases.h"

namespace panels {

ZiruEventHistory::ZiruEventHistory(QObject* owner)
    : AccountPanel("Panels/AccountHistoryScrn", owner)
{
    showTexts({{"txtTitle2Text", "app-account-history", "Account History"},
               {"txtGradedLabel", "app-bet-graded", "Graded"},
               {"txtTypeLabel", "app-bet-type", "Type"},
               {"txtDescriptionLabel", "app-bet-description", "Description"},
               {"txtWonLabel", "app-bet-won", "Won"},
               {"txtLostLabel", "app-bet-lost", "Lost"},
               {"SportsTabBtn.txtTextZ", "app-games-sports", "Sports"},
               {"TournamentTabBtn.txtTextZ", "app-games-tournament", "Tournament"},
               {"FantasyTabBtn.txtTextZ", "app-games-fantasy", "Fantasy"}});

    SimpleClipButton::Group group;
    for (const Tab& tab : {SPORTS, TOURNAMENT, FANTASY}) {
        auto& button = child<SimpleClipButton>(tab.button);
        attachSound(button);
        // The tab is copied, as the loop's list is gone when the click comes.
        button.onClick(this, [this, tab] {
            // The former tab's rows must not stand under the new one while its reply is awaited.
            // The text for an empty list goes too, until showRows() sets it again.
            child<RowList>("TopDataContainer").clear();
            text("TopDataContainer.Empty").setText({});
            loadAccountHistory(tab);
        });
        group.append(&button);
    }
    SimpleClipButton::formGroup(group);
}

void ZiruEventHistory::loadAccountHistory(Tab tab)
{
    // Panels calls this without a click, so the button has to be selected here.
    child<SimpleClipButton>(tab.button).setSelected(true);
    load(CasinoRemoteService::PANELS_HISTORY, {{"type", tab.type}},
         t("app-message-loading-history", "Getting Event History"), [this](const Reply& reply) {
             QList<Row> rows;
             for (const HistoryEntry& entry : HistoryEntry::listFrom(reply["history"]))
                 rows.append(
                     {entry.graded, entry.type, entry.won, entry.lost, entry.title, entry.description});
             // The names follow the order of the row's fields: the date, then the amount won, then
             // the amount lost.
             showRows("TopDataContainer", "Panels/EHData", {"Graded", "Won", "Lost"}, rows);
         });
}

} // namespace panels
