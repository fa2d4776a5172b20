/*
 * Exercises registration, sessions, password changes and social sign-in through the server's own
 * routes. Each test starts with its own client, signs users up as needed and judges replies by
 * their refusal code, where 0 means success. Codes for links are read from the latest mail, so
 * they must be fetched before another mail is sent.
 */
#include "support/server/ServerClient.h"

#include <QDir>

namespace server {
namespace {

using Player = ServerClient::Player;

class Accounts : public testing::Test, protected ServerClient {
protected:
    QJsonObject logIn(const QString& secret, const QString& email = "ann@example.com")
    {
        return post("auth/login", {{"email", email}, {"password", secret}});
    }

    // Tests a session by asking for something that needs one.
    bool signedIn(const Player& player) { return refusalCode(get(player, "users/friends")) == 0; }

    static Player session(const QJsonObject& reply) { return {.token = reply["authToken"].toString()}; }

    // Takes the code that follows the route in a link of the last mail. The result is empty if
    // that mail has no such link, and there must be at least one mail.
    QString mailedCode(const QString& route)
    {
        return QRegularExpression("kavomark://" + route + "/(\\w+)").match(mails().last()).captured(1);
    }

    // Ids travel as text in the replies and are parsed back here, in the order the server listed
    // them.
    QList<Id> friendIds(const Player& player, const QString& path, const QVariantMap& fields = {})
    {
        QList<Id> ids;
        for (const QJsonValue entry : get(player, path, fields)["friends"].toArray())
            ids.append(entry["id"].toString().toLongLong());
        return ids;
    }
};

TEST_F(Accounts, ANewcomerHasChipsAndStaysSignedInAcrossARestart)
{
    const Player ann = signUp();
    EXPECT_EQ(chips(ann), 10'000);
    EXPECT_EQ(chips(ann, Purse::Tournament), 5'000);
    restart();

    const QJsonObject details = post(ann, "users/details");
    EXPECT_EQ(details["player"]["id"].toString(), idText(ann.id));
    EXPECT_EQ(details["player"]["chips"].toDouble(), chips(ann));
    EXPECT_TRUE(details["player"]["facebook"].isUndefined());
    EXPECT_EQ(details["tokens"].toArray().size(), 4);
    // Asking for one list leaves the others out of the reply.
    EXPECT_FALSE(post(ann, "users/details", {{"list", "player"}}).contains("tokens"));
}

TEST_F(Accounts, ARefusedRegistrationSaysWhyAndLeavesNothingBehind)
{
    signUp();
    const QList<std::array<QString, 4>> cases{
        {" ", "bob@example.com", "secret", "name"},
        {QString(41, 'b'), "bob@example.com", "secret", "too long"},
        {"Bob", "bob@example", "secret", "valid email"},
        {"Bob", "bob@example.com\nBcc: x", "secret", "valid email"},
        {"Bob", " ANN@example.com", "secret", "already"},
        {"Bob", "bob@example.com", "short", "6 characters"},
    };
    for (const auto& [name, email, secret, cause] : cases) {
        const QJsonObject reply =
            post("auth/create", {{"name", name}, {"email", email}, {"password", secret}});
        EXPECT_TRUE(reply["cause"].toString().contains(cause)) << cause;
        EXPECT_FALSE(reply.contains("errors"));
    }
    // The one mail belongs to the first sign-up, so none of the refused attempts sent any.
    EXPECT_EQ(mails().size(), 1);
    EXPECT_NO_THROW(signUp("bob"));
}

TEST_F(Accounts, OnlyTheRightPasswordSignsIn)
{
    signUp();
    EXPECT_TRUE(signedIn(session(logIn(password, "Ann@Example.com "))));
    // A wrong password and an unknown address get the same code, so the reply does not tell which
    // addresses are registered.
    for (const QJsonObject& reply : {logIn("wrong"), logIn(password, "bob@example.com"), logIn("", "")}) {
        EXPECT_TRUE(reply.contains("errors"));
        EXPECT_EQ(refusalCode(reply), 403);
    }
}

TEST_F(Accounts, SessionsEndByExchangeLogoutAndAge)
{
    const Player first = signUp();
    // The exchange hands out a new token and ends the old one, which is why the same exchange
    // fails a second time.
    const Player second = session(post(first, "auth/gettoken"));
    EXPECT_EQ(refusalCode(post(first, "auth/gettoken")), 400);
    EXPECT_EQ(refusalCode(post("users/details")), 400);

    const Player notRemembered = session(logIn(password));
    advance(25h);
    // A login that did not ask to be remembered is over after a day, while the session that came
    // from the sign-up lives on.
    EXPECT_FALSE(signedIn(notRemembered));
    EXPECT_TRUE(signedIn(second));
    post(second, "auth/logout");
    EXPECT_FALSE(signedIn(second));
}

TEST_F(Accounts, AForgottenPasswordIsResetByMailOnce)
{
    const Player elsewhere = signUp();
    // An unknown address is answered like a known one but gets no mail: the two mails counted
    // below are the sign-up and the one real request.
    EXPECT_EQ(refusalCode(post("users/fixpassword", {{"email", "nobody@example.com"}})), 0);
    post("users/fixpassword", {{"email", "ann@example.com"}});
    ASSERT_EQ(mails().size(), 2);

    const QString link = mailedCode("activate");
    // The mailed code is no session token; it has to be exchanged through auth/activate, which
    // works once.
    EXPECT_FALSE(signedIn({.token = link}));
    const QJsonObject activated = post("auth/activate", {{"code", link}});
    EXPECT_EQ(refusalCode(post("auth/activate", {{"code", link}})), 403);

    const Player ann = session(activated);
    const QVariantMap change{{"code", activated["code"].toString()}, {"password", "a+b c&%41é"}};
    // The attempts by other users come first, because they must fail without using up ann's code.
    EXPECT_EQ(refusalCode(post(signInSocial(), "users/change", change)), 422);
    EXPECT_EQ(refusalCode(post(signUp("bob"), "users/change", change)), 403);
    EXPECT_EQ(refusalCode(post(ann, "users/change", change)), 0);
    EXPECT_EQ(refusalCode(post(ann, "users/change", change)), 403);

    // The password holds characters with a meaning in form encoding, so it must have come through
    // unchanged.
    EXPECT_EQ(refusalCode(logIn("a+b c&%41é")), 0);
    EXPECT_NE(refusalCode(logIn(password)), 0);
    EXPECT_TRUE(signedIn(ann));
    // The reset ends sessions opened before it and keeps the one that made the change.
    EXPECT_FALSE(signedIn(elsewhere));
}

TEST_F(Accounts, ASignedInUserChangesThePasswordWithTheOldOneOrAFreshLink)
{
    const Player ann = signUp();
    // Sends the new password with one kind of proof, the old password or a mailed code, and
    // returns the refusal code.
    const auto change = [&](const char* proof, const QString& value) {
        return refusalCode(post(ann, "users/change", {{proof, value}, {"password", "another"}}));
    };
    EXPECT_EQ(change("old_password", "wrong"), 403);
    EXPECT_EQ(change("old_password", password), 0);

    post("users/fixpassword", {{"email", "ann@example.com"}});
    EXPECT_EQ(change("code", mailedCode("setpass")), 0);
    post("users/fixpassword", {{"email", "ann@example.com"}});
    advance(49h);
    // The link is fresh enough when used at once, but no longer after 49 hours.
    EXPECT_EQ(change("code", mailedCode("setpass")), 403);
}

TEST_F(Accounts, NoSecretIsStoredInTheClear)
{
    const Player ann = signUp();
    QByteArray stored;
    for (const QFileInfo& entry : QDir(dataFolder()).entryInfoList(QDir::Files)) {
        QFile file(entry.filePath());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        stored += file.readAll();
    }
    // Finding the hash marker shows that the files read really hold the password record, so the
    // absence of the secrets below means something.
    EXPECT_TRUE(stored.contains("$argon2id$"));
    for (const QString& secret : {ann.token, QString(password), mailedCode("activate")})
        EXPECT_FALSE(stored.contains(secret.toUtf8()));
}

TEST_F(Accounts, SocialProfilesAreFriendsOfEachOtherAndEverybodyOfTheHouse)
{
    const Player alex = signInSocial(0);
    const Player billie = signInSocial(1);
    const Player ann = signUp();
    EXPECT_EQ(refusalCode(post("auth/facebook", {{"token", ann.token}})), 403);
    EXPECT_EQ(signInSocial(0).id, alex.id);
    EXPECT_TRUE(post(alex, "users/details").value("player")["facebook"]["id"].isString());

    const QList<Id> house = friendIds(ann, "users/friends");
    EXPECT_EQ(house.size(), 6);
    // The six house users and three other social profiles.
    EXPECT_EQ(friendIds(alex, "users/friends").size(), 9);

    // Asks for several people at once. They are left out of their own result, so two of the nine
    // go and seven remain.
    const QList<Id> mutual =
        friendIds(alex, "users/mutual", {{"id", QString("%1,%2").arg(billie.id).arg(house[0])}});
    EXPECT_EQ(mutual.size(), 7);
    EXPECT_FALSE(mutual.contains(billie.id) || mutual.contains(house[0]));
    // Ann knows nobody but the house, so that is what she and alex have in common.
    EXPECT_EQ(friendIds(alex, "users/mutual", {{"id", ann.id}}), house);
}

} // namespace
} // namespace server
