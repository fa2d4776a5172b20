#pragma once

#include "Utils/Json.h"

#include <array>

/// The replies of the three panel actions, which a Pitboss room reads too.
namespace panels {

/// An entry of `pending`.
struct PendingWager {
    QString id;
    QString placed;
    QString type;
    double risk = 0;
    double toWin = 0;
    QString title;
    /// HTML.
    QString description;

    static std::vector<PendingWager> listFrom(const Json& pending);
};

/// An entry of `history`. The plain list has a title and a description; the one asked with `ext` has the
/// rest.
struct HistoryEntry {
    struct Line {
        /// Empty for a line that is set apart.
        QString key;
        /// HTML.
        QString value;
    };

    QString id;
    QString type;
    QString extra;
    /// The number of teams of a multiple wager.
    qint64 bets = 0;
    double risk = 0;
    double toWin = 0;
    QString accepted;
    QString status;
    QString graded;
    QString gradedEST;
    double won = 0;
    double lost = 0;
    QString title;
    /// HTML.
    QString description;
    std::vector<Line> kv;

    static std::vector<HistoryEntry> listFrom(const Json& history);

    bool isReset() const { return type.toUpper() == "RESET"; }
    bool isCasino() const { return type.toUpper() == "CASINO"; }
    /// "2T FB 6 Teaser (2 teams)"
    QString typeText() const;
    /// "WIN", "LOSS"
    QString statusText() const;
};

inline constexpr int DAYS = 7;

/// Net results from Monday to Sunday, without their fractions.
struct WeekFigures {
    std::array<double, DAYS> days{};

    /// Reads {mon, ..., sun}.
    static WeekFigures fromJson(const Json& week);
    double total() const;
    WeekFigures& operator+=(const WeekFigures& other);
};

enum class Week { This, Last };

/// The `week` of a request.
QString weekField(Week week);

/// "$1,250", "-$250"
QString figureText(double value);

} // namespace panels
