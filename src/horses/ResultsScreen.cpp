/*
 * Shows the results of one race at a time, reached through a chain of choices: day, track, race
 * number. A new day clears the screen and asks for that day's tracks; their arrival loads the
 * results of the selected track, and these in turn show its first race. A change at one step
 * redraws what lies below it. Both requests are tied to m_request, the handle that leave() stops.
 */
#include "horses/ResultsScreen.h"

#include "Utils/Buttons.h"
#include "Utils/RowList.h"
#include "Utils/SimpleCalendarControl.h"
#include "Utils/SimpleSelect.h"
#include "horses/RaceParts.h"
#include "platform/Clock.h"
#include "shell/Phrases.h"
#include "shell/Wording.h"
#include "shell/ZiruMain.h"

namespace horses {
namespace {

using enum Wording::Case;

void fillPlace(Clip& row, const RaceResult::Place& place)
{
    // A place without a number keeps its entry in the list, but its row is hidden.
    row.setVisible(!place.number.isEmpty());
    row.child("HNumber").setProperty("number", place.number);
    showText(row, "Horse", place.horse);
    showText(row, "Jockey", place.jockey);
    showText(row, "Win", place.win);
    showText(row, "Place", place.place);
    showText(row, "Show", place.show);
}

void fillExotic(Clip& row, const RaceResult::Exotic& exotic)
{
    showText(row, "BetType", exotic.type);
    showText(row, "BetResults", exotic.horses);
    showText(row, "BetPayout", exotic.paid);
}

} // namespace

ResultsScreen::ResultsScreen(Clip& holder, QObject* section)
    : View("horses/Results", holder, section)
    , m_calendar(child<SimpleCalendarControl>("CalendarUI.Calendar"))
    , m_trackSelect(child<SimpleSelect>("TrackSelect"))
{
    // The button toggles the calendar, and goSelectedResultsDate() hides it again once a day is
    // picked.
    onButton(child("CalBTN"), this, [&popUp = child("CalendarUI")] { popUp.setVisible(!popUp.isVisible()); });
    on(&m_calendar, &SimpleCalendarControl::change, this, [this] { goSelectedResultsDate(); });
    on(&m_trackSelect, &SimpleSelect::change, this, [this] { loadSelectedTrackAndDateResults(); });
    initializeI18N(this, [this] { onI18N(); });
}

void ResultsScreen::onI18N()
{
    showTitle();
    labelFacts(clip());
    applyWording(clip(), {{"txtExoticResults", "app-horses-label-exotic", "Exotic Results"},
                          {"txtLabelType", "app-horses-label-type", "Bet Type"},
                          {"txtLabelResults", "app-horses-label-results", "Results"},
                          {"txtLabelPayout", "app-horses-label-payout", "Payout"},
                          {"txtLabelHorse", "app-horses-label-horse", "Horse"},
                          {"txtLabelJockey", "app-horses-label-jockey", "Jockey"},
                          {"txtLabelWin", "app-horses-label-win", "Win"},
                          {"txtLabelPlace", "app-horses-label-place", "Place"},
                          {"txtLabelShow", "app-horses-label-show", "Show"},
                          {"txtLabelAlso", "app-horses-label-also", "Also Run", AsIs, "%1:"},
                          {"txtLabelPurse", "app-horses-label-purse", "Purse", Upper, "%1:"},
                          {"txtLabelRaces", "app-horses-label-races", "Races"}});
    // Built from four phrases that are translated separately; the fallback texts give
    // "Win/Place/Show Results". Passing all four to one arg() call fills the places in a single
    // pass, so a percent sign in a translation is not taken for a placeholder.
    showText(clip(), "txtResultsSectionLabel",
             QString("%1/%2/%3 %4")
                 .arg(t("app-horses-label-win", "Win"), t("app-horses-label-place", "Place"),
                      t("app-horses-label-show", "Show"), t("app-horses-label-results", "Results")));
}

void ResultsScreen::showTitle()
{
    // The text holds both a phrase and the day, so it is written anew when either the language or
    // the day changes.
    showText(clip(), "Results",
             t("app-horses-results-for", "Results for") + ' ' +
                 m_calendar.selectedDate().toString("M/d/yyyy"));
}

QString ResultsScreen::dayField() const
{
    // Without zero padding: 5 March 2024 gives "2024-3-5". Both requests send the day in this
    // form.
    return m_calendar.selectedDate().toString("yyyy-M-d");
}

void ResultsScreen::goToResults(const QString& origin)
{
    // Set first, because the requests made here and after later choices read it.
    m_origin = origin;
    m_calendar.setSelectedDate(currentTime().date());
    goSelectedResultsDate();
}

void ResultsScreen::goSelectedResultsDate()
{
    child("CalendarUI").setVisible(false);
    showTitle();
    showTracks({});
    tracksCall(this, m_origin, dayField()).latest(m_request).send([this](const Reply& reply) {
        // showTracks() blanks the Empty text, so the message for a day without tracks has to be
        // written after it.
        showTracks(HorsesTrack::listOf(reply["tracks"], m_origin));
        if (m_tracks.isEmpty())
            showText(clip(), "DataContainer.Empty",
                     t("app-horses-no-results", "There are no results for this day."));
        else
            loadSelectedTrackAndDateResults();
    });
}

// Takes an empty list to reset the screen and the reply's list to fill it. Either way the facts,
// the message and the race are blanked; loading the results of the selected track is left to the
// caller.
void ResultsScreen::showTracks(const QList<HorsesTrack>& tracks)
{
    m_tracks = tracks;
    QList<SelectItem> items;
    for (const HorsesTrack& track : tracks)
        items += SelectItem{track.name, track.code};
    m_trackSelect.setItems(items);
    m_trackSelect.setSelectedIndex(0);
    // A day without tracks has nothing to choose and no race to show.
    m_trackSelect.setVisible(!tracks.isEmpty());
    child("TrackCard").setVisible(!tracks.isEmpty());
    showTrack(clip(), {});
    showText(clip(), "DataContainer.Empty", {});
    displayResults({});
}

void ResultsScreen::loadSelectedTrackAndDateResults()
{
    // value() gives an empty track instead of failing when the index is -1 or the list is empty.
    const HorsesTrack track = m_tracks.value(m_trackSelect.selectedIndex());
    showTrack(clip(), track);
    displayResults({});
    Call(this, CasinoRemoteService::HORSES_RESULTS,
         {{"origin", m_origin}, {"track", track.code}, {"date", dayField()}, {"into", getMain().locale()}})
        .loading(t("app-horses-message-loading-results", "Loading Results"))
        .latest(m_request)
        // So that picking the same track again is a change.
        .onFailure([this] { m_trackSelect.setSelectedIndex(-1); })
        .send([this](const Reply& reply) { displayResults(readAll<RaceResult>(reply["races"])); });
}

void ResultsScreen::displayResults(const QList<RaceResult>& races)
{
    QStringList numbers;
    for (const RaceResult& race : races)
        numbers += race.number;
    // The closure holds its own copy of the list, so the address it passes on is valid during the
    // call, however late a number is pressed.
    showChoices(child("RaceContainer"), "horses/RaceNumberButton", "Race", numbers, 0,
                [this, races](int index) { showHorseRaceResults(&races[index]); });
    showHorseRaceResults(races.isEmpty() ? nullptr : &races.first());
}

// Null means that there is no race to show: an empty RaceResult then takes its place, which blanks
// the texts and leaves both lists without rows.
void ResultsScreen::showHorseRaceResults(const RaceResult* race)
{
    const RaceResult result = race ? *race : RaceResult();
    showFacts(clip(), race, m_origin);
    showText(clip(), "Purse", result.purse);
    showText(clip(), "HorseAlso", result.alsoRan);
    // The row callbacks capture the copy, since the pointer is only good during this call.
    child<RowList>("DataContainer")
        .setRows(this, result.places.size(), "horses/HorsesResultsLineMain",
                 [result](Clip& row, int index) { fillPlace(row, result.places[index]); });
    child<RowList>("EDataContainer")
        .setRows(this, result.types.size(), "horses/HorsesResultsLine",
                 [result](Clip& row, int index) { fillExotic(row, result.types[index]); });
}

} // namespace horses
