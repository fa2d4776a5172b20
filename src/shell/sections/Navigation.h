#pragma once

#include "shell/sections/BackButton.h"
#include "shell/sections/Sections.h"

/// Which section is open, if any: the way from the main menu into one and back.
class Navigation : public QObject {
public:
    Navigation(Clip& mainScreen, const SectionMakers& makers);

    /// Each of these closes the open section first, without asking, and returns the new one for steering:
    /// null only in a program that was given no maker for it.
    SportsSection* openSports(SectionMode mode);
    BetAFriendSection* openBetAFriend();
    FantasySection* openFantasy();
    CasinoSection* openCasino();
    PitbossSection* openPitboss();

    /// Null at the main menu.
    ZiruContainer* section() const { return m_section; }
    /// Null unless the casino is the open section.
    CasinoSection* casino() const;

    void enableMainScreen(bool force);
    /// Closes the open section.
    void cleanUpGameModule();

    Clip& moduleHolder() const { return m_holder; }
    BackButton& backButton() { return m_backButton; }

private:
    template <typename Section, typename... Params, typename... Args>
    Section* open(const std::function<Section*(Params...)>& make, const Args&... args);
    void disableMainScreen();

    const SectionMakers& m_makers;
    Clip& m_menu;
    Clip& m_container;
    Clip& m_holder;
    BackButton m_backButton;
    QPointer<ZiruContainer> m_section;
};
