/*
 * Turns a password, a mailed code or a social token into a session token, and manages the
 * passwords. Sign-up, login, renewal, social sign-in and activation all end in startSession. A
 * mailed link runs through several steps: activationLink issues a token, activate redeems it and
 * replies with a session and a reset code, and changePassword accepts that code in place of the
 * old password.
 */
#include "server/accounts/SignIn.h"

#include "server/core/Credentials.h"
#include "server/core/Mail.h"

namespace server {
namespace {

constexpr Seconds rememberedSession = std::chrono::days(90);
constexpr Seconds shortSession = 24h;
constexpr Seconds codeLifetime = 48h;
constexpr qsizetype shortestPassword = 6;
constexpr qsizetype longestName = 40;
constexpr const char* staleLink = "This link has expired or has already been used";

// The default of 90 days applies to social sign-in and activation, which pass no lifetime. Sign-up
// and login pass the user's choice, and a renewal passes on the lifetime of the old token.
QJsonObject startSession(Call& call, Id user, Seconds lifetime = rememberedSession)
{
    return {{"authToken", issueToken(call, TokenKind::Session, {user, lifetime})}};
}

Seconds chosenLifetime(const Call& call)
{
    return call.form.flag("remember") ? rememberedSession : shortSession;
}

QString resetCode(Context& context, Id user)
{
    return issueToken(context, TokenKind::PasswordReset, {user, codeLifetime});
}

QString emailAddress(const Call& call)
{
    // Blanks around the address are dropped before the check, so they neither cause a refusal nor
    // get stored.
    QString email = call.form.raw("email").trimmed();
    require(isEmailAddress(email), "Please enter a valid email address");
    return email;
}

QString newPassword(const Call& call)
{
    QString password = call.form.raw("password");
    // The size counts UTF-16 units of the untrimmed text, so blanks count too: five units are
    // refused, six pass.
    if (password.size() < shortestPassword)
        throw Refusal(QString("The password must have at least %1 characters").arg(shortestPassword));
    return password;
}

QJsonObject signUp(Call& call)
{
    // Runs of blanks shrink to one and those at the ends vanish, so a name made of spaces becomes
    // empty and is refused below.
    const QString name = call.form.optionalText("name", longestName).simplified();
    require(!name.isEmpty(), "Please enter your name");
    const QString email = emailAddress(call);
    require(!findUserByEmail(call, email), "There is already an account with this email address");

    const Id user = createUser(call, {.name = name, .email = email});
    setPassword(call, user, newPassword(call));
    sendMail(
        call, email, "Welcome to Kavomark",
        QString(
            "Hello %1,\n\nyour chips are waiting. This link confirms your address and signs you in:\n\n%2")
            .arg(name, activationLink(call, user)));
    return startSession(call, user, chosenLifetime(call));
}

QJsonObject logIn(Call& call)
{
    const std::optional<User> user = findUserByEmail(call, call.form.raw("email"));
    // An unknown address and a wrong password get the same refusal. The test for a missing user
    // must stay first, because the second half reads the user's id.
    if (!user || !passwordMatches(call, user->id, call.form.raw("password")))
        throw Refusal("Wrong email or password", Code::Forbidden, {{"errors", QJsonArray{"credentials"}}});
    return startSession(call, user->id, chosenLifetime(call));
}

QJsonObject exchangeToken(Call& call)
{
    // The old token is redeemed, not just looked up, and its lifetime carries over: a 24-hour
    // session is renewed for 24 hours and does not grow to 90 days.
    const Token old = redeemToken(call, TokenKind::Session, call.form.raw("authToken")).value();
    return startSession(call, old.user, old.lifetime);
}

QJsonObject socialLogIn(Call& call)
{
    // Looked up without being redeemed, so the same social token can start further sessions.
    const auto token = findToken(call, TokenKind::Social, call.form.raw("token"));
    require(token.has_value(), "The social network did not confirm this sign-in", Code::Forbidden);
    return startSession(call, token->user);
}

QJsonObject logOut(Call& call)
{
    // The result is ignored on purpose of the reply: a token that is no longer valid gets the same
    // empty answer as one that was.
    redeemToken(call, TokenKind::Session, call.form.raw("authToken"));
    return {};
}

QJsonObject activate(Call& call)
{
    const auto token = redeemToken(call, TokenKind::Activation, call.form.raw("code"));
    require(token.has_value(), staleLink, Code::Forbidden);
    call.db.run("UPDATE users SET activated = 1 WHERE id = ?", {token->user});

    QJsonObject reply = startSession(call, token->user);
    // With this code, changePassword does not ask for the old password, which someone arriving
    // through a mailed link may not know.
    reply["code"] = resetCode(call, token->user);
    return reply;
}

// The reply does not tell whether the address is known.
QJsonObject mailResetLinks(Call& call)
{
    if (const std::optional<User> user = findUserByEmail(call, emailAddress(call))) {
        // The app follows only the first link while signed out, and only the second while signed in.
        sendMail(call, user->email, "Reset your Kavomark password",
                 QString("Hello %1,\n\nopen this link to choose a new password:\n\n%2\n\n"
                         "If you are still signed in, open this one instead:\n\nkavomark://setpass/%3")
                     .arg(user->name, activationLink(call, user->id), resetCode(call, user->id)));
    }
    return {};
}

QJsonObject changePassword(Call& call)
{
    const User& user = call.user();
    require(!user.email.isEmpty(), "This account signs in through the social network and has no password");
    if (call.form.has("code")) {
        const auto token = redeemToken(call, TokenKind::PasswordReset, call.form.raw("code"));
        // A valid code is not enough: it must have been issued for the user who is signed in.
        require(token && token->user == user.id, staleLink, Code::Forbidden);
    } else {
        require(passwordMatches(call, user.id, call.form.raw("old_password")),
                "The old password is not correct", Code::Forbidden);
    }
    setPassword(call, user.id, newPassword(call));
    revokeTokens(call, user.id, call.form.raw("authToken"));
    return {};
}

} // namespace

QString activationLink(Context& context, Id user)
{
    // Each call issues a new token, valid for 48 hours.
    return "kavomark://activate/" + issueToken(context, TokenKind::Activation, {user, codeLifetime});
}

void addSignIn(Registry& registry)
{
    registry.post("auth/create", signUp, Access::Anyone);
    registry.post("auth/login", logIn, Access::Anyone);
    registry.post("auth/facebook", socialLogIn, Access::Anyone);
    registry.post("auth/activate", activate, Access::Anyone);
    // This route and users/change are registered without Access::Anyone. Their handlers count on a
    // session: one takes the redeemed token without testing it, the other reads the calling user.
    registry.post("auth/gettoken", exchangeToken);
    registry.post("auth/logout", logOut, Access::Anyone);
    registry.get(
        "auth/test", [](Call&) { return QJsonObject(); }, Access::Anyone);
    registry.post("users/fixpassword", mailResetLinks, Access::Anyone);
    registry.post("users/change", changePassword);
}

} // namespace server
