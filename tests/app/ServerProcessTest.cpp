/*
 * Kills the real server amid a burst of stakes, starts it again on the same folder and compares
 * the balance with what was acknowledged. start() takes the address from the first line that the
 * server prints, so it has to run before a request is posted. Replies arrive through the event
 * loop, which the test therefore turns by hand.
 */
#include "Utils/Json.h"
#include "platform/Http.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class ServerProcess : public testing::Test {
protected:
    ~ServerProcess() override { kill(); }

    void start()
    {
        // The folder outlives the process, so a second start() finds the data of the first.
        process.start(QCoreApplication::applicationDirPath() + "/kavomark-server", {"--data", folder.path()});
        ASSERT_TRUE(process.waitForReadyRead(60'000));
        address = process.readLine().trimmed();
    }

    void kill()
    {
        process.kill();
        process.waitForFinished();
    }

    Json post(const QString& path, const Form& form)
    {
        std::optional<Json> reply;
        http.post(address + "/api/v1/" + path, form, &http,
                  [&](const HttpResult& result) { reply = Json::parse(result.body); });
        while (!reply)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return *reply;
    }

    QTemporaryDir folder;
    QProcess process;
    QString address;
    Http http;
};

TEST_F(ServerProcess, KilledInTheMiddleOfStakesItKeepsEveryOneThatItAcknowledged)
{
    start();
    const QString token =
        post("auth/create",
             {{"name", "Ann"}, {"email", "ann@example.com"}, {"password", "correct horse"}})["authToken"]
            .text();

    constexpr int sent = 200;
    int acknowledged = 0;
    // All 200 are posted without waiting for a reply, so that many are still open when the server
    // dies.
    for (int i = 0; i < sent; ++i) {
        http.post(address + "/api/v1/wager/bchange", {{"authToken", token}, {"value", "-1"}, {"game", "2"}},
                  &http, [&](const HttpResult& result) {
                      // The count goes up before the comparison, so the kill comes once, at the
                      // 50th success.
                      if (Json::parse(result.body)["success"].truthy() && ++acknowledged == sent / 4)
                          process.kill();
                  });
    }
    // The callback refers to local variables, so the test must not go on while a request is open.
    while (http.openRequests() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    kill();

    start();
    const double charged = 10'000 - post("users/details", {{"authToken", token}})["player"]["chips"].number();
    EXPECT_GE(acknowledged, sent / 4);
    // A stake may have been stored though its reply was lost, so with 50 acknowledged, 57 chips
    // gone is fine and 49 is not.
    EXPECT_GE(charged, acknowledged);
    EXPECT_LE(charged, sent);
}

} // namespace
