/*
 * Shows how many players use each package in a period and what that costs. One reply brings the
 * counts of every period; open() keeps them in m_inventory, and choosing another period
 * recalculates from there without a new request.
 */
#include "pitboss/office/TokenInventory.h"

#include "Utils/Amounts.h"
#include "pitboss/office/PackageArt.h"
#include "pitboss/office/WeeklyReports.h"

namespace pitboss {

TokenInventory::TokenInventory(Clip& holder, BackOffice& office)
    : OfficeScreen(holder, office)
{
    label({{"TitleText", "app-pitboss-token-inventory", "Token Inventory", Wording::Upper},
           {"DateLabel", "app-pitboss-date-range", "Date Range"},
           {"WeekLabel", "app-pitboss-weekly-cost", "Weekly Cost"},
           {"AvailableLabel", "app-pitboss-available-balance", "Available Balance"},
           {"LastLabel", "app-pitboss-last-purchase", "Last Purchase"},
           {"AmountLabel", "app-pitboss-amount-purchased", "Amount Purchased"}});
    for (const char* field : {"Players0Label", "Players1Label", "Players2Label", "Players3Label"})
        label({{field, "app-label-players", "Players"}});
    initializeI18N(this, [this] { showPackageCards(clip()); });

    auto& select = child<SimpleSelect>("SelectPeriod");
    on(&select, &SimpleSelect::change, this,
       [this, &select] { renderTokenInventoryPage(select.selectedValue()); });
}

void TokenInventory::open()
{
    load(CasinoRemoteService::PITBOSS_INVENTORY, {}, t("app-message-loading-data", "Loading Data"))
        .send([this](const Reply& reply) {
            m_inventory = reply["inventory"];
            auto& select = child<SimpleSelect>("SelectPeriod");
            select.setItems(periodItems(reply["intervals"]));
            choosePeriod(select, "");
            showText(clip(), "txtPurchaseDate", reply["item"]["datetime"].text());
            showText(clip(), "PurchaseAmount", reply["item"]["amount"].text());
            renderTokenInventoryPage("");
        });
}

// Draws the cards again along with the counts, so that names, prices and cost all come from the
// token data as it is now.
void TokenInventory::renderTokenInventoryPage(const QString& period)
{
    showPackageCards(clip());
    const Inventory inventory = Inventory::of(m_inventory, period, getMain().getTokenData());
    // The fields are numbered from 1, so players[0] goes to txtPlayers1.
    for (int index = 0; index < Inventory::PACKAGES; ++index)
        showText(clip(), QString("txtPlayers%1").arg(index + 1), QString::number(inventory.players[index]));
    // Two fields with similar names: txtBalance takes the period's cost and Balance the tokens the
    // owner holds. The cost is negated, so a cost of 40 is passed on as -40.
    showText(clip(), "txtBalance", plainAmount(-inventory.cost));
    showText(clip(), "Balance", plainAmount(getMain().getChips(Purse::Tokens)));
}

} // namespace pitboss
