/*
 * Copies the fields of a server reply into plain structs, and tells which chip balance a wager
 * draws on.
 */
#include "Utils/UserInfo.h"

void PitbossCasinoInfo::readRights(const Json& player)
{
    canPlaySports = player["can_sports"].truthy();
    canPlayCasino = player["can_casino"].truthy();
    canPlayHorses = player["can_horses"].truthy();
    canPlayParlays = player["can_parlays"].truthy();
    canPlayTeasers = player["can_teasers"].truthy();
    canPlayFutures = player["can_futures"].truthy();
    canPlayHighSchools = player["can_hs"].truthy();
    gameLimit = player["game_limit"].number();
    weekLimit = player["week_limit"].number();
}

ZiruTokenData ZiruTokenData::fromJson(const Json& package)
{
    // A negative amount becomes 0, so -5 is read as 0; the two limits are taken as they come.
    return {.id = package["id"].text(),
            .amount = std::max<qint64>(package["amount"].integer(), 0),
            .name = package["name"].text(),
            .description = package["description"].text(),
            .gameLimit = package["game_limit"].number(),
            .weekLimit = package["week_limit"].number()};
}

// Returns a reference, so the caller can change the balance in place. Chips leaves the switch and
// shares the last return, which therefore also catches a value outside the enum.
double& UserInfo::purse(Purse kind)
{
    switch (kind) {
    case Purse::Tournament: return chipsForTournament;
    case Purse::Room: return chipsPitboss;
    case Purse::Tokens: return chipsTokens;
    case Purse::Chips: break;
    }
    return chips;
}

Purse UserInfo::wagerPurse() const
{
    // The tournament comes before the room: in tournament mode the result is Tournament even while
    // `casino` is set.
    if (tMode == MODE_TOURNAMENT)
        return Purse::Tournament;
    return casino ? Purse::Room : Purse::Chips;
}

void UserInfo::readPlayer(const Json& player)
{
    id = player["id"].text();
    name = player["name"].text();
    photo = player["photo"].text();
    facebookId = player["facebook"]["id"].text();
    // The room's balance, chipsPitboss, is not read here and keeps its value.
    chips = player["chips"].number();
    chipsForTournament = player["chips_tournament"].number();
    chipsTokens = player["chips_tokens"].number();
}
