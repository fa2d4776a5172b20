/*
 * Lets the user pick a kind of chips and then a product of that kind, in one dialog whose two
 * parts, "Kinds" and "DataContainer", are shown in turn. showProducts() builds a row for each
 * product in the catalogue, and a row's button passes the product's code to Purchases, which does
 * the paying.
 */
#include "shell/store/BuyChipsDialog.h"

#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "Utils/DynamicText.h"
#include "Utils/RowList.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"
#include "shell/store/KavomarkBuyChips.h"

BuyChipsDialog::BuyChipsDialog(Purchases& purchases, QObject* owner,
                               const std::function<void(StoreKind)>& onChoice)
    : PurseChoiceDialog("shell/store/BuyChipsDialog", owner, onChoice)
    , m_purchases(purchases)
{
    showTexts({{"txtTitleText", "app-buy-chips", "Buy Chips"}});
}

void BuyChipsDialog::showKinds()
{
    child("Kinds").setVisible(true);
    child("DataContainer").setVisible(false);
}

void BuyChipsDialog::showProducts(const KavomarkBuyChips& catalogue)
{
    child("Kinds").setVisible(false);
    auto& list = child<RowList>("DataContainer");
    list.setVisible(true);
    txt(list.text("Empty"), "app-buy-nothing", "Nothing is on sale just now.");
    const bool game = catalogue.chipType() == StoreKind::GameChips;
    // The catalogue is given as the owner of the rows because their callback reads it by
    // reference; the dialog itself keeps no copy of the products.
    list.setRows(&catalogue, catalogue.getLength(),
                 game ? "shell/store/GameChipsLine" : "shell/store/TournamentChipsLine",
                 [this, &catalogue](Clip& row, int index) { fillRow(row, catalogue.getChipData(index)); });
}

void BuyChipsDialog::fillRow(Clip& row, const ZiruChipData& product)
{
    if (product.type == StoreKind::GameChips)
        txtU(row.text("txtKind"), "app-buy-game-chips", "Game Chips");
    else
        txtU(row.text("txtKind"), "app-buy-tournament-chips", "Tournament Chips");
    row.text("Title").setText(formatNumbers(product.amount));
    Utils::setDynamicText(row.text("Cost"), product.price);
    // The code is copied into the handler, so a later tap does not need the product that filled
    // the row.
    onButton(row.child("BuyBtn"), this, [this, code = product.code] { m_purchases.doPayment(code); });
}
