/*
 * Reads the players of a server reply into records and writes one out as a line of text. getVector
 * runs each element through the constructor and keeps the reply's order; toString serves its log
 * message when a guid repeats.
 */
#include "fantasy/rules/FantasyPlayer.h"

#include "Utils/Log.h"
#include "platform/Numbers.h"

#include <QHash>

namespace fantasy {

FantasyPlayer::FantasyPlayer(const Json& source)
    : guid(source["guid"].text())
    , name(source["name"].text())
    , position(source["position"].text())
    , game(source["game"].text())
    , FPPG(source["FPPG"].number())
    , OPRK(source["OPRK"].number())
    , salary(source["salary"].numberOr(0))
{
}

std::vector<FantasyPlayer> FantasyPlayer::getVector(const Json& list)
{
    std::vector<FantasyPlayer> players;
    // Holds indexes and not pointers, since push_back may move the players. Two elements with an
    // empty guid count as duplicates as well.
    QHash<QString, size_t> places;
    for (const Json& element : list.list()) {
        FantasyPlayer player(element);
        if (const auto kept = places.constFind(player.guid); kept != places.cend()) {
            Utils::debugError("Same GUID!", player.guid, element, players[*kept].toString());
            continue;
        }
        places.insert(player.guid, players.size());
        players.push_back(std::move(player));
    }
    return players;
}

QString FantasyPlayer::toString() const
{
    return QString("[FantasyPlayer guid=%1 name=%2 position=%3 game=%4 FPPG=%5 OPRK=%6 salary=%7]")
        .arg(guid, name, position, game, numberText(FPPG), numberText(OPRK), numberText(salary));
}

} // namespace fantasy
