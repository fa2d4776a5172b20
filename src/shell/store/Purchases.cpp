#include "shell/store/Purchases.h"

#include "Utils/ExceptionLogger.h"
#include "Utils/Log.h"
#include "platform/InAppPurchase.h"
#include "platform/LocalStore.h"
#include "shell/AppSetup.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

#include <QCryptographicHash>

namespace {

/// Who paid for each unfinished purchase. The store knows only the device, which users may share.
constexpr const char* BUYERS = "Buyers";

/// Names a purchase without giving its proof away.
QString fingerprint(const Purchase& purchase)
{
    return QCryptographicHash::hash(purchase.details.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// A refusal is the server's answer, with its cause. A lost or garbled answer, or one on a failed exchange (an
// error page of the server or of something on the way), leaves unknown whether the purchase was credited, and
// an expired sign-in means that nobody looked at the receipt: those are asked again at the next opening.
bool refusesReceipt(const Request& request, const Reply& reply)
{
    return !request.isError && reply.failed() && !reply.fromTransport() &&
           reply.code() != ZiruMain::SESSION_EXPIRED;
}

} // namespace

Purchases::Purchases(InAppPurchase& service)
    : m_service(service)
{
    on(&getMain(), &ZiruMain::returnedToForeground, this, [this] { m_ready = false; });
    on(&service, &InAppPurchase::productInfo, this,
       [this](const QString& data) { onProductInfo(Json::parse(data.toUtf8())); });
    on(&service, &InAppPurchase::productError, this, [this](const QString& data) { onProductError(data); });
    on(&service, &InAppPurchase::purchaseSucceeded, this,
       [this](const QString& data) { onPurchaseSuccess(Json::parse(data.toUtf8())); });
    on(&service, &InAppPurchase::purchaseFailed, this,
       [this](const QString& data) { onPurchaseError(data); });
    on(&service, &InAppPurchase::purchasesEnabled, this,
       [](bool enabled) { Utils::debugInfo("Purchases enabled", enabled); });
}

void Purchases::initInApps()
{
    if (!std::exchange(m_ready, true))
        m_service.init(getMain().setup().settings.storePublicKey);
}

void Purchases::initProducts(const QStringList& codes, Owner owner, ProductsCallback done)
{
    getMain().showLoadingScreen(t("app-message-loading-products", "Fetch products infromation…"));
    m_queryOwner = std::move(owner);
    m_onProducts = std::move(done);
    m_answersAwaited = codes.size();
    m_service.getProductsInfo(codes);
    // Asked for nothing, the store may answer nothing.
    if (codes.isEmpty())
        answerQuery(Prices());
}

void Purchases::onProductInfo(const Json& info)
{
    Prices prices;
    for (const auto& [code, details] : info["details"].entries())
        prices.insert(code, details["price"].text());
    if (m_answersAwaited > 0)
        answerQuery(prices);

    for (const Json& unfinished : info["purchases"].list()) {
        if (const std::optional<Purchase> purchase = Purchase::fromJson(unfinished))
            validate(*purchase);
    }
}

void Purchases::onProductError(const QString& data)
{
    Utils::debugError("PRODUCT ERROR", data);
    if (m_answersAwaited > 0 && --m_answersAwaited == 0)
        answerQuery(std::nullopt);
}

void Purchases::answerQuery(const std::optional<Prices>& prices)
{
    m_answersAwaited = 0;
    getMain().hideLoadingScreen();
    if (const ProductsCallback done = std::exchange(m_onProducts, {}); m_queryOwner.alive())
        done(prices);
}

void Purchases::doPayment(const QString& code)
{
    Utils::debugInfo("doPayment", code);
    getMain().showLoadingScreen("");
    m_service.makePurchase(code);
}

void Purchases::onPurchaseSuccess(const Json& report)
{
    const std::optional<Purchase> purchase = Purchase::fromJson(report);
    if (!purchase) {
        onPurchaseError("unreadable receipt");
        return;
    }
    getMain().hideLoadingScreen();
    validate(*purchase);
}

void Purchases::onPurchaseError(const QString& data)
{
    getMain().hideLoadingScreen();
    Utils::debugError("PURCHASE FAIL", data);
    getMain().errorReporter().reportProblem("SyntaxError");
}

void Purchases::validate(const Purchase& purchase)
{
    // Another user's purchase waits for him.
    const UserInfo& user = getMain().getUser();
    const LocalStore buyers(BUYERS);
    if (!user.signedIn() || buyers.value(fingerprint(purchase)).toString(user.id) != user.id)
        return;
    buyers.set(fingerprint(purchase), user.id);

    Call(this, CasinoRemoteService::VALIDATE_PAYMENT,
         {{"platform", getMain().getPlatform()},
          {"details", purchase.details},
          {"product", purchase.product},
          {"order_id", purchase.orderId}})
        .loading("")
        .movesChips()
        .intercept([this, purchase](const Request& request, const Reply& reply) {
            // The server has judged the receipt and will not credit it: the store stops offering it, and
            // the cause is told this once.
            if (refusesReceipt(request, reply))
                finish(purchase);
            return false;
        })
        .send([this, purchase](const Reply&) {
            finish(purchase);
            getMain().loadUserDetails(false);
        });
}

void Purchases::finish(const Purchase& purchase)
{
    m_service.finishPurchase(purchase.product, purchase.receiptJson);
    LocalStore(BUYERS).set(fingerprint(purchase), QJsonValue::Undefined);
}
