#pragma once

#include "desktop/LocalBackend.h"
#include "platform/InAppPurchase.h"

namespace desktop {

/// Stands in for the app store. No money is involved: the local server issues a receipt for the asking. Like
/// a real store, it remembers a purchase from one run to the next until it is finished.
class SimulatedAppStore : public InAppPurchase {
public:
    explicit SimulatedAppStore(const QString& serverAddress);

    void init(const QString&) override {}
    void getProductsInfo(const QStringList& codes) override;
    void makePurchase(const QString& code) override;
    void finishPurchase(const QString& code, const QString& receiptJson) override;

private:
    void pay(const QString& code);

    LocalBackend m_backend;
    Json m_products;
};

} // namespace desktop
