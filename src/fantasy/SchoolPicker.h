#pragma once

#include "Utils/Json.h"
#include "Utils/SimpleSelect.h"

namespace fantasy {

/// The state and league selects of a high-school contest. Each list is loaded once.
class SchoolPicker : public QObject {
    Q_OBJECT

public:
    SchoolPicker(Clip& panel, QObject* owner);

    /// Shows the panel with the states in which that sport is played.
    void open(const QString& sport);
    void hide();

    /// The ids as the server sent them; empty while none is chosen.
    QString state() const { return m_stateSelect.selectedValue(); }
    QString league() const { return m_leagueSelect.selectedValue(); }
    QString leagueLabel() const { return m_leagueSelect.text(); }

signals:
    void leagueChanged();

private:
    struct Choice {
        QString value;
        QString label;
        /// Of a league.
        QString state;
    };

    static std::vector<Choice> choicesOf(const Json& list);
    void fillStatesForSport();
    void fillLeaguesForState();

    Clip& m_panel;
    SimpleSelect& m_stateSelect;
    SimpleSelect& m_leagueSelect;
    QString m_sport;
    std::optional<std::vector<Choice>> m_states;
    QHash<QString, std::vector<Choice>> m_leaguesBySport;
    Handle m_request;
};

} // namespace fantasy
