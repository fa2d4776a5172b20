#pragma once

#include "horses/rules/Records.h"
#include "platform/View.h"

class SimpleCalendarControl;
class SimpleSelect;

namespace horses {

/// Results by day, track and race. Whatever a choice makes stale is cleared before its request goes out.
class ResultsScreen : public View {
public:
    ResultsScreen(Clip& holder, QObject* section);

    /// Starts afresh from today.
    void goToResults(const QString& origin);
    /// Drops the reply that the screen waits for.
    void leave() { m_request.stop(); }

private:
    void onI18N();
    void showTitle();
    QString dayField() const;
    void goSelectedResultsDate();
    void showTracks(const QList<HorsesTrack>& tracks);
    void loadSelectedTrackAndDateResults();
    void displayResults(const QList<RaceResult>& races);
    void showHorseRaceResults(const RaceResult* race);

    SimpleCalendarControl& m_calendar;
    SimpleSelect& m_trackSelect;
    QString m_origin;
    QList<HorsesTrack> m_tracks;
    Handle m_request;
};

} // namespace horses
