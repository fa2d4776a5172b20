/*
 * Keeps a lineup as an array of optional slots, in which a filled entry's pindex equals its place
 * in the array. The constructor reads a team from JSON, accept fills a gap, and reprice renews the
 * figures of those already picked. Completeness, salary, points and the JSON text go through
 * filled, which looks just at the slots that the sport's lineup has.
 */
#include "fantasy/rules/FantasyTeam.h"

#include <cmath>
#include <numeric>

namespace fantasy {
namespace {

// Copies the picked players in slot order and passes over empty slots, so the result is shorter
// than the lineup while a slot is open. at() throws for a lineup longer than the array.
std::vector<FantasyTeamPlayer> filled(const FantasyTeam& team, const FantasyTeam::Slots& lineup)
{
    std::vector<FantasyTeamPlayer> players;
    for (size_t slot = 0; slot < lineup.size(); ++slot) {
        if (const auto& player = team.fantasyPlayers.at(slot))
            players.push_back(*player);
    }
    return players;
}

double sumOf(const std::vector<FantasyTeamPlayer>& players, double FantasyTeamPlayer::*field)
{
    return std::transform_reduce(players.begin(), players.end(), 0.0, std::plus(), std::mem_fn(field));
}

} // namespace

FantasyTeam::FantasyTeam(const Json& list)
{
    for (const Json& element : list.list()) {
        const qint64 slot = element["pindex"].integer();
        // An index outside the array is dropped before it is used to write. When two elements name
        // the same slot, the later one wins.
        if (slot < 0 || slot >= std::ssize(fantasyPlayers))
            continue;
        fantasyPlayers[slot] = {.pindex = int(slot),
                                .guid = element["guid"].text(),
                                .name = element["name"].text(),
                                .position = element["position"].text(),
                                .fppg = element["fppg"].numberOr(0),
                                .salary = element["salary"].numberOr(0),
                                .points = element["points"].numberOr(0)};
    }
}

const FantasyTeamPlayer* FantasyTeam::getPlayer(const QString& guid) const
{
    const auto found = std::ranges::find_if(
        fantasyPlayers, [&](const auto& player) { return player && player->guid == guid; });
    return found == fantasyPlayers.end() ? nullptr : &**found;
}

bool FantasyTeam::accept(const FantasyPlayer& player, const Slots& lineup)
{
    for (int slot = 0; slot < std::ssize(lineup); ++slot) {
        if (lineup[slot].position == player.position && !fantasyPlayers.at(slot)) {
            // points stays at 0, and FPPG may be NaN, which toJsonText allows for.
            fantasyPlayers[slot] = {slot,        player.guid,  player.name, player.position,
                                    player.FPPG, player.salary};
            return true;
        }
    }
    return false;
}

void FantasyTeam::reprice(const std::vector<FantasyPlayer>& players)
{
    for (const FantasyPlayer& player : players) {
        if (const FantasyTeamPlayer* picked = getPlayer(player.guid)) {
            // getPlayer hands out a const pointer, so the write goes back through the array by
            // pindex; this relies on pindex matching the slot.
            fantasyPlayers[picked->pindex]->salary = player.salary;
            fantasyPlayers[picked->pindex]->fppg = player.FPPG;
        }
    }
}

bool FantasyTeam::isComplete(const Slots& lineup) const
{
    return !lineup.empty() && filled(*this, lineup).size() == lineup.size();
}

double FantasyTeam::remainingSalary(const Slots& lineup) const
{
    // Players at 9000 and 7500 take 16500 from 60000 and leave 43500.
    return DEFAULT_TOTAL_SALARY - sumOf(filled(*this, lineup), &FantasyTeamPlayer::salary);
}

double FantasyTeam::totalPoints(const Slots& lineup) const
{
    return sumOf(filled(*this, lineup), &FantasyTeamPlayer::points);
}

QString FantasyTeam::toJsonText(const Slots& lineup) const
{
    QJsonArray team;
    for (const FantasyTeamPlayer& player : filled(*this, lineup)) {
        // The server reads numbers here, and JSON writes NaN as null.
        const double fppg = std::isnan(player.fppg) ? 0 : player.fppg;
        team += QJsonObject{{"pindex", player.pindex},     {"guid", player.guid},     {"name", player.name},
                            {"position", player.position}, {"salary", player.salary}, {"fppg", fppg}};
    }
    return Json(QJsonValue(team)).stringify();
}

} // namespace fantasy
