/*
 * Builds the dialog that sells tokens. The constructor fills the fixed captions and the package
 * columns once, from data that the main object already holds. The packs on sale come later, when
 * showProducts() is given a loaded catalogue. The Next button then hands the selected pack's code
 * to Purchases::doPayment().
 */
#include "shell/store/BuyTokensDialog.h"

#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "Utils/DynamicText.h"
#include "Utils/SimpleSelect.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"
#include "shell/store/KavomarkBuyChips.h"

namespace {

// showPackages() looks up Package1 to Package4, so the art must have a clip for each number up to
// this one.
constexpr int COLUMNS = 4;

} // namespace

BuyTokensDialog::BuyTokensDialog(Purchases& purchases, QObject* owner)
    : UserDialog("shell/store/BuyTokensDialog", owner)
{
    showTexts({{"txtTitleText", "app-buy-tokens", "Pitboss Tokens"},
               {"txInfoText", "app-buy-tokens-packs", "Pitboss Token Packages"},
               {"txtTypeText", "app-buy-tokens-type", "TOKEN TYPE"},
               {"txtLimitsText", "app-buy-tokens-limits", "PLAYER LIMITS"},
               {"txtGameText", "app-buy-tokens-game", "Game"},
               {"txtWeekText", "app-buy-tokens-week", "Week"},
               {"txtCostText", "app-buy-tokens-cost", "COST PER PLAYER PER WEEK"},
               {"unlimG4.txt1", "app-label-unlimited", "Unlimited"},
               {"unlimG4.txt2", "app-label-unlimited", "Unlimited"},
               {"NextBtn", "app-button-next", "Next"}});
    for (const char* field : {"txtTokensText0", "txtTokensText1", "txtTokensText2", "txtTokensText3"})
        showTexts({{field, "app-buy-tokens-tokens", "Tokens"}});
    showPackages();
    // The selection is read at the click, not here, so the payment is for the pack selected at
    // that moment. The reference to purchases is kept in the handler and must stay valid as long
    // as the button can be clicked.
    onButton(child("NextBtn"), this,
             [this, &purchases] { purchases.doPayment(child<SimpleSelect>("SelectPack").selectedValue()); });
}

void BuyTokensDialog::showPackages()
{
    const QList<ZiruTokenData>& packages = getMain().getTokenData();
    for (int index = 0; index < COLUMNS; ++index) {
        const QString number = QString::number(index + 1);
        Clip& column = child("Package" + number);
        // With two packages, columns 1 and 2 show and 3 and 4 are hidden; a fifth package would
        // get no column.
        column.setVisible(index < packages.size());
        // QList::value() gives a default package beyond the end, so the hidden columns can be
        // filled without a range check.
        const ZiruTokenData package = packages.value(index);
        Utils::setDynamicText(column.text("Name"), package.name.toUpper());
        column.text("txtPrice" + number).setText(QString::number(package.amount));
        column.text("txtLimitG" + number).setText("$ " + plainAmount(package.gameLimit));
        column.text("txtLimitW" + number).setText("$ " + plainAmount(package.weekLimit));
    }
}

void BuyTokensDialog::showProducts(const KavomarkBuyChips& catalogue)
{
    QList<SelectItem> items;
    for (int index = 0; index < catalogue.getLength(); ++index) {
        const ZiruChipData product = catalogue.getChipData(index);
        // The second part, the product code, is what selectedValue() returns to the Next handler.
        items.append({product.title.toUpper() + ' ' + tU("app-buy-tokens-for", "for") + ' ' + product.price,
                      product.code});
    }
    auto& select = child<SimpleSelect>("SelectPack");
    select.setItems(items);
    select.setSelectedIndex(0);
    // An empty catalogue offers nothing to pay for, so Next is enabled only when there is an item.
    setButtonEnabled(child("NextBtn"), !items.isEmpty());
}
