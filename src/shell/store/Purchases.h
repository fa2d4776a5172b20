#pragma once

#include "platform/Owner.h"
#include "shell/rules/Products.h"

#include <QHash>

class InAppPurchase;

/// The app's dealings with the app store.
///
/// A purchase is finished there once the server has credited it or refused its receipt. Until then the store
/// lists it with every product query, and it is validated again: the one request that is ever repeated, which
/// the server expects.
class Purchases : public QObject {
public:
    /// The store's price text for each code that it knows.
    using Prices = QHash<QString, QString>;
    /// Gets nothing when the store could not answer.
    using ProductsCallback = std::function<void(const std::optional<Prices>&)>;

    explicit Purchases(InAppPurchase& service);

    void initInApps();
    void initProducts(const QStringList& codes, Owner owner, ProductsCallback done);
    void doPayment(const QString& code);

private:
    void onProductInfo(const Json& info);
    void onProductError(const QString& data);
    void answerQuery(const std::optional<Prices>& prices);
    void onPurchaseSuccess(const Json& report);
    void onPurchaseError(const QString& data);
    void validate(const Purchase& purchase);
    void finish(const Purchase& purchase);

    InAppPurchase& m_service;
    bool m_ready = false;
    Owner m_queryOwner;
    ProductsCallback m_onProducts;
    qsizetype m_answersAwaited = 0;
};
