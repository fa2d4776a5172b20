/*
 * Gives the sports tests a signed-up user and the longer runs of taps they share, built on
 * AppDriver. A ticket is opened, staked and then confirmed, and the confirmation compares the
 * header and the server's purse with the expected chips. The games can be changed for the next
 * request.
 */
#include "sports/Bettor.h"

#include "Utils/Amounts.h"

namespace sports {

Bettor::Bettor(Options options)
    : AppDriver(std::move(options))
{
    signUp();
    // Half-way between two kick-offs.
    jump(2min);
}

void Bettor::openNfl(const QString& kind)
{
    for (const QString& button :
         QStringList{"SportsBtn", kind, "SportsFBallBtn", "SubmitBtn", "League101", "SubmitBtn2"})
        tap(button);
}

void Bettor::choose(const QString& select, int item)
{
    tap(select + ".btnSelectButton");
    tap("Item" + QString::number(item));
}

void Bettor::submitSchoolFilter(const QString& within)
{
    choose(within + ".SelectState", 1);
    choose(within + ".SelectLeague", 1);
    tap(within + ".SubmitBTN");
}

void Bettor::stakeTicket(const QString& stake)
{
    proceed();
    enterAmount("ToRiskTxt", stake);
    proceed();
}

void Bettor::confirmAndExpect(double chips, Purse purse)
{
    tap("ConfirmBets.ContinueBtn2");
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(shown("BetConfirmation")) << texts().join('|').toStdString();
    EXPECT_EQ(headerBalance(), formatChips(chips));
    EXPECT_EQ(serverChips(purse), chips);
}

void Bettor::changeNextLines(const std::function<void(QJsonArray&)>& change)
{
    // Starts from a reply the server really gives, so the change touches only the games and the
    // rest stays as sent.
    QJsonObject reply = ask("GET", GAMES, {{"league", "101"}}).value().toObject();
    QJsonArray games = reply["games"].toArray();
    change(games);
    reply["games"] = games;
    peer().script(GAMES, Script::reply(reply));
}

} // namespace sports
