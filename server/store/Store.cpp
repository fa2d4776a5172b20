/*
 * Sells chips and tokens against receipts. Paying creates a token, stores its hash with the
 * product's code and hands the token out; validating hashes the token it receives, finds the
 * receipt and credits the product's purse. The receipt's `credited_to` holds the state between the
 * two: null until the first validation, then the user who was credited. The catalogues, the
 * store's product list and the crediting all draw on one product table.
 */
#include "server/store/Store.h"

#include "server/core/Credentials.h"
#include "server/core/Ledger.h"
#include "server/core/Registry.h"

#include <QUuid>

namespace server {
namespace {

constexpr const char* tables = R"(
    CREATE TABLE receipts (
        id          INTEGER PRIMARY KEY,
        token_hash  BLOB NOT NULL UNIQUE,
        product     TEXT NOT NULL,
        credited_to INTEGER REFERENCES users
    );
)";

struct Product {
    // Receipts store this code and validation compares it, so renaming one would strand the
    // receipts already issued under it.
    const char* code;
    Purse purse;
    qint64 amount;
    const char* price; ///< In dollars.

    QString name() const
    {
        const char* unit = purse == Purse::Tokens       ? " Tokens"
                           : purse == Purse::Tournament ? " Tournament Chips"
                                                        : " Game Chips";
        // `mid(1)` drops the first character of the formatted amount, and the unit follows in its
        // place.
        return Money::whole(amount).text().mid(1) + unit;
    }
};

constexpr std::array<Product, 12> products{{
    {"chips.1", Purse::Chips, 10'000, "0.99"},
    {"chips.2", Purse::Chips, 60'000, "4.99"},
    {"chips.3", Purse::Chips, 150'000, "9.99"},
    {"chips.4", Purse::Chips, 1'000'000, "49.99"},
    {"tournament.1", Purse::Tournament, 5'000, "0.99"},
    {"tournament.2", Purse::Tournament, 30'000, "4.99"},
    {"tournament.3", Purse::Tournament, 75'000, "9.99"},
    {"tournament.4", Purse::Tournament, 500'000, "49.99"},
    {"tokens.1", Purse::Tokens, 100, "1.99"},
    {"tokens.2", Purse::Tokens, 300, "4.99"},
    {"tokens.3", Purse::Tokens, 700, "9.99"},
    {"tokens.4", Purse::Tokens, 2'000, "24.99"},
}};

// The reference points into the constant table, so it stays valid after the call. An unknown code
// is refused before the end of the table could be dereferenced.
const Product& requestedProduct(const Call& call)
{
    const QString code = call.form.text("product");
    const auto* product =
        std::ranges::find_if(products, [&](const Product& each) { return code == each.code; });
    require(product != products.end(), "There is no such product", Code::NotFound);
    return *product;
}

// Keeps the order of the product table, so reordering that reorders the catalogue.
QJsonArray catalogue(Purse purse)
{
    QJsonArray list;
    for (const Product& product : products) {
        if (product.purse == purse)
            list.append(QJsonObject{{"name", product.name()},
                                    {"amount", product.amount},
                                    {"price", product.price},
                                    {"code", product.code}});
    }
    return list;
}

QJsonObject catalogues(Call&)
{
    return {{"store", catalogue(Purse::Chips)},
            {"store_tournament", catalogue(Purse::Tournament)},
            {"store_tokens", catalogue(Purse::Tokens)}};
}

// The app asks again until it has heard of the success, so a repeat succeeds too, and credits nothing.
QJsonObject validate(Call& call)
{
    const Id user = call.user().id;
    const Product& product = requestedProduct(call);
    const QByteArray details = call.form.raw("details").toUtf8();
    // On iOS the details arrive in Base64 and are decoded first, because the hash must be taken
    // over the same bytes that `pay` hashed.
    const QByteArray token = call.form.raw("platform") == "ios" ? QByteArray::fromBase64(details) : details;
    // The product has to match as well as the token, or a receipt for a small pack could be
    // redeemed for a large one.
    const auto receipt = call.db.one("SELECT * FROM receipts WHERE token_hash = ? AND product = ?",
                                     {secretHash(token), product.code});
    require(receipt.has_value(), "The app store did not confirm this purchase", Code::Forbidden);

    // Null means not yet credited. The receipt's id goes into the ledger entry, which ties the
    // credit to its purchase.
    if (receipt->isNull("credited_to")) {
        call.db.run("UPDATE receipts SET credited_to = ? WHERE id = ?", {user, receipt->id()});
        postEntry(call, {{user, product.purse},
                         Money::whole(product.amount),
                         EntryKind::Purchase,
                         Category::None,
                         receipt->id()});
    } else {
        // The same user asking again passes this check and gets the same empty success reply as
        // the first time.
        require(receipt->id("credited_to") == user, "This purchase was credited to another account",
                Code::Forbidden);
    }
    return {};
}

QJsonObject storeProducts(Call&)
{
    QJsonObject details;
    for (const Product& product : products)
        details.insert(product.code,
                       QJsonObject{{"title", product.name()}, {"price", QString("$") + product.price}});
    return {{"products", details}};
}

QJsonObject pay(Call& call)
{
    // `Id128` gives 32 hex digits without braces or dashes. Only the hash is stored, so this reply
    // is the one place where the token can be read.
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    // `credited_to` is left out and so starts as null. An unknown product is refused while the
    // arguments are evaluated, before a row is written.
    const Id receipt = call.db.insert("INSERT INTO receipts (token_hash, product) VALUES (?, ?)",
                                      {secretHash(token.toUtf8()), requestedProduct(call).code});
    return {{"token", token}, {"order_id", idText(receipt)}};
}

HttpResponse listing(Call&)
{
    return {200, "text/html; charset=utf-8", R"(<!doctype html><html lang="en"><title>Kavomark</title>
<body style="background:#0a1226;color:#f2f5fc;font:20px sans-serif;text-align:center;padding:15vh 2em">
<h1>Kavomark</h1><p style="color:#ffc83d;font-size:48px">★★★★★</p>
<p>This page is simulated. On a phone you would now be at the app store, to leave your rating.</p>)"};
}

} // namespace

void addStore(Registry& registry)
{
    registry.schema("store", {tables});
    registry.get("payments", catalogues);
    registry.post("payments/validate", validate);
    registry.get("/sim/store/products", storeProducts, Access::Anyone);
    registry.post("/sim/store/pay", pay, Access::Anyone);
    registry.resource("GET", "/sim/store/listing", listing);
}

} // namespace server
