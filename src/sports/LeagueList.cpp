/*
 * Turns a list of sport ids into two columns of tiles and remembers which are ticked.
 * populateLeagueSelection() builds m_entries, one entry for each tile, and the tiles refer to them
 * by index. The ticks live in the entries, not in the tiles. submitted() carries no data: a
 * listener reads the choice through tickedLeagues() and tickedSchoolSports(). International and
 * teaser tiles cannot be ticked and emit their own signals on a click.
 */
#include "sports/LeagueList.h"

#include "Utils/Buttons.h"
#include "Utils/DynamicText.h"
#include "Utils/RowList.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"
#include "sports/Menus.h"
#include "sports/Tiles.h"

namespace sports {

LeagueList::LeagueList(Clip& page, Json config, QObject* owner)
    : QObject(owner)
    , m_page(page)
    , m_config(std::move(config))
{
    page.child<RowList>("Leagues").clear();
    wireSubmit(page, this, [this] { emit submitted(); });
    initializeI18N(this, [this] { txtU(m_page.text("txtTitle"), "app-sports-leagues", "Leagues"); });
}

void LeagueList::populateLeagueSelection(const QStringList& entries, bool teaser)
{
    // The ticks go with the old entries, so each new selection starts afresh.
    m_entries.clear();
    for (const QString& id : entries) {
        // The two school ids name a group rather than a sport with leagues in m_config. Each
        // expands into one entry for every known sport, so a list with both ids holds every sport
        // twice, told apart by highSchool.
        if (id != SPORT_HS_SPORTS && id != SPORT_AM_SPORTS) {
            addSport(id, entries.size() == 1);
            continue;
        }
        for (const QString& sport : KNOWN_SPORTS)
            m_entries.push_back(
                {.kind = Entry::Kind::SchoolSport, .sportId = sport, .highSchool = id == SPORT_HS_SPORTS});
    }
    if (teaser) {
        for (const bool highSchool : {true, false})
            m_entries.push_back({.kind = Entry::Kind::SchoolTeaser, .highSchool = highSchool});
    }

    setSubmitEnabled(m_page, false);
    // Row and column give the entry: row 3, column 1 shows entry 7. The order of m_entries is
    // therefore the reading order on the page.
    fillTwoColumns(m_page.child<RowList>("Leagues"), this, qsizetype(m_entries.size()),
                   [this](Clip& line, int index, int column) { addTile(line, column, 2 * index + column); });
}

void LeagueList::addSport(const QString& sportId, bool alone)
{
    const SportInfo sport = SportInfo::fromJson(m_config[sportId]);
    for (const LeagueInfo& league : sport.leagues)
        m_entries.push_back({.kind = Entry::Kind::League, .sportId = sportId, .league = league});
    // Two ids in the list are enough to leave this tile out, even for a sport that has
    // international leagues.
    if (alone && sport.international)
        m_entries.push_back({.kind = Entry::Kind::International, .sportId = sportId});
}

void LeagueList::addTile(Clip& line, int column, int index)
{
    // A copy, which the click handlers below keep, so they do not depend on m_entries once the
    // tile is made.
    const Entry entry = m_entries[index];
    const auto make = [&](const QString& name, const QString& emblem, const QString& label) -> Clip& {
        Clip& tile =
            line.add("sports/LeagueSelectionBtn", {{"objectName", name},
                                                   {"column", column},
                                                   {"emblem", emblem},
                                                   {"smallText", entry.kind == Entry::Kind::International}});
        Utils::setDynamicText(tile.text("txtText"), label);
        return tile;
    };
    // The group and the prefix matter only to the two school kinds; the other cases ignore them.
    const QString group = entry.highSchool ? SPORT_HS_SPORTS : SPORT_AM_SPORTS;
    const QString school = entry.highSchool ? "HS" : "AM";

    switch (entry.kind) {
    case Entry::Kind::League: {
        Clip& tile = make("League" + entry.league.id, emblemOf(entry.sportId, entry.league.label),
                          entry.league.labelI18N.toUpper());
        // The group name joins the sport and the league, which keeps leagues of different sports
        // apart even if their ids are equal.
        makeTickable(tile, entry.sportId + ',' + entry.league.id, index);
        break;
    }
    case Entry::Kind::SchoolSport: {
        Clip& tile = make(school + entry.sportId, emblemOf(entry.sportId), schoolSportLabel(entry.sportId));
        Utils::setDynamicText(tile.text(entry.highSchool ? "HighText" : "AmatText"),
                              schoolTitle(entry.highSchool));
        // The middle part is 1 for high school and 0 otherwise, followed by the sport.
        makeTickable(tile, group + (entry.highSchool ? ",1," : ",0,") + entry.sportId, index);
        break;
    }
    case Entry::Kind::International:
        onButton(make("International", "International", tU("app-leagues-international", "International")),
                 this, [this, entry] { emit internationalChosen(entry.sportId); });
        break;
    case Entry::Kind::SchoolTeaser: {
        Clip& tile =
            make("LeagueSelectionBtn" + school + "Teasers", emblemOf(group), schoolTitle(entry.highSchool));
        onButton(tile, this, [this, entry] { emit schoolTeaserChosen(entry.highSchool); });
        // Permission is looked up when the tile is made; without it the tile is shown but
        // disabled.
        setButtonEnabled(tile, schoolsPermitted());
        break;
    }
    }
}

// Ties a tile's check box to its entry in both directions: a toggle is written to the entry, and
// the box starts from what the entry holds.
void LeagueList::makeTickable(Clip& tile, const QString& groupName, int index)
{
    // Holds an index, not a reference, so entries must not be reordered or removed while their
    // tiles are in use.
    const auto onToggle = [this, index](bool ticked) {
        m_entries[index].ticked = ticked;
        // Looks at all entries, not just this one: unticking one of two leaves submit enabled,
        // unticking the last disables it.
        setSubmitEnabled(m_page, std::ranges::any_of(m_entries, &Entry::ticked));
    };
    auto* check = new TileCheck(tile, groupName, CheckBoxGroup::Style::League, {}, &tile, onToggle);
    // A tile made again for the same entry gets its tick back.
    check->setTicked(m_entries[index].ticked);
}

QList<LeagueSelection> LeagueList::tickedLeagues() const
{
    QList<LeagueSelection> leagues;
    for (const Entry& entry : m_entries) {
        // School sports share the ticked flag but have no league, so they are left to
        // tickedSchoolSports().
        if (entry.ticked && entry.kind == Entry::Kind::League)
            leagues << entry.league.selection(entry.sportId);
    }
    return leagues;
}

QList<SportSelection> LeagueList::tickedSchoolSports() const
{
    QList<SportSelection> sports;
    for (const Entry& entry : m_entries) {
        // The flag goes along with the sport, because the same sport can be ticked in both school
        // groups and then appears twice.
        if (entry.ticked && entry.kind == Entry::Kind::SchoolSport)
            sports.append({entry.sportId, entry.highSchool});
    }
    return sports;
}

} // namespace sports
