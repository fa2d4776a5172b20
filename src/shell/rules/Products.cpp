/*
 * Turns loosely typed JSON into the records of the shop: packages on sale from the server's reply,
 * and payments from the app store's reports. Missing fields become empty texts or zero, and only a
 * payment is rejected for them.
 */
#include "shell/rules/Products.h"

std::vector<ZiruChipData> ZiruChipData::listFrom(const Json& reply, StoreKind kind)
{
    const bool tokens = kind == StoreKind::Tokens;
    const char* catalogue = tokens                               ? "store_tokens"
                            : kind == StoreKind::TournamentChips ? "store_tournament"
                                                                 : "store";
    std::vector<ZiruChipData> products;
    for (const Json& entry : reply[catalogue].list()) {
        const QString price = entry["price"].text();
        // A price of 5 reads "5 USD" for tokens and "$5" for either kind of chips.
        products.push_back({entry["name"].text(), entry["amount"].numberOr(0),
                            tokens ? price + " USD" : '$' + price, entry["code"].text(), kind});
    }
    return products;
}

std::optional<Purchase> Purchase::fromJson(const Json& report)
{
    const Json receipt = report["receipt"];
    Purchase purchase{.product = report["productId"].text(), .receiptJson = receipt.stringify()};
    // An unfinished purchase comes without its type.
    if (report.has("receiptType") ? report["receiptType"].text() == "AppStore" : !receipt.isMap()) {
        // Without a type, a receipt that is not a map is taken for the App Store's. It is plain
        // text and goes out in Base64; orderId stays empty.
        purchase.details = QString::fromLatin1(receipt.text().toUtf8().toBase64());
    } else {
        // The signed data is JSON held as text inside the receipt, so it needs a parse of its own.
        const Json signedData = Json::parse(receipt["signedData"].text().toUtf8());
        purchase.details = signedData["purchaseToken"].text();
        purchase.orderId = signedData["orderId"].text();
    }
    return purchase.product.isEmpty() || purchase.details.isEmpty() ? std::nullopt : std::optional(purchase);
}
