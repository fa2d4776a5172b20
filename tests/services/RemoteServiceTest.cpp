/*
 * Exercises RemoteService against a Peer that plays the server, and checks what goes out on the
 * wire, which callback hears of the outcome and what the debug log gives away. The tests script a
 * reply under an action's url, send through the fixture's call(), and let user.settle() run the
 * exchange to its end. Requests, outcomes and log are read after that, since nothing has to have
 * arrived before. The last test does the same for ExceptionLogger, whose reports go to the same
 * Peer.
 */
#include "services/remote/RemoteService.h"
#include "Utils/ExceptionLogger.h"
#include "Utils/Log.h"
#include "platform/UncaughtErrors.h"
#include "services/remote/CasinoRemoteService.h"
#include "support/peer/Peer.h"
#include "support/stage/StageDriver.h"

using namespace CasinoRemoteService;
using testing::ElementsAre;

namespace {

class Remote : public testing::Test {
protected:
    // Both callbacks write to the one list under their own name, so a single check on `outcomes`
    // shows which of them ran, how often and with what reply.
    void call(const RemoteAction& action, const Params& params = {})
    {
        const auto note = [this](const char* callback) {
            return [this, callback](const Request&, const Reply& reply) {
                outcomes.append(callback + (reply.isXml() ? "[XML]" : reply.stringify()));
            };
        };
        remote.call(server, action, params, owner.get(), note("result "), note("error "));
    }

    StageDriver user;
    Peer peer{[](const Heard&) { return Answer{"{}"}; }};
    // Reads peer.address() while it is constructed, so `peer` has to stay declared above it.
    RemoteServer server{peer.address(), {{"authToken", "SESSION"}}};
    RemoteService remote;
    // Replacing this object destroys the old one, which is how a test lets the caller go away
    // while its request is under way.
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    QStringList outcomes;
};

TEST_F(Remote, FieldsArriveAsTheyWereGiven)
{
    // Each special character would come out changed if it were sent unescaped: `+` as a space, `&`
    // as the end of the field, `%41` as `A`.
    const QString password = QString::fromUtf8("a+b c&%41é");
    for (const RemoteAction& action : {AUTH_LOGIN, FRIENDS}) {
        call(action, {{"password", password},
                      {"half", 1234567.5},
                      {"million", 1000000.0},
                      {"flag", true},
                      {"list", QJsonArray{"a", 2}},
                      {"map", QJsonObject{{"k", 1}}}});
        user.settle();
        const Heard sent = peer.last(action.url);
        EXPECT_EQ(sent.field("password"), password);
        // Qt's default text for a double keeps six significant digits, which would turn these two
        // into 1.23457e+06 and 1e+06.
        EXPECT_EQ(sent.field("half"), "1234567.5");
        EXPECT_EQ(sent.field("million"), "1000000");
        EXPECT_EQ(sent.field("flag"), "true");
        EXPECT_EQ(sent.field("map"), R"({"k":1})");
        // An array is spread over repeated `list[]` fields, while the object above travels as one
        // JSON text.
        EXPECT_THAT(sent.all("list[]"), ElementsAre("a", "2"));
        EXPECT_THAT(sent.all("authToken"), ElementsAre("SESSION"));
        // A GET carries the clock's milliseconds; for another method the missing field converts to
        // 0.
        EXPECT_EQ(sent.field("t").toLongLong(), sent.method == "GET" ? currentTime().toMSecsSinceEpoch() : 0);
    }

    // A token among the call's own parameters replaces the server's, and all() would show it if
    // both were sent.
    call(LEADERBOARD, {{"authToken", "OWN"}});
    // The section becomes the end of the path, `full` when none is given, and is then left out of
    // the fields.
    call(LEADERBOARD, {{"section", "week"}});
    call(AUTH_LOGOUT, {{"big", QString(3'000'000, 'x')}});
    user.settle();
    EXPECT_THAT(peer.last("/api/v1/top/full").all("authToken"), ElementsAre("OWN"));
    EXPECT_TRUE(peer.last("/api/v1/top/week").field("section").isNull());
    EXPECT_EQ(peer.last("logout").field("big").size(), 3'000'000);
}

TEST_F(Remote, EachOutcomeReachesItsCallbackOnceAndNothingIsSentTwice)
{
    // A body that is neither JSON nor XML becomes code 501 with the body as its cause, an empty
    // one code 0, and a broken connection code 404. The HTTP status picks the callback: `<page/>`
    // is a result with 200, but an error with 502.
    const std::pair<Script, const char*> cases[] = {
        {Script::raw(R"({"a":1})"), R"(result {"a":1})"},
        {Script::raw("7"), "result 7"},
        {Script::raw(""), R"(result {"cause":"","code":0,"success":false})"},
        {Script::raw("<page/>"), "result [XML]"},
        {Script::raw("<page>"), R"(result {"cause":"<page>","code":501,"success":false})"},
        {Script::raw("1, 2"), R"(result {"cause":"1, 2","code":501,"success":false})"},
        {Script::raw(R"({"code":9})", 500), R"(error {"code":9})"},
        {Script::raw("<page/>", 502), R"(error {"cause":"<page/>","code":501,"success":false})"},
        {Script::dropAfter(), R"(error {"cause":"","code":404,"success":false})"},
    };
    for (const RemoteAction& action : {WAGER_CREATE_STRAIGHT, PANELS_PENDING}) {
        for (const auto& [script, outcome] : cases) {
            outcomes.clear();
            // Clears the earlier requests, so that the count of 1 below belongs to this case and
            // would show a resend after the dropped connection.
            peer.forget();
            peer.script(action.url, script);
            call(action);
            user.settle();
            EXPECT_THAT(outcomes, ElementsAre(outcome)) << action.url;
            EXPECT_EQ(peer.requests().size(), 1) << outcome;
        }
    }
}

TEST_F(Remote, ASilentServerTimesOutAndAReplyMayOutliveItsOwner)
{
    call(INFO);
    // The owner goes before the reply comes, so neither callback may run.
    owner = std::make_unique<QObject>();
    user.settle();
    EXPECT_TRUE(outcomes.isEmpty());

    // The held reply never arrives, so this limit alone ends the call, with the same outcome as a
    // dropped connection.
    Platform::current().http().setIdleTimeout(50ms);
    peer.script(INFO.url, Script::hold());
    call(INFO);
    user.settle();
    EXPECT_THAT(outcomes, ElementsAre(R"(error {"cause":"","code":404,"success":false})"));
}

TEST_F(Remote, NoSecretReachesTheLog)
{
    server.debug = true;
    server.data["authToken"] = "SECRET0";
    // `anyName` does not sound secret, so for this action the log cannot go by the names of
    // fields.
    peer.script(AUTH_ACTIVATE.url, Script::raw(R"({"anyName":"SECRET1"})"));
    call(AUTH_ACTIVATE, {{"anyName", "SECRET2"}});
    // The refusal is plain text that quotes the payload, so there are no fields to pick the secret
    // from.
    peer.script(VALIDATE_PAYMENT.url, Script::raw("could not read SECRET3", 500));
    call(VALIDATE_PAYMENT, {{"data", "SECRET3"}});
    // The token is nested in an array, and SECRET0 returns under the plain name `echo`, where only
    // its value can give it away.
    peer.script(FRIENDS.url,
                Script::raw(R"({"a":[{"fbToken":"SECRET4","code":"SECRET5","echo":"SECRET0","id":77}]})"));
    call(FRIENDS, {{"deep", QJsonObject{{"old_password", "SECRET6"}}}, {"plain", "visible"}});
    user.settle();

    const QString log = Utils::getDebugTrace();
    EXPECT_FALSE(log.contains("SECRET")) << log;
    // Without these the check above would also pass on an empty log.
    for (const char* kept : {"plain=visible", R"("id":77)", "#       <- REST: IOError "})
        EXPECT_TRUE(log.contains(kept)) << log;
}

TEST_F(Remote, UncaughtErrorsAreReportedAtMostEveryTenSeconds)
{
    ExceptionLogger logger;
    logger.init(peer.address() + "/flogger.php", "-10");
    for (int i = 0; i < 200; ++i)
        Utils::debug("line", i);
    EXPECT_TRUE(Utils::getDebugTrace().startsWith("¬ line 79\n"));
    // Returns the number of requests since the start of the test, not those of this one error.
    const auto errorAfter = [&](Millis wait) {
        user.advance(wait);
        emit UncaughtErrors::instance().caught("TypeError", "boom");
        user.settle();
        return peer.requests().size();
    };

    EXPECT_EQ(errorAfter(0s), 1);
    const Heard report = peer.last("/flogger.php");
    EXPECT_EQ(report.field("userId"), "-10");
    EXPECT_EQ(report.field("error"), "TypeError");
    // 49 line breaks make 50 lines: the report takes the tail of the log, ending with the error
    // itself.
    EXPECT_EQ(report.field("message").count('\n'), 49);
    EXPECT_TRUE(report.field("message").endsWith("@ Uncaught Error! TypeError: boom"));

    user.advance(9s);
    // This report neither waits for the interval nor restarts it. It goes out at 9 s as the second
    // request, the error at exactly 10 s is still held back, and the one at 10.001 s becomes the
    // third.
    logger.reportProblem("SyntaxError");
    EXPECT_EQ(errorAfter(1s), 2);
    EXPECT_EQ(errorAfter(1ms), 3);
}

} // namespace
