#pragma once

#include "platform/View.h"
#include "shell/store/Purchases.h"

class BuyChipsDialog;
class BuyTokensDialog;
class KavomarkBuyChips;

/// The chip store and the token store. The app never adds what is bought: it reloads the balances.
class Store : public QObject {
public:
    explicit Store(InAppPurchase& service);

    /// Closes either dialog if one is open, and otherwise opens the chip store.
    void showBuyChipsDialog();
    void startBuyTokens();

private:
    void openCatalogue(StoreKind kind);
    void showCatalogue();

    Purchases m_purchases;
    QPointer<KavomarkBuyChips> m_buyChips;
    Lazy<BuyChipsDialog> m_chipsDialog;
    Lazy<BuyTokensDialog> m_tokensDialog;
};
