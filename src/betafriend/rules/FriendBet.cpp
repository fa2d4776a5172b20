/*
 * Reads a bet from the server's record and works out what each side stands for. Both sides go
 * through readSide(), which builds the field names from a leader and a number, so '1' is the
 * bettor's side throughout and '2' the opponents'. Only a game-line bet gets its description split
 * into lines.
 */
#include "betafriend/rules/FriendBet.h"

#include "platform/Numbers.h"

namespace betafriend {
namespace {

BetSide readSide(const Json& record, const QString& leader, char number)
{
    BetSide side{.name = record[leader + "_name"].text(),
                 .photo = record[leader + "_photo"].text(),
                 .odds = record[QString("odd") + number].text(),
                 .terms = {record[QString("risk") + number].numberOr(0),
                           record[QString("to_win") + number].numberOr(0)}};
    for (const Json& name : record[QString("team") + number].list())
        side.names.append(name.text());
    return side;
}

Side sideNamed(const QString& code)
{
    // Any code but "team", an empty one included, gives Opponent.
    return code == sideCode(Team) ? Team : Opponent;
}

} // namespace

QString sideCode(Side side)
{
    return side == Team ? "team" : "opponent";
}

FriendBet FriendBet::fromJson(const Json& record)
{
    FriendBet bet{.eventId = record["event_id"].text(),
                  .personal = record["type"].text() == "personal",
                  .title = record["title"].text(),
                  .description = record["description"].text(),
                  .refName = record["ref_name"].text(),
                  .sides = {readSide(record, "bettor", '1'), readSide(record, "bettee", '2')},
                  .userSide = sideNamed(record["side"].text()),
                  .completeTime = record["complete_time"].text()};
    // An empty winner has to be caught here, because sideNamed() would make it a win for the
    // opponents.
    if (const QString winner = record["winner"].text(); !winner.isEmpty())
        bet.winner = sideNamed(winner);
    if (!bet.personal)
        bet.assignLines(record["wside"].text() == "HOME");
    return bet;
}

void FriendBet::assignLines(bool bettorIsHome)
{
    // "Otters -3 vs Bears +3" gives an away bettor "Bears +3" after the swap. Without " vs " the
    // whole text stays on the bettor's side and the other line is empty.
    const QStringList parts = description.split(" vs ");
    sides[Team].line = parts.value(0);
    sides[Opponent].line = parts.value(1);
    if (!bettorIsHome && parts.size() > 1)
        std::swap(sides[Team].line, sides[Opponent].line);
}

Terms FriendBet::sideBetTerms(Side side, double amount) const
{
    return termsFor(toNumber(sides[side].odds), amount);
}

} // namespace betafriend
