#pragma once

#include "horses/rules/Records.h"
#include "platform/Clip.h"
#include "shell/Call.h"

namespace horses {

// What several screens of the section show or ask for alike.

/// The request for an origin's tracks: those of a day, or with an empty one those that have races to come.
Call tracksCall(Owner owner, const QString& origin, const QString& day);

/// "Race 3"
QString raceTitle(const RaceFacts& race);
/// Fills "TrackName" and "TrackType".
void showTrack(const Clip& screen, const HorsesTrack& track);
/// Fills "TrackDate" and the texts of a RaceHeading. Null empties them.
void showFacts(const Clip& screen, const RaceFacts* race, const QString& origin);
/// The captions that go with those two.
void labelFacts(const Clip& screen);

/// Fills the holder with a row of choices, of which that at `selected` is on. Each is named `prefix` and its
/// label, and places itself by its `position` and `count`.
void showChoices(Clip& holder, const QString& art, const QString& prefix, const QStringList& labels,
                 qsizetype selected, const std::function<void(int index)>& onChosen);

} // namespace horses
