#pragma once

#include "horses/rules/BetTypes.h"
#include "horses/rules/Combinations.h"
#include "horses/rules/Records.h"

namespace horses {

/// One wager: a selection, the combinations that it stands for, and a stake on each of them.
class HorseBet {
public:
    /// `type` is "Win", "Place", "Show" or the name of an exotic.
    HorseBet(QString type, Key key, HorsesTrack track, HorsesRace race);

    /// "3|Name" for a single horse; otherwise columns joined by "|", each of values joined by ",".
    void setSelection(const QString& selection);
    void setValue(double amount) { m_amount = amount; }

    const HorsesTrack& track() const { return m_track; }
    const HorsesRace& race() const { return m_race; }
    const QString& selection() const { return m_selection; }
    bool isExotic() const;
    /// None for a single horse.
    const Combos& combos() const { return m_combos; }
    qsizetype bets() const { return isExotic() ? m_combos.size() : 1; }
    /// The stake of one combination.
    double amount() const { return m_amount; }
    double risk() const { return m_amount * double(bets()); }

    /// "Trifecta BOX WITH KEY"
    QString getBetType() const;
    /// "1st [1] - 2nd [2, 3, 4]"
    QString getSelectionValue() const;
    /// "3-5|3-7|5-3"
    QString getCombosForDatabase(QChar inner = '-', QChar outer = '|') const;
    /// The fields of the request that places it.
    QJsonObject form() const;

private:
    QList<QStringList> columns() const;
    Combos calculateCombos() const;
    QString keyText() const;

    QString m_type;
    Key m_key;
    HorsesTrack m_track;
    HorsesRace m_race;
    QString m_selection;
    Combos m_combos;
    double m_amount = 0;
};

} // namespace horses
