#pragma once

#include "pitboss/rules/Players.h"

namespace pitboss {

/// The keys of a week's figures, and of the kinds of action.
inline const QStringList DAYS{"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
inline const QStringList ACTION_KINDS{"Straight", "Parlay", "Teaser", "Reverse", "Horses", "Casino"};

/// One line of a report. Its amounts keep their fractions, so that a total is cut only when it is shown.
struct Figures {
    QString userId;
    QString name;
    QString photo;
    std::vector<double> amounts;

    /// `user` names the player, and `amounts` holds a value under each of the keys.
    static Figures fromJson(const Json& user, const Json& amounts, const QStringList& keys);
    double total() const;
};

/// From the `people` of the two reports.
std::vector<Figures> dailyFigures(const Json& people);
std::vector<Figures> actionFigures(const Json& people);
Figures columnTotals(const std::vector<Figures>& lines);

/// How a chosen period goes back to the server: as a number, or empty when it is none.
QString weekField(const QString& periodValue);

/// The packages in use during one period.
struct Inventory {
    static constexpr int PACKAGES = 4;

    std::array<qint64, PACKAGES> players{};
    /// In tokens.
    double cost = 0;

    /// `inventory` holds every period. A period value that reads as 0, or as no number, is the current one.
    static Inventory of(const Json& inventory, const QString& periodValue, const Packages& packages);
};

/// `filter` is "all", a line ("ps", "ou", "ml") or a word of the wager's type.
bool filterAdmits(const QString& filter, const QString& type, const QString& line);

} // namespace pitboss
