#pragma once

#include "server/core/Context.h"

namespace server {

/// Must have run before anything else here. Throws std::runtime_error.
void initialiseCryptography();

/// Stores the password as an Argon2id hash.
void setPassword(Context& context, Id user, const QString& password);
/// False for a user who has no password.
bool passwordMatches(Context& context, Id user, const QString& password);

enum class TokenKind { Session = 1, Activation = 2, PasswordReset = 3, Social = 4 };

/// A random text that stands for a user. Only its hash is stored.
struct Token {
    Id user;
    Seconds lifetime;
};

/// What is stored of a random secret such as a token or a receipt. It has enough random bits for a fast hash
/// to protect it.
QByteArray secretHash(const QByteArray& secret);

/// Returns the text, which is safe in a link.
QString issueToken(Context& context, TokenKind kind, const Token& token);
/// None if the text is unknown, expired or of another kind.
std::optional<Token> findToken(Context& context, TokenKind kind, const QString& text);
/// As findToken, and the text will not work again.
std::optional<Token> redeemToken(Context& context, TokenKind kind, const QString& text);
/// Ends all the user's sessions and codes, except for one.
void revokeTokens(Context& context, Id user, const QString& except);

} // namespace server
