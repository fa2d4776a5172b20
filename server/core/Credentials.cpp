/*
 * Stores and checks the secrets that prove who a user is: passwords under a slow Argon2id hash,
 * tokens under a fast SHA-256 one. issueToken hands out the text and keeps its hash, so the later
 * lookups hash the text they are given and search for that. initialiseCryptography has to run
 * first, because libsodium supplies both the password hashing and the random bytes.
 */
#include "server/core/Credentials.h"

#include <QCryptographicHash>

#include <sodium.h>

namespace server {
namespace {

QByteArray hashOf(const QString& token)
{
    return secretHash(token.toUtf8());
}

Token toToken(const Row& row)
{
    // The full lifetime the token was issued with, not what is left: a token issued for an hour
    // still says 3600 seconds a minute before it expires.
    return {row.id("user_id"), row.instant("expires_at") - row.instant("issued_at")};
}

} // namespace

// A token has 192 random bits, and a receipt 122, so a fast hash protects them well enough.
QByteArray secretHash(const QByteArray& secret)
{
    return QCryptographicHash::hash(secret, QCryptographicHash::Sha256);
}

void initialiseCryptography()
{
    // A repeated call returns 1, which is no error; only a negative result is.
    if (sodium_init() < 0)
        throw std::runtime_error("Cannot start the cryptography library");
}

void setPassword(Context& context, Id user, const QString& password)
{
    const bool cheap = context.options.cheapPasswordHashing;
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The resulting text holds its own salt and cost limits, so passwordMatches needs no settings,
    // and hashes made at one cost still match after the option changes.
    if (crypto_pwhash_str_alg(hash.data(), bytes.constData(), bytes.size(),
                              cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("Not enough memory to hash a password");
    context.db.run("UPDATE users SET password_hash = ? WHERE id = ?", {hash.data(), user});
}

bool passwordMatches(Context& context, Id user, const QString& password)
{
    // Leaving out NULL hashes here means that a user without a password gives no row, and so no
    // match.
    const auto row =
        context.db.one("SELECT password_hash FROM users WHERE id = ? AND password_hash NOT NULL", {user});
    const QByteArray bytes = password.toUtf8();
    return row && crypto_pwhash_str_verify(qPrintable(row->text("password_hash")), bytes.constData(),
                                           bytes.size()) == 0;
}

QString issueToken(Context& context, TokenKind kind, const Token& token)
{
    // 24 bytes make 192 bits, written as 48 hexadecimal digits.
    QByteArray bytes(24, 0);
    randombytes_buf(bytes.data(), bytes.size());
    QString text = bytes.toHex();

    // Only housekeeping: findToken checks the expiry itself, so rows that linger until the next
    // issue do not count.
    context.db.run("DELETE FROM tokens WHERE expires_at <= ?", {context.now});
    context.db.run("INSERT INTO tokens VALUES (?, ?, ?, ?, ?)",
                   {hashOf(text), kind, token.user, context.now, context.now + token.lifetime});
    return text;
}

std::optional<Token> findToken(Context& context, TokenKind kind, const QString& text)
{
    return context.db.one(toToken, "SELECT * FROM tokens WHERE hash = ? AND kind = ? AND expires_at > ?",
                          {hashOf(text), kind, context.now});
}

std::optional<Token> redeemToken(Context& context, TokenKind kind, const QString& text)
{
    // Kind and expiry are checked before the deletion, so a token presented as the wrong kind is
    // not used up.
    const std::optional<Token> token = findToken(context, kind, text);
    if (token)
        context.db.run("DELETE FROM tokens WHERE hash = ?", {hashOf(text)});
    return token;
}

void revokeTokens(Context& context, Id user, const QString& except)
{
    // `except` is the text of the token to keep, not its hash. The kind is not tested, so
    // activation and reset codes end along with sessions.
    context.db.run("DELETE FROM tokens WHERE user_id = ? AND hash != ?", {user, hashOf(except)});
}

} // namespace server
