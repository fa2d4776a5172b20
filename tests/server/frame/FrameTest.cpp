/*
 * Checks the plumbing beneath the games: form decoding, the ledger, schema migrations, error
 * replies and served files. The form tests need no server, while the others each start a
 * ServerClient of their own and share no data. Where storage matters, client.run() hands the test
 * a context to work on the database directly.
 */
#include "server/core/Registry.h"
#include "support/server/ServerClient.h"

#include <QPainter>
#include <QSvgRenderer>

namespace server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Form, DecodesTextsListsAndIds)
{
    // Decoding must happen exactly once: %2541 becomes %41 and stays so, while a plus sign turns
    // into a space and %2B into a plus. The repeated 7 is dropped from the ids, and the empty and
    // valueless parts at the end do no harm.
    const Form form(
        "password=a%2Bb+c%26%2541%C3%A9&list%5B%5D=b&list[]=a&ids=7,3,7&none=null&sum=1234567.5&&odd");
    EXPECT_EQ(form.raw("password"), QString("a+b c&%41é"));
    EXPECT_THAT(form.list("list"), ElementsAre("b", "a"));
    EXPECT_THAT(form.ids("ids"), ElementsAre(7, 3));
    EXPECT_EQ(form.optionalInteger("none"), std::nullopt);
    EXPECT_EQ(form.money("sum").cents(), 123456750);
}

TEST(Form, RefusesWhatIsNoAmount)
{
    for (const char* text : {"", "null", "NaN", "inf", "-Infinity", "1e300", "12abc", "1,000"})
        EXPECT_THROW(Form(QByteArray("value=") + text).money("value"), Refusal) << text;
    // These are numbers, but a stake must also come to at least a cent.
    for (const char* text : {"0", "-5", "0.001"})
        EXPECT_THROW(Form(QByteArray("value=") + text).stake("value"), Refusal) << text;
}

TEST(Ledger, KeepsPursesApartAndNeverOverdraws)
{
    ServerClient client;
    const auto ann = client.signUp();
    for (int i = 0; i < 3; ++i)
        client.grant(ann, 0.1, Purse::Room, 5);
    client.grant(ann, 7, Purse::Room, 6);
    // Exact on purpose: adding 0.1 three times as doubles gives slightly more than 0.3, so this
    // holds only if cents are counted.
    EXPECT_EQ(client.chips(ann, Purse::Room, 5), 0.3);

    // The refusal takes the earlier entry of its transaction with it.
    EXPECT_THROW(client.run([&](Context& context) {
        // Draining room 6 from 7 to 0 is allowed; it is the 31 cents from the 30 in room 5 that
        // fail.
        postEntry(context, {{ann.id, Purse::Room, 6}, Money::whole(-7), EntryKind::Stake});
        postEntry(context, {{ann.id, Purse::Room, 5}, Money::fromCents(-31), EntryKind::Stake});
    }),
                 Refusal);
    EXPECT_EQ(client.chips(ann, Purse::Room, 6), 7);
}

TEST(Schema, RunsEachMigrationOnceAndRejectsNewerData)
{
    ServerClient client;
    // A new registry each time, so only the database can remember which migrations have run.
    const auto migrate = [&](std::vector<Migration> migrations) {
        Registry registry;
        registry.schema("trial", std::move(migrations));
        client.run([&](Context& context) { registry.migrate(context); });
    };
    const char* first = "CREATE TABLE trial (a);\nINSERT INTO trial VALUES (1);\n";
    const char* second = "ALTER TABLE trial ADD COLUMN b";
    migrate({first});
    migrate({first, second});
    migrate({first, second});
    // Repeating the first migration would fail on the existing table or leave a second row.
    client.run([](Context& context) { EXPECT_EQ(context.db.all("SELECT b FROM trial").size(), 1U); });
    EXPECT_THAT([&] { migrate({first}); }, ThrowsMessage<std::runtime_error>(HasSubstr("newer version")));
}

TEST(Service, AnswersWhatItDoesNotKnowInTheFailureShape)
{
    ServerClient client;
    EXPECT_EQ(refusalCode(client.get("no/such")), 404);
    EXPECT_EQ(refusalCode(client.get("auth/login")), 404);
    EXPECT_EQ(client.send("POST", "users/details").status, 200);
}

TEST(Files, ServesEnglishForEveryLanguageAndKeepsErrorReports)
{
    ServerClient client;
    EXPECT_EQ(client.get("/files/configs/i18n/en.json")["app-label-error"].toString(), "Error");
    EXPECT_EQ(client.get("/files/configs/i18n/es.json"), client.get("/files/configs/i18n/en.json"));

    client.send("POST", "/flogger.php", {{"error", "TypeError"}, {"message", "one\ntwo"}});
    QFile reports(client.dataFolder() + "/error-reports.log");
    ASSERT_TRUE(reports.open(QFile::ReadOnly));
    EXPECT_THAT(reports.readAll().toStdString(),
                testing::AllOf(HasSubstr("TypeError"), HasSubstr("one\ntwo")));
}

TEST(Files, DrawsADifferentPortraitForEachUser)
{
    ServerClient client;
    QImage sheet(1280, 256, QImage::Format_RGB32);
    QPainter painter(&sheet);
    QSet<QByteArray> seen;
    for (int i = 0; i < 20; ++i) {
        const QByteArray svg = client.send("GET", QString("/pictures/avatar/%1.svg").arg(i + 1)).body;
        QSvgRenderer renderer(svg);
        ASSERT_TRUE(renderer.isValid());
        // Ten portraits to a row: number 13 lands at x 384, y 128. The division has to come before
        // the multiplication to give whole rows.
        renderer.render(&painter, QRect(i % 10 * 128, i / 10 * 128, 128, 128));
        seen.insert(svg);
    }
    EXPECT_EQ(seen.size(), 20);
    // The sheet is for looking at by eye; without the variable nothing is written.
    if (qEnvironmentVariableIsSet("KAVOMARK_SHOTS"))
        sheet.save(qEnvironmentVariable("KAVOMARK_SHOTS") + "/avatars.png");
}

} // namespace
} // namespace server
