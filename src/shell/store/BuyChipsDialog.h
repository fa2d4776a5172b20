#pragma once

#include "shell/store/PurseChoiceDialog.h"

class KavomarkBuyChips;
class Purchases;

/// First the choice of a purse, then the packages of chips for it.
class BuyChipsDialog : public PurseChoiceDialog {
public:
    BuyChipsDialog(Purchases& purchases, QObject* owner, const std::function<void(StoreKind)>& onChoice);

    void showKinds();
    void showProducts(const KavomarkBuyChips& catalogue);

private:
    void fillRow(Clip& row, const ZiruChipData& product);

    Purchases& m_purchases;
};
