#pragma once

#include "horses/rules/Selection.h"
#include "platform/View.h"

namespace horses {

class Ticket;

/// A track's open races, and the card of one of them, on which ticks become bets for the ticket.
class RacesScreen : public View {
public:
    RacesScreen(Clip& holder, QObject* section);

    /// Starts with an empty ticket, on the first race that is open.
    void displayRaces(const HorsesTrack& track);
    /// Stops watching for races that start.
    void leave() { m_startCheck.stop(); }

private:
    void onI18N();
    void showDailyNotice();

    const HorsesRace& race() const { return m_track.races[m_race.value()]; }
    void goFilterRenderedRaces();
    void doSelectRace(std::optional<qsizetype> index);
    void selectBetType(const QString& name);
    void setKey(Key key);
    void showRaceTexts();
    void clearTicks();
    void fillRow(Clip& row, int index);
    void onRaceBetSelected();

    Ticket& m_ticket;
    HorsesTrack m_track;
    /// The open race's position among the track's.
    std::optional<qsizetype> m_race;
    Selection m_selection;
    Handle m_startCheck;
};

} // namespace horses
