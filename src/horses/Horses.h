#pragma once

#include "horses/rules/Records.h"
#include "platform/View.h"
#include "shell/sections/Sections.h"

namespace horses {

class RacesScreen;
class ResultsScreen;
class TracksScreen;

/// Horse racing, nested in a sports section. It holds the menu of origins and leads from one screen to the
/// next; each of the others is made when it is first shown.
class Horses : public HorsesSection {
public:
    Horses(ZiruContainer& parent, Clip& holder);

    void takeMeToTracks(const QString& origin) override;
    void takeMeToResults(const QString& origin) override;
    void GotoPreviousScreen() override;

protected:
    void init() override;
    void InitScreens() override;

private:
    void initMenu();
    TracksScreen* makeTracks();

    Lazy<TracksScreen> m_tracks;
    Lazy<RacesScreen> m_races;
    Lazy<ResultsScreen> m_results;
};

} // namespace horses
