#pragma once

#include "horses/rules/Records.h"
#include "platform/View.h"

namespace horses {

/// The tracks of an origin. Choosing one loads its races.
class TracksScreen : public View {
    Q_OBJECT

public:
    TracksScreen(Clip& holder, QObject* section);

    void goToTracks(const QString& origin);
    /// Drops the reply that the screen waits for.
    void leave() { m_request.stop(); }

signals:
    void scheduleLoaded(const horses::HorsesTrack& track);

private:
    void showTracks(const QList<HorsesTrack>& tracks);
    void loadRaces(const HorsesTrack& track);

    /// Of the tracks reply; it goes back with the request for a schedule.
    QString m_scheduleDate;
    Handle m_request;
};

} // namespace horses
