#pragma once

#include <QStringList>

#include <array>
#include <vector>

namespace fantasy {

inline constexpr double DEFAULT_TOTAL_SALARY = 60000;

/// Whose games a request is about.
enum class Provider { Professional = 1, HighSchool = 2 };

/// One of the sport buttons, which are numbered by their place in `fantasySportsAndLeagues`.
struct LeagueEntry {
    enum Kind { Professional, HighSchool, Disabled };

    const char* sport;
    /// For a high-school entry, the id under which the leagues of its sport are asked for.
    const char* league;
    const char* labelKey;
    const char* label;
    Kind kind;
};

inline constexpr std::array<LeagueEntry, 13> fantasySportsAndLeagues{{
    {"FOOTBALL", "NFL", "app-league-nfl", "NFL", LeagueEntry::Professional},
    {"FOOTBALL", "CFB", "app-league-cfb", "CFB", LeagueEntry::Disabled},
    {"FOOTBALL", "1", "app-league-hsfb", "HSFB", LeagueEntry::HighSchool},
    {"BASKETBALL", "NBA", "app-league-nba", "NBA", LeagueEntry::Professional},
    {"BASKETBALL", "CBB", "app-league-cbb", "CBB", LeagueEntry::Disabled},
    {"BASKETBALL", "2", "app-league-hsbb", "HSBB", LeagueEntry::HighSchool},
    {"BASEBALL", "MLB", "app-league-mlb", "MLB", LeagueEntry::Professional},
    {"BASEBALL", "3", "app-league-hsb", "HSB", LeagueEntry::HighSchool},
    {"SOCCER", "SOCCER", "app-league-soc", "SOC", LeagueEntry::Disabled},
    {"HOCKEY", "NHL", "app-league-nhl", "NHL", LeagueEntry::Professional},
    {"GOLF", "PGA", "app-league-pga", "PGA", LeagueEntry::Disabled},
    {"RACING", "NASCAR", "app-league-nas", "NAS", LeagueEntry::Disabled},
    {"GAMING", "ESPT", "app-league-espt", "ESPT", LeagueEntry::Disabled},
}};

/// The `winners` of a contest in which the better half doubles its fee.
inline constexpr int FIFTY_FIFTY = 50;

struct PrizeStructure {
    const char* label;
    int winners;
};

inline constexpr std::array<PrizeStructure, 5> selectPrizesList{
    {{"Winner Takes All", 1}, {"Top 2", 2}, {"Top 3", 3}, {"Top 5", 5}, {"50/50", FIFTY_FIFTY}}};

struct Slot {
    QString position;
    /// What an empty slot asks for: "Player" or "Defense".
    QString kind;
};

/// The slots of a lineup. None for a sport that cannot be played.
std::vector<Slot> sportsTeams(const QString& sport);
/// The positions of those slots, each once.
QStringList sportsPositions(const QString& sport);

} // namespace fantasy
