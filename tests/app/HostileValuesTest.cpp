#include "app/Soundness.h"
#include "pitboss/RoomDriver.h"
#include "platform/TextField.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// What a broken server may send where a number belongs, and what the screens then show: as an amount in
/// plain digits, as a plain figure, and as the header's balance.
struct Hostile {
    const char* name;
    QJsonValue value;
    QString amount;
    QString figure;
    QString balance;
};

const QString DIGITS = '1' + QString(308, '0');
const QString GROUPED = "100" + QString(",000").repeated(102);

const Hostile HOSTILE[] = {
    {"a word", "abc", "0.00", "", "$0.00"},
    {"an empty text", "", "0", "0", "$0"},
    {"null", QJsonValue::Null, "0", "0", "$0"},
    {"true", true, "1", "1", "$1"},
    {"a list", QJsonArray(), "0.00", "", "$0.00"},
    {"a map", QJsonObject(), "0.00", "", "$0.00"},
    {"1e308", 1e308, DIGITS, DIGITS, '$' + GROUPED},
    {"-1e308", -1e308, '-' + DIGITS, '-' + DIGITS, "$-" + GROUPED},
    {"a text beyond any double", "1e400", "0.00", "", "$0.00"},
};

/// The value that the replies carry while it is defined.
QJsonValue spoiling{QJsonValue::Undefined};

/// Puts the value into the purses and the first token package of the user's details, and into the figures of
/// every fantasy player. The second package is a list, and the first has no week limit.
void spoil(Answer& answer)
{
    QJsonObject reply = QJsonDocument::fromJson(answer.body).object();
    if (spoiling.isUndefined() || reply.isEmpty())
        return;
    if (QJsonObject player = reply["player"].toObject(); player.contains("chips")) {
        player["chips"] = spoiling;
        player["chips_tokens"] = spoiling;
        reply["player"] = player;
    }
    if (QJsonArray packages = reply["tokens"].toArray(); packages.size() > 1) {
        QJsonObject first = packages[0].toObject();
        first["game_limit"] = spoiling;
        first.remove("week_limit");
        packages[0] = first;
        packages[1] = QJsonArray{first};
        reply["tokens"] = packages;
    }
    if (QJsonArray players = reply["players"].toArray(); players.at(0).toObject().contains("FPPG")) {
        for (qsizetype index = 0; index < players.size(); ++index) {
            QJsonObject player = players[index].toObject();
            player["FPPG"] = spoiling;
            player["OPRK"] = spoiling;
            players[index] = player;
        }
        reply["players"] = players;
    }
    answer.body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

class HostileValues : public pitboss::RoomDriver {
protected:
    HostileValues()
        : RoomDriver({.reshape = spoil})
    {
        arrangeRoom();
    }
    ~HostileValues() override { spoiling = QJsonValue::Undefined; }

    /// Nothing that the field draws lies outside it, however long its text.
    void expectInside(const QString& path)
    {
        const QQuickItem& field = clip(path);
        for (const QQuickItem* drawn : field.childItems())
            EXPECT_LE(drawn->property("contentWidth").toReal(), field.width()) << path.toStdString();
    }

    void look(const QString& name)
    {
        expectUsable(*this);
        shot("hostile-" + name);
    }
};

TEST_F(HostileValues, ShowNeitherNaNNorInfNorAFigureOutsideItsField)
{
    for (const Hostile& row : HOSTILE) {
        SCOPED_TRACE(row.name);
        const QString name = QString(row.name).replace(' ', '-');
        spoiling = row.value;
        restart();
        EXPECT_EQ(headerBalance(), row.balance);
        expectInside("chipsTxt");

        tap("buyChipsBtn");
        tap("PitbossChipsBtn");
        EXPECT_EQ(text("txtLimitG1"), "$ " + row.amount);
        EXPECT_EQ(text("txtLimitW1") + " | " + text("txtLimitG2") + " | " + text("txtLimitW2"),
                  "$ 0.00 | $ 0.00 | $ 0.00");
        expectInside("txtLimitG1");
        look("tokens-" + name);
        tap("BuyTokensDialog.CloseBtn");

        openOffice("btnTokenInventory");
        EXPECT_EQ(text("Balance"), row.amount);
        expectInside("Balance");
        look("inventory-" + name);

        startAtMainMenu();
        tap("FantasyBtn");
        tap("ContestLobbyBtn");
        tap("Row0.EnterBTN");
        EXPECT_EQ(text("DataContainer.Row0.FPPGText") + " | " + text("DataContainer.Row0.OPRKText"),
                  row.figure + " | " + row.figure);
        expectInside("DataContainer.Row0.FPPGText");
        look("lineup-" + name);
        tap("SortFPPGButton");
        tap("SortFPPGButton");
        expectUsable(*this);
        startAtMainMenu();
    }
}

} // namespace
