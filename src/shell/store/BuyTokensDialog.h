#pragma once

#include "shell/ui/UserDialog.h"

class KavomarkBuyChips;
class Purchases;

/// What a player costs a room's owner, and the packs of tokens to pay it with.
class BuyTokensDialog : public UserDialog {
public:
    BuyTokensDialog(Purchases& purchases, QObject* owner);

    void showProducts(const KavomarkBuyChips& catalogue);

private:
    void showPackages();
};
