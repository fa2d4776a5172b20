#pragma once

#include <QStringList>

namespace sports {

inline const QString SPORT_UNKNOWN = "0";
inline const QString SPORT_FOOTBALL = "1";
inline const QString SPORT_BASKETBALL = "2";
inline const QString SPORT_BASKETBALL_BOYS = "3";
inline const QString SPORT_BASKETBALL_GIFLS = "4";
inline const QString SPORT_BASEBALL = "5";
inline const QString SPORT_SOFTBALL = "6";
inline const QString SPORT_HOCKEY = "7";
inline const QString SPORT_SOCCER = "8";
inline const QString SPORT_SOCCER_BOYS = "9";
inline const QString SPORT_SOCCER_GIRLS = "10";
inline const QString SPORT_OTHER = "11";
/// These two name the school groups, and are no sports of their own.
inline const QString SPORT_HS_SPORTS = "10001";
inline const QString SPORT_AM_SPORTS = "10002";

/// The school sports, in the order in which they are shown.
inline const QStringList KNOWN_SPORTS{SPORT_FOOTBALL,    SPORT_BASKETBALL_BOYS, SPORT_BASKETBALL_GIFLS,
                                      SPORT_BASEBALL,    SPORT_SOFTBALL,        SPORT_HOCKEY,
                                      SPORT_SOCCER_BOYS, SPORT_SOCCER_GIRLS};

/// The sport's English name, or the id itself.
QString getSportNameFromID(const QString& id);
/// The sport's id, whatever the name's case and blanks. Empty when there is none.
QString getSportByName(const QString& name);

/// A league whose lines are wanted, perhaps narrowed to one team.
struct LeagueSelection {
    QString SportID;
    /// Empty for a school sport whose league is still to be chosen.
    QString LeagueID;
    QString StateID;
    QString TeamID;
    /// The names to show, where they are known.
    QString League;
    QString Team;
    QString State;

    static LeagueSelection simple(const QString& sportId, const QString& leagueId);
    static LeagueSelection detailed(const QString& sportId, const QString& leagueId, const QString& name);
    LeagueSelection& fromTeam(const QString& id, const QString& name);
    LeagueSelection& fromState(const QString& id, const QString& name);
};

/// A school sport that joins professional leagues in a parlay.
struct SportSelection {
    QString SportID;
    /// High school rather than amateur.
    bool High = true;

    QString toString() const;
};

} // namespace sports
