#pragma once

#include "server/horses/Tracks.h"

#include <QStringList>

#include <optional>

namespace server {

enum class Pool {
    Win = 0,
    Place = 1,
    Show = 2,
    Exacta = 3,
    Trifecta = 4,
    Superfecta = 5,
    Quinella = 6,
    Bracket = 7
};

QString poolName(Pool pool);

struct Runner {
    int number;
    /// Shared by several runners in Japan, where it is the bracket.
    int post;
    QString name;
    QString jockey;
    QString trainer;
    int weight;
    /// Of winning. The chances of a field add up to 1.
    double chance;
};

/// Everything about a race follows from its track, its day and its number.
struct Race {
    const Track* track;
    /// The Eastern day on which its meeting begins.
    QDate day;
    int number;
    Instant start;

    Id id() const;
    /// When the result is known.
    Instant end() const { return start + 2min; }

    QString name() const;
    QString distance() const;
    QString sex() const;
    QString age() const;
    int purse() const;
    /// The straight pools first.
    std::vector<Pool> pools() const;
    /// By number, from 1.
    std::vector<Runner> field() const;
    /// The runners' numbers, the winner's first.
    std::vector<int> finish() const;
};

std::vector<Race> meeting(const Track& track, QDate day);
/// The earliest meeting with a race that has not started.
std::vector<Race> openMeeting(const Track& track, Instant now);
std::optional<Race> findRace(Id id);

} // namespace server
