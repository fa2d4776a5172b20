/*
 * Plays a purchase through from price list to finished receipt, with the local server as the shop.
 * A product query keeps the list it fetched, because the payment sheet takes its title and price
 * from there, so products are queried before a purchase is made. A paid purchase goes into a list
 * in the local store and is reported with each product query until it is finished with the
 * matching receipt.
 */
#include "desktop/SimulatedAppStore.h"

#include "desktop/StandIn.h"
#include "platform/Device.h"
#include "platform/LocalStore.h"
#include "platform/Platform.h"
#include "platform/TextField.h"

namespace desktop {
namespace {

constexpr const char* RECORD = "SimulatedStore";

QJsonArray unfinished()
{
    // An absent entry converts to an empty array, so a first run needs no set-up.
    return LocalStore(RECORD).value("unfinished").toArray();
}

void setUnfinished(const QJsonArray& purchases)
{
    LocalStore(RECORD).set("unfinished", purchases);
}

// Each platform's store has its own form of receipt.
QJsonObject successReport(const QString& code, const Json& payment)
{
    if (Platform::current().device().runtimeVersion().contains("ios", Qt::CaseInsensitive))
        return {{"productId", code}, {"receiptType", "AppStore"}, {"receipt", payment["token"].text()}};
    // The signed data is serialised to a string inside the receipt object, so a reader of the
    // receipt has to parse that string a second time.
    const Json signedData(
        QJsonObject{{"purchaseToken", payment["token"].text()}, {"orderId", payment["order_id"].text()}});
    return {{"productId", code},
            {"receiptType", "Signed"},
            {"receipt", QJsonObject{{"signedData", signedData.stringify()}}}};
}

} // namespace

SimulatedAppStore::SimulatedAppStore(const QString& serverAddress)
    : m_backend(serverAddress)
{
}

void SimulatedAppStore::getProductsInfo(const QStringList& codes)
{
    m_backend.get("store/products", this, [this, codes](const Json& reply) {
        // A failed request leaves an undefined value here, which also replaces the list of an
        // earlier success.
        m_products = reply["products"];
        if (!m_products.exists()) {
            for (const QString& code : codes)
                emit productError(code + ": the store cannot be reached");
            return;
        }
        QJsonObject details;
        // A code the server does not list is left out without an error: asked for a and b with
        // only a on sale, the details hold a alone.
        for (const QString& code : codes) {
            if (m_products.has(code))
                details.insert(code, m_products[code].value());
        }
        emit productInfo(Json(QJsonObject{{"details", details}, {"purchases", unfinished()}}).stringify());
    });
}

void SimulatedAppStore::makePurchase(const QString& code)
{
    const auto onChoice = [this, code](Outcome outcome) {
        if (outcome == Outcome::Succeeded)
            pay(code);
        else
            emit purchaseFailed(outcome == Outcome::Cancelled ? "cancelled" : "declined");
    };
    const Clip& sheet = StandIn::open("desktop/PaymentSheet", this, onChoice).clip();
    sheet.text("Product").setText(m_products[code]["title"].text());
    sheet.text("Price").setText(m_products[code]["price"].text());
}

void SimulatedAppStore::pay(const QString& code)
{
    m_backend.post("store/pay", {{"product", code}}, this, [this, code](const Json& payment) {
        if (!payment.exists()) {
            emit purchaseFailed("the store cannot be reached");
            return;
        }
        const QJsonObject report = successReport(code, payment);
        // Recorded before the signal goes out, so that a listener which calls `finishPurchase` at
        // once finds the entry to remove.
        setUnfinished(unfinished() << QJsonObject{{"productId", code}, {"receipt", report["receipt"]}});
        emit purchaseSucceeded(Json(report).stringify());
    });
}

void SimulatedAppStore::finishPurchase(const QString&, const QString& receiptJson)
{
    QJsonArray remaining;
    for (const Json& purchase : Json(QJsonValue(unfinished())).list()) {
        // Entries are matched by the text of their receipt, not by product code, so the caller has
        // to hand back the same serialised form. A receipt that matches nothing leaves the list as
        // it was.
        if (purchase["receipt"].stringify() != receiptJson)
            remaining.append(purchase.value());
    }
    setUnfinished(remaining);
}

} // namespace desktop
