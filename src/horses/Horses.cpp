/*
 * Leads through the horse racing section, from a menu of origins to tracks and on to races, or
 * straight to results. Moving forward shows a screen first and then tells its view what to load or
 * display. The views are built on first use, and the tracks view reports a chosen track's schedule
 * by a signal that opens the races. Going back lets the current view leave before the section
 * changes screens.
 */
#include "horses/Horses.h"

#include "Utils/Buttons.h"
#include "horses/RacesScreen.h"
#include "horses/ResultsScreen.h"
#include "horses/TracksScreen.h"
#include "shell/Phrases.h"
#include "shell/Wording.h"

namespace horses {

using enum Wording::Case;

Horses::Horses(ZiruContainer& parent, Clip& holder)
    : HorsesSection(parent, holder)
    , m_tracks([this] { return makeTracks(); })
    , m_races([this] { return new RacesScreen(screen("Races"), this); })
    , m_results([this] { return new ResultsScreen(screen("Results"), this); })
{
    parent.DisablePrevButton();
}

void Horses::init()
{
    HorsesSection::init();
    rootClip().setObjectName("HorsesContainer");
    InitScreens();
}

void Horses::InitScreens()
{
    HorsesSection::InitScreens();
    // These names are the keys for screen(), GotoScreen() and currentScreen(), so they have to
    // agree with the texts used there. The menu is filled afterwards because it needs its screen.
    for (const char* name : {"Menu", "Tracks", "Races", "Results"})
        addScreen(name);
    initMenu();
}

void Horses::initMenu()
{
    Clip& menu = screen("Menu").add("horses/Menu");
    // The order matches the menu's rows: row 2 is "uk", which the label below calls UK&HK. The
    // handlers copy the origin, since this list ends with the function.
    const QStringList origins{"us", "uk", "jp"};
    for (int row = 1; row <= origins.size(); ++row) {
        const QString& origin = origins[row - 1];
        onButton(
            menu.child(QString("Horses%1Btn").arg(row)), this, [this, origin] { takeMeToTracks(origin); },
            "horses/HorseRacingSound");
        onButton(menu.child(QString("Results%1Btn").arg(row)), this,
                 [this, origin] { takeMeToResults(origin); });
    }
    initializeI18N(this, [&menu] {
        for (const char* button : {"txtTitle", "Horses1Btn", "Horses2Btn", "Horses3Btn"})
            applyWording(menu, {{button, "app-horses-label", "Horses", Upper}});
        for (const char* button : {"Results1Btn", "Results2Btn", "Results3Btn"})
            applyWording(menu, {{button, "app-horses-results", "HORSE RACING RESULTS", Upper}});
        applyWording(menu, {{"Horses1Label", "app-horses-usa", "USA", Upper},
                            {"Horses2Label", "app-horses-ukhk", "UK&HK", Upper},
                            {"Horses3Label", "app-horses-japan", "JAPAN", Upper}});
    });
}

TracksScreen* Horses::makeTracks()
{
    auto* tracks = new TracksScreen(screen("Tracks"), this);
    // Connecting while the view is being made means that this is done once, before the view is
    // asked for any track.
    on(tracks, &TracksScreen::scheduleLoaded, this, [this](const HorsesTrack& track) {
        GotoScreen("Races");
        m_races->displayRaces(track);
    });
    return tracks;
}

void Horses::takeMeToTracks(const QString& origin)
{
    GotoScreen("Tracks");
    // The first use of m_tracks builds the view, on the screen that was just opened.
    m_tracks->goToTracks(origin);
}

void Horses::takeMeToResults(const QString& origin)
{
    GotoScreen("Results");
    m_results->goToResults(origin);
}

void Horses::GotoPreviousScreen()
{
    // Only the view on display is touched, so going back does not build one that was never opened.
    // The menu has nothing to leave.
    if (currentScreen() == "Tracks")
        m_tracks->leave();
    else if (currentScreen() == "Races")
        m_races->leave();
    else if (currentScreen() == "Results")
        m_results->leave();
    HorsesSection::GotoPreviousScreen();
}

} // namespace horses
