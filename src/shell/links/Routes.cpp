/*
 * Follows a path that has been split into segments. openRoute looks the first one up in a table of
 * functions and hands the rest to the one it finds, which opens its section through Navigation and
 * then calls that section's own methods to go deeper. Where no section comes back, the steering is
 * skipped.
 */
#include "shell/links/Routes.h"

#include "shell/ZiruMain.h"
#include "shell/sections/Navigation.h"

namespace {

using Arguments = const QStringList&;

void casino(Navigation& navigation, Arguments arguments)
{
    if (CasinoSection* section = navigation.openCasino(); section && !arguments.isEmpty())
        section->runGameByName(arguments[0]);
}

void horses(Navigation& navigation, Arguments arguments)
{
    // The origin may be left out: one argument "x" gives "us" and "x", two arguments "uk" and "x"
    // are passed as they stand, and none gives "us" and an empty string.
    const bool hasOrigin = arguments.size() >= 2;
    if (SportsSection* section = navigation.openSports(MODE_SPORTS))
        section->takeMeToHorses(hasOrigin ? arguments[0] : "us", arguments.value(hasOrigin ? 1 : 0));
}

void tournaments(Navigation& navigation, Arguments arguments)
{
    if (SportsSection* section = navigation.openSports(MODE_TOURNAMENT); section && !arguments.isEmpty())
        section->takeMeToTournament(arguments[0]);
}

void sports(Navigation& navigation, Arguments arguments)
{
    SportsSection* section = navigation.openSports(MODE_SPORTS);
    if (section && !arguments.isEmpty())
        section->takeMeToLeague(arguments[0]);
    if (section && arguments.size() >= 2)
        section->takeMeToSportLeague(arguments[0], arguments[1]);
}

void highSchool(Navigation& navigation, Arguments arguments)
{
    // Called even without a further segment, then with an empty string.
    if (SportsSection* section = navigation.openSports(MODE_SPORTS))
        section->takeMeToHS(arguments.value(0));
}

void betAFriend(Navigation& navigation, Arguments arguments)
{
    using Role = BetAFriendSection::Role;
    static const QHash<QString, Role> requests{
        {"opponent-request", Role::Opponent}, {"team-request", Role::Team}, {"ref-request", Role::Ref}};
    // Opened before the arguments are looked at, so an unknown request still shows the section.
    // The size is tested before both arguments are read; "ref" needs no second one.
    BetAFriendSection* section = navigation.openBetAFriend();
    if (section && arguments.value(0) == "ref")
        section->takeMeToRefScreen();
    else if (section && arguments.size() >= 2 && requests.contains(arguments[0]))
        section->InitFriendAccept(arguments[1], requests[arguments[0]]);
}

} // namespace

void openRoute(const QStringList& segments)
{
    static const QHash<QString, void (*)(Navigation&, Arguments)> routes{
        {"casino", casino},
        {"horses", horses},
        {"tournaments", tournaments},
        {"fantasy", [](Navigation& navigation, Arguments) { navigation.openFantasy(); }},
        {"pitboss", [](Navigation& navigation, Arguments) { navigation.openPitboss(); }},
        {"sports", sports},
        {"highschool", highSchool},
        {"betafriend", betAFriend},
    };
    // An unknown name yields a null pointer, and so does an empty list, whose first segment reads
    // as an empty string. With a single segment, mid(1) is an empty list.
    if (const auto route = routes.value(segments.value(0)))
        route(getMain().navigation(), segments.mid(1));
}
