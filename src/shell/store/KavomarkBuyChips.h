#pragma once

#include "shell/store/Purchases.h"

/// One catalogue: the server's packages, as far as the app store knows them, at the store's prices.
class KavomarkBuyChips : public QObject {
    Q_OBJECT

public:
    KavomarkBuyChips(StoreKind kind, Purchases& purchases, QObject* owner);

    void doLoad();

    StoreKind chipType() const { return m_chipType; }
    int getLength() const { return int(m_products.size()); }
    /// A placeholder for an index outside the list.
    ZiruChipData getChipData(int index) const;

signals:
    /// The list is ready. After a failure, of which the user has been told, nothing is announced.
    void complete();

private:
    void applyPrices(const std::optional<Purchases::Prices>& prices);

    StoreKind m_chipType;
    Purchases& m_purchases;
    std::vector<ZiruChipData> m_products;
};
