/*
 * Lists the tracks of an origin and, on a click, fetches the races of the chosen one. The track
 * then leaves through scheduleLoaded() with its races filled in; showing them is up to whoever
 * listens. Both requests are tied to m_request, the handle that leave() stops.
 */
#include "horses/TracksScreen.h"

#include "Utils/Buttons.h"
#include "Utils/RowList.h"
#include "horses/RaceParts.h"
#include "shell/Phrases.h"
#include "shell/Wording.h"
#include "shell/ZiruMain.h"

namespace horses {

TracksScreen::TracksScreen(Clip& holder, QObject* section)
    : View("horses/Tracks", holder, section)
{
    initializeI18N(this, [this] { txt(text("txtTrackList"), "app-horses-tracks", "Tracks List"); });
}

void TracksScreen::goToTracks(const QString& origin)
{
    clip().setProperty("origin", origin);
    showTracks({});
    tracksCall(this, origin, "").latest(m_request).send([this, origin](const Reply& reply) {
        // Stored before the rows appear, because a click on one sends this date with its request.
        m_scheduleDate = reply["date"].text();
        showTracks(HorsesTrack::listOf(reply["tracks"], origin));
    });
}

void TracksScreen::showTracks(const QList<HorsesTrack>& tracks)
{
    // The list is captured by value, as the reply it came from does not outlive its handler.
    const auto fill = [this, tracks](Clip& row, int index) {
        const HorsesTrack& track = tracks[index];
        showText(row, "txtText", track.name);
        showText(row, "TrackType", track.type);
        attachSound(row);
        row.onClick(this, [this, track] { loadRaces(track); });
    };
    child<RowList>("DataContainer").setRows(this, tracks.size(), "horses/HorsesTrackLine", fill);
}

void TracksScreen::loadRaces(const HorsesTrack& track)
{
    Call(this, CasinoRemoteService::HORSES_SCHEDULE,
         {{"origin", track.origin},
          {"track", track.code},
          {"date", m_scheduleDate},
          {"into", getMain().locale()}})
        .loading(t("app-horses-message-loading-races", "Loading Races"))
        .latest(m_request)
        .send([this, track](const Reply& reply) {
            // The captured track is const inside this lambda, so the races go into a copy.
            HorsesTrack loaded = track;
            loaded.races = readAll<HorsesRace>(reply["races"]);
            emit scheduleLoaded(loaded);
        });
}

} // namespace horses
