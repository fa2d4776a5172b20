/*
 * Gathers what the racing screens share: the request for tracks, the texts for a track and a race,
 * and rows of exclusive choices. The text functions write into named fields of the screen they are
 * given and keep nothing themselves. The choices report an index, so the caller has to keep the
 * list that its labels came from.
 */
#include "horses/RaceParts.h"

#include "Utils/Buttons.h"
#include "Utils/SimpleClipButton.h"
#include "shell/Phrases.h"
#include "shell/Wording.h"
#include "shell/ZiruMain.h"

namespace horses {

Call tracksCall(Owner owner, const QString& origin, const QString& day)
{
    // The locale goes along as "into", read when the call is made.
    return Call(std::move(owner), CasinoRemoteService::HORSES_TRACKS,
                {{"origin", origin}, {"date", day}, {"into", getMain().locale()}})
        .loading(t("app-horses-message-loading-tracks", "Loading Tracks"));
}

QString raceTitle(const RaceFacts& race)
{
    return t("app-horses-race", "Race") + ' ' + race.number;
}

void showTrack(const Clip& screen, const HorsesTrack& track)
{
    showText(screen, "TrackName", track.name);
    showText(screen, "TrackType", track.type);
}

void showFacts(const Clip& screen, const RaceFacts* race, const QString& origin)
{
    // Without a race, default facts stand in, so the fields are overwritten and nothing of the
    // previous race remains.
    const RaceFacts facts = race ? *race : RaceFacts();
    showText(screen, "TrackDate", facts.date);
    // The title is skipped for a missing race, since raceTitle() would still write the word
    // "Race".
    showText(screen, "RaceNumber", race ? raceTitle(facts) : QString());
    // The name is left empty for "us" and, further down, the sex for "jp", whatever the facts
    // contain.
    showText(screen, "RaceName", origin == "us" ? QString() : facts.name);
    showText(screen, "RaceTime", facts.estTime);
    showText(screen, "RaceSex", origin == "jp" ? QString() : facts.sex);
    showText(screen, "RaceAge", facts.age);
    showText(screen, "RaceLength", facts.length);
}

void labelFacts(const Clip& screen)
{
    applyWording(screen, {{"txtLabelTime", "app-horses-label-time", "Post Time", Wording::AsIs, "%1:"},
                          {"txtLabelDistance", "app-horses-label-distance", "Distance"},
                          {"txtLabelSurface", "app-horses-label-surface", "Surface"}});
}

void showChoices(Clip& holder, const QString& art, const QString& prefix, const QStringList& labels,
                 qsizetype selected, const std::function<void(int)>& onChosen)
{
    // The row is rebuilt from scratch, so calling this again replaces the old choices instead of
    // adding to them.
    holder.removeChildren();
    SimpleClipButton::Group group;
    for (int index = 0; index < labels.size(); ++index) {
        auto& button = holder.add<SimpleClipButton>(art, {{"position", index}, {"count", labels.size()}});
        button.setObjectName(prefix + labels[index]);
        button.setText(labels[index]);
        // A selected index of -1, as from a failed indexOf(), leaves all choices off.
        button.setSelected(index == selected);
        attachSound(button);
        // The handler has its own copy of onChosen and belongs to the button, so it does not
        // depend on the caller's function object staying alive.
        button.onClick(&button, [onChosen, index] { onChosen(index); });
        group += &button;
    }
    // Grouped only once all the buttons exist, with their starting selection already set.
    SimpleClipButton::formGroup(group);
}

} // namespace horses
