/*
 * Runs the screen where sports are ticked for a straight wager or a parlay. The constructor gives
 * the sport tiles and the parlay forms of the school tiles a check, and makes soccer and the plain
 * school tiles buttons that emit a signal at once. m_checks is the only record of what is ticked:
 * the submit button's state and the submitted list are both read from it. prepare() has to run
 * before each showing, as it resets the ticks and picks the school tiles that suit the kind of
 * wager.
 */
#include "sports/SportChoice.h"

#include "Bets/BetPages.h"
#include "Utils/Buttons.h"
#include "Utils/DynamicText.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"
#include "sports/Tiles.h"
#include "sports/lines/rules/Leagues.h"

namespace sports {
namespace {

// Ties a tile's name in the art to the id of its sport.
struct SportTile {
    const char* name;
    const QString& id;
};

// In the order in which their leagues are listed.
const SportTile SPORT_TILES[]{{"SportsMLBBtn", SPORT_BASEBALL},
                              {"SportsBBallBtn", SPORT_BASKETBALL},
                              {"SportsFBallBtn", SPORT_FOOTBALL},
                              {"SportsHockeyBtn", SPORT_HOCKEY},
                              {"SportsOtherBtn", SPORT_OTHER}};

// A school group has two tiles, of which one is shown at a time: `plain` opens the schools on a
// tap, and `forParlay` can be ticked together with other sports.
struct SchoolTiles {
    const char* plain;
    const char* forParlay;
    const QString& id;
    bool highSchool;
};

// These tables outlive any screen, which lets the tap handlers below keep a reference to a row.
const SchoolTiles SCHOOL_TILES[]{{"SportsHighSchoolBtn", "SportsHighSchoolParlBtn", SPORT_HS_SPORTS, true},
                                 {"AmateurBBallBtn", "AmateurBBallParlBtn", SPORT_AM_SPORTS, false}};

// Looks up each phrase under prefix + key and joins the results: "app-league-" with "nfl" and
// "ncaa" gives "NFL - NCAA" when the fallbacks are used.
QString joined(const QString& prefix, std::initializer_list<std::pair<const char*, const char*>> phrases,
               const QString& separator = " - ")
{
    QStringList texts;
    for (const auto& [key, fallback] : phrases)
        texts << tU(prefix + key, fallback);
    return texts.join(separator);
}

} // namespace

SportChoice::SportChoice(Clip& page, const Json& config, QObject* owner)
    : QObject(owner)
    , m_page(page)
{
    // Checks are added in the order of the tables, and tickedEntries() keeps that order: the
    // sports first, then the two school groups.
    const auto addCheck = [this](Clip& tile, const QString& id) {
        // The state is worked out from all checks rather than from the one toggled, because
        // unticking one may leave others ticked.
        const auto onToggle = [this](bool) { setSubmitEnabled(m_page, !tickedEntries().isEmpty()); };
        m_checks.emplace_back(
            id, new TileCheck(tile, id, CheckBoxGroup::Style::Sport, soundOf(id), this, onToggle));
    };
    const auto label = [&config](const Clip& tile, const QString& id) {
        // A sport without a name in the configuration keeps the text that its tile already has.
        if (const QString name = SportInfo::fromJson(config[id]).labelI18N; !name.isEmpty())
            Utils::setDynamicText(tile.text("txtText"), name.toUpper());
    };

    for (const auto& [name, id] : SPORT_TILES) {
        Clip& tile = page.child(name);
        addCheck(tile, id);
        label(tile, id);
        // A sport that the configuration does not mark as active cannot be ticked.
        setButtonEnabled(tile, SportInfo::fromJson(config[id]).active);
    }
    for (const SchoolTiles& school : SCHOOL_TILES) {
        addCheck(page.child(school.forParlay), school.id);
        onButton(
            page.child(school.plain), this, [this, &school] { emit schoolChosen(school.highSchool); },
            soundOf(school.id));
    }
    label(onButton(
              page.child("SportsSoccerBtn"), this, [this] { emit soccerChosen(); }, soundOf(SPORT_SOCCER)),
          SPORT_SOCCER);

    wireSubmit(page, this, [this] { emit submitted(tickedEntries()); });
    initializeI18N(this, [this] { fillTexts(); });
}

void SportChoice::prepare(BetKind kind, bool props)
{
    Utils::setDynamicText(m_page.text("txtTitle"), titleOf(kind));
    for (const auto& [id, check] : m_checks)
        check->setTicked(false);
    // Set outright, so that the button is off whether or not setTicked() calls the toggle handler.
    setSubmitEnabled(m_page, false);

    for (const SchoolTiles& school : SCHOOL_TILES) {
        for (const char* name : {school.plain, school.forParlay}) {
            Clip& tile = m_page.child(name);
            // The two sides must agree. For a parlay, `forParlay` gives true == true and is shown,
            // while `plain` gives false == true and is hidden. For a straight wager it is the
            // other way round. Comparing the pointers is enough, as `name` is taken from the same
            // row.
            tile.setVisible((name == school.forParlay) == (kind == BetKind::Parlay));
            // The schools are offered neither for props nor where they are not permitted, but
            // their tile stays in view.
            setButtonEnabled(tile, !props && schoolsPermitted());
        }
    }
}

QStringList SportChoice::tickedEntries() const
{
    QStringList entries;
    for (const auto& [id, check] : m_checks) {
        if (check->ticked())
            entries << id;
    }
    return entries;
}

void SportChoice::fillTexts()
{
    // Both forms of a school tile get the same title, so prepare() can swap them without touching
    // the text.
    for (const SchoolTiles& school : SCHOOL_TILES) {
        for (const char* name : {school.plain, school.forParlay})
            Utils::setDynamicText(m_page.child(name).text("txtText"), schoolTitle(school.highSchool));
    }

    const auto describe = [this](const char* tile, const QString& text) {
        Utils::setDynamicText(m_page.child(tile).text("txtDescriptionText"), text);
    };
    const QString league = "app-league-";
    describe("SportsFBallBtn",
             joined(league, {{"nfl", "NFL"}, {"ncaa", "NCAA"}, {"arena", "ARENA"}, {"cfl", "CFL"}}));
    describe("SportsBBallBtn", joined(league, {{"nba", "NBA"}, {"ncaa", "NCAA"}, {"wnba", "WNBA"}}));
    describe("SportsMLBBtn",
             joined(league,
                    {{"mlb", "MLB"}, {"25r", "2.5 RUNLINES"}, {"alt", "ALT RUNLINES"}, {"japan", "JAPAN"}}));
    describe("SportsHockeyBtn", joined(league, {{"nhl", "NHL"}}));
    describe("SportsOtherBtn", joined("app-sport-", {{"autoracing", "Auto Racing"},
                                                     {"golf", "GOLF"},
                                                     {"ufc", "UFC"},
                                                     {"boxing", "BOXING"},
                                                     {"tennis", "TENNIS"}}));
    // Soccer has its own separator because its list ends in ", +" and the phrase for the others.
    const QString soccer = joined(league,
                                  {{"uefa", "UEFA CHAMPIONS"},
                                   {"fifa", "FA CUP"},
                                   {"english", "ENGLISH PREMIER"},
                                   {"italian", "ITALIAN SERIES A"},
                                   {"spanish", "SPANISH LA LIGA"},
                                   {"mls", "MLS"}},
                                  ", ");
    describe("SportsSoccerBtn", soccer + ", +" + tU("app-league-others", "OTHERS"));
}

} // namespace sports
