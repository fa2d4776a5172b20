/*
 * Loads the packages of one kind in two steps: first the server's list, then the app store's
 * prices for the codes in it. Packages without a price drop out before complete() tells the
 * listener that the list can be read. The object retires itself when the user goes.
 */
#include "shell/store/KavomarkBuyChips.h"

#include "Utils/Log.h"
#include "shell/Call.h"
#include "shell/ZiruMain.h"

KavomarkBuyChips::KavomarkBuyChips(StoreKind kind, Purchases& purchases, QObject* owner)
    : QObject(owner)
    , m_chipType(kind)
    , m_purchases(purchases)
{
    // Repeated calls are harmless: Purchases initialises the service again only after the app has
    // returned to the foreground.
    purchases.initInApps();
    on(&getMain(), &ZiruMain::userGone, this, [this] { retire(this); });
}

void KavomarkBuyChips::doLoad()
{
    Call(this, CasinoRemoteService::CHIPS_STORE, {{"platform", getMain().getPlatform()}})
        .loading("Loading Store")
        .send([this](const Reply& reply) {
            m_products = ZiruChipData::listFrom(reply, m_chipType);
            QStringList codes;
            for (const ZiruChipData& product : m_products)
                codes.append(product.code);
            // Passing this as the owner ties the answer to the catalogue: once it is destroyed,
            // its callback is not called.
            m_purchases.initProducts(codes, this, [this](const auto& prices) { applyPrices(prices); });
        });
}

void KavomarkBuyChips::applyPrices(const std::optional<Purchases::Prices>& prices)
{
    if (!prices) {
        getMain().showMessageBox("Error", "Payments are not available at a moment");
        return;
    }
    // Removal comes before pricing, so each product that is left has an entry in prices and
    // value() finds it.
    std::erase_if(m_products, [&](const ZiruChipData& product) { return !prices->contains(product.code); });
    for (ZiruChipData& product : m_products)
        product.price = prices->value(product.code);
    emit complete();
}

ZiruChipData KavomarkBuyChips::getChipData(int index) const
{
    if (index >= 0 && index < getLength())
        return m_products[index];
    Utils::debug("Object does not exist");
    return {"Null", 0, "0", "Null"};
}
