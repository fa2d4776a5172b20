#pragma once

#include "Utils/Json.h"
#include "sports/lines/rules/ZiruLineBet.h"

#include <QObject>

class Clip;

namespace sports {

class TileCheck;

/// The screen on which a straight wager or a parlay begins: sports to tick, and soccer and the schools to
/// open.
class SportChoice : public QObject {
    Q_OBJECT

public:
    SportChoice(Clip& page, const Json& config, QObject* owner);

    /// Unticks everything, and offers the schools in the form that the kind takes.
    void prepare(BetKind kind, bool props);

signals:
    /// The ids of the ticked sports and school groups.
    void submitted(const QStringList& entries);
    void soccerChosen();
    void schoolChosen(bool highSchool);

private:
    QStringList tickedEntries() const;
    void fillTexts();

    Clip& m_page;
    std::vector<std::pair<QString, TileCheck*>> m_checks;
};

} // namespace sports
