/*
 * Draws the owner's packages from getTokenData() for several screens, either as a set of cards or
 * as the package select in a player's row.
 */
#include "pitboss/office/PackageArt.h"

#include "Utils/SimpleSelect.h"
#include "pitboss/Screen.h"
#include "pitboss/rules/Reports.h"

namespace pitboss {

void showPackageCards(const Clip& screen)
{
    const Packages& packages = getMain().getTokenData();
    for (int index = 0; index < Inventory::PACKAGES; ++index) {
        const bool known = index < packages.size();
        // Names and prices are numbered from 1 but the token captions from 0: index 0 fills
        // txtPackage1, txtPrice1 and txtTokensText0.
        const QString number = QString::number(index + 1);
        showText(screen, "txtPackage" + number, packages.value(index).name);
        showText(screen, "txtPrice" + number, known ? QString::number(packages[index].amount) : QString());
        txtU(screen.text(QString("txtTokensText%1").arg(index)), "app-buy-tokens-tokens", "Tokens");
    }
    txtU(screen.text("txtCostText"), "app-buy-tokens-cost", "COST PER PLAYER PER WEEK");
}

void showPackageChoice(const Clip& row, const Player& player, const QObject* owner,
                       const std::function<void(const ZiruTokenData&)>& onChosen)
{
    // A copy, which the change handler below keeps. The items are in its order, so selectedIndex()
    // still finds the chosen package if the token data is replaced later.
    const Packages packages = getMain().getTokenData();
    showText(row, "txtType", player.packageName(packages));

    QList<SelectItem> items;
    for (const ZiruTokenData& package : packages)
        items.append({package.name, package.id});
    auto& select = row.child<SimpleSelect>("selectType");
    select.setItems(items);
    select.setSelectedValue(player.next);
    on(&select, &SimpleSelect::change, owner,
       [&select, packages, onChosen] { onChosen(packages[select.selectedIndex()]); });
}

} // namespace pitboss
