/*
 * Swaps the main menu for a section and back, with at most one section open. Each open method goes
 * through one template, which closes the old section, shows the module container and only then
 * calls the maker. The way back closes the section, restores the menu and hides the Back button.
 * Both ways meet in cleanUpGameModule(), which also resets the user's mode.
 */
#include "shell/sections/Navigation.h"

#include "shell/ZiruMain.h"

Navigation::Navigation(Clip& mainScreen, const SectionMakers& makers)
    : m_makers(makers)
    , m_menu(mainScreen.child("mainOptions"))
    , m_container(mainScreen.child("moduleContainer"))
    , m_holder(m_container.child("moduleContainer"))
    , m_backButton(m_container.child("backBtn"))
{
    m_container.setVisible(false);
}

template <typename Section, typename... Params, typename... Args>
Section* Navigation::open(const std::function<Section*(Params...)>& make, const Args&... args)
{
    // Checked before anything is closed, so a missing maker leaves the present section and screen
    // as they were.
    if (!make)
        return nullptr;
    // Must come before the maker runs: the cleanup resets the user's mode and would otherwise undo
    // a mode that the new section had set.
    cleanUpGameModule();
    disableMainScreen();
    Section* section = make(args...);
    // Set only after the maker returns, so section() is still null while the new section runs its
    // init().
    m_section = section;
    return section;
}

SportsSection* Navigation::openSports(SectionMode mode)
{
    return open(m_makers.sports, mode);
}

BetAFriendSection* Navigation::openBetAFriend()
{
    return open(m_makers.betAFriend);
}

FantasySection* Navigation::openFantasy()
{
    return open(m_makers.fantasy);
}

CasinoSection* Navigation::openCasino()
{
    CasinoSection* casino = open(m_makers.casino, getMain().gameUrls);
    if (casino)
        on(casino, &CasinoSection::change, this, [] { getMain().redrawPurse(); });
    return casino;
}

PitbossSection* Navigation::openPitboss()
{
    return open(m_makers.pitboss);
}

CasinoSection* Navigation::casino() const
{
    return qobject_cast<CasinoSection*>(m_section);
}

void Navigation::disableMainScreen()
{
    m_menu.setVisible(false);
    m_container.setVisible(true);
    m_backButton.setShown(true);
}

void Navigation::enableMainScreen(bool force)
{
    // Only the casino can refuse to be left; `force` skips the question, as when the user is gone.
    if (!force && casino() && !casino()->checkForcedExit())
        return;
    cleanUpGameModule();
    m_menu.setVisible(true);
    m_backButton.setShown(false);
    m_container.setVisible(false);
}

void Navigation::cleanUpGameModule()
{
    // The pointer is emptied before close(), so code that runs during the closing finds no open
    // section and cannot close it twice.
    if (ZiruContainer* section = std::exchange(m_section, nullptr))
        section->close();
    // Also when one section replaces another: a room's wagers must not draw on the tournament purse.
    getMain().getUser().tMode = MODE_SPORTS;
}
