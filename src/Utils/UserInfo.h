#pragma once

#include "Utils/Json.h"

#include <chrono>
#include <optional>

enum class Purse { Chips = 1, Tournament = 2, Room = 3, Tokens = 4 };

/// Travels with sports wagers as `tmode`.
enum SectionMode { MODE_SPORTS = 0, MODE_TOURNAMENT = 1, MODE_BETAFRIEND = 2 };

/// The room that the user owns.
struct PitbossInfo {
    QString name;
    QString next;
    /// The owner is in his back office.
    bool manager = false;
};

/// The room that the user is playing in.
struct PitbossCasinoInfo {
    QString id;
    QString name;
    bool canPlaySports = false;
    bool canPlayCasino = false;
    bool canPlayHorses = false;
    bool canPlayParlays = false;
    bool canPlayTeasers = false;
    bool canPlayFutures = false;
    bool canPlayHighSchools = false;
    /// The largest risk of one sports or horse wager.
    double gameLimit = 0;
    double weekLimit = 0;
    /// When the room's week ends, on the uptime clock.
    std::chrono::milliseconds nextWeekTimerValue{};

    /// Takes the rights and the limits from the `player` part of a reply.
    void readRights(const Json& player);
};

/// A token package, which a room's owner assigns to a player.
struct ZiruTokenData {
    QString id;
    /// Tokens for one player for one week.
    qint64 amount = 0;
    QString name;
    QString description;
    /// 0 means no limit.
    double gameLimit = 0;
    double weekLimit = 0;

    static ZiruTokenData fromJson(const Json& package);
};

struct UserInfo {
    /// Empty while nobody is signed in.
    QString id;
    QString name;
    QString photo;
    /// Empty for an account without a social-network link.
    QString facebookId;
    double chips = 0;
    double chipsForTournament = 0;
    double chipsPitboss = 0;
    double chipsTokens = 0;
    std::optional<PitbossInfo> pitboss;
    std::optional<PitbossCasinoInfo> casino;
    SectionMode tMode = MODE_SPORTS;

    bool signedIn() const { return !id.isEmpty(); }
    void addChips(double amount) { chips += amount; }
    double& purse(Purse kind);
    /// The purse that a sports or horse wager draws on just now.
    Purse wagerPurse() const;
    /// Takes the identity and purses 1, 2 and 4 from the `player` part of a user-details reply.
    void readPlayer(const Json& player);
};
