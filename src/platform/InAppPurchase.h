#pragma once

#include <QObject>

/// The app store's purchase service. Its reports are JSON texts, and come after the call has returned.
class InAppPurchase : public QObject {
    Q_OBJECT

public:
    /// The key is the one with which the service verifies purchases.
    virtual void init(const QString& publicKey) = 0;
    /// Answered by one productInfo(), or by one productError() for each code.
    virtual void getProductsInfo(const QStringList& codes) = 0;
    virtual void makePurchase(const QString& code) = 0;
    /// Until this is called, every productInfo() lists the purchase again.
    virtual void finishPurchase(const QString& code, const QString& receiptJson) = 0;

signals:
    /// {details: {code: {price, title}}, purchases: [{productId, receipt}]}
    void productInfo(const QString& data);
    void productError(const QString& data);
    /// {productId, receiptType, receipt}. An "AppStore" receipt is a text; any other is a map whose
    /// `signedData` is a JSON text with `purchaseToken` and `orderId`.
    void purchaseSucceeded(const QString& data);
    /// Also when the user cancels.
    void purchaseFailed(const QString& data);
    void purchasesEnabled(bool enabled);
};
