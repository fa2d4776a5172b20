/*
 * Holds the slots of each sport's lineup; their order sets the slot index within a team, and a
 * repeated position means several slots.
 */
#include "fantasy/rules/Tables.h"

#include <QHash>

namespace fantasy {
namespace {

QStringList slotPositions(const QString& sport)
{
    static const QHash<QString, QStringList> bySport{
        {"FOOTBALL", {"QB", "RB", "RB", "WR", "WR", "WR", "TE", "K", "D"}},
        {"BASKETBALL", {"PG", "PG", "SG", "SG", "SF", "SF", "PF", "PF", "C"}},
        {"BASEBALL", {"P", "P", "C", "1B", "2B", "3B", "SS", "OF", "OF", "OF"}},
        {"HOCKEY", {"LW", "LW", "RW", "RW", "C", "C", "D", "D", "G"}},
    };
    // A sport outside the table gets an empty list, so both functions below return nothing for it.
    return bySport.value(sport);
}

} // namespace

std::vector<Slot> sportsTeams(const QString& sport)
{
    std::vector<Slot> lineup;
    // Hockey has a D too, so the sport is checked along with the position.
    for (const QString& position : slotPositions(sport))
        lineup.push_back({position, sport == "FOOTBALL" && position == "D" ? "Defense" : "Player"});
    return lineup;
}

QStringList sportsPositions(const QString& sport)
{
    QStringList positions = slotPositions(sport);
    positions.removeDuplicates();
    return positions;
}

} // namespace fantasy
