/*
 * Runs three dependent selects, state, league and team, where a choice in one refills those below
 * it. The constructor restores the remembered choices and starts loading: first the states, unless
 * an earlier filter has fetched them, then the leagues of this sport and kind. Leagues arrive
 * together and are filtered here by state, whereas teams are requested for each league chosen.
 * Remembered choices travel down the same path as the user's, through onChosen(), and a choice by
 * hand discards those still waiting.
 */
#include "Bets/HSTeamFilters.h"

#include "Utils/Buttons.h"
#include "Utils/SimpleSelect.h"
#include "platform/TextField.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace sports {
namespace {

// By level.
const std::array<QString, 3> NAMES{"State", "League", "Team"};

QList<SelectItem> itemsFrom(const Json& list, const QString& labelKey, const QString& valueKey)
{
    QList<SelectItem> items;
    for (const Json& entry : list.list())
        items.append({entry[labelKey].text(), entry[valueKey].text()});
    return items;
}

SelectItem placeholder(int level)
{
    return {tU("app-label-" + NAMES[level].toLower(), NAMES[level])};
}

// The states, which every filter shares for the rest of the run.
class FullListStates : public QObject {
    Q_OBJECT

public:
    // The holder is a child of the main object, which owns it, and is created on the first call.
    // The class needs Q_OBJECT for findChild() to tell it from the other children. The reference
    // lets the caller fill the list in place.
    static QList<SelectItem>& get()
    {
        auto* found = getMain().findChild<FullListStates*>(QString(), Qt::FindDirectChildrenOnly);
        return (found ? found : new FullListStates(&getMain()))->m_items;
    }

private:
    using QObject::QObject;

    QList<SelectItem> m_items;
};

} // namespace

HSTeamFilters::HSTeamFilters(const Clip& panel, const QString& sportId, bool highSchool, QObject* owner)
    : QObject(owner)
    , m_sportId(sportId)
    , m_highSchool(highSchool)
    , m_favourite("favouriteSelectionOf" + sportId + (highSchool ? "HS" : "A"))
{
    for (const Level level : {State, League, Team}) {
        const QString key = NAMES[level].toLower();
        m_preSelect[level] = m_favourite.value(key).toString();
        m_selects[level] = &panel.child<SimpleSelect>("Select" + NAMES[level]);
        fill(level, {});
        on(m_selects[level], &SimpleSelect::change, this, [this, level, key] {
            // Once the user has chosen by hand, what is still remembered for the lists to come
            // must not be selected over it.
            m_preSelect = {};
            // An empty value means the placeholder, and is stored as null. Just this level's key
            // is written, so the store can hold a league that does not belong to the stored state;
            // fillAndPreselect() passes over it.
            m_favourite.set(key, chosen(level).isEmpty() ? QJsonValue() : chosen(level));
            onChosen(level);
        });
    }
    onButton(panel.child("SubmitBTN"), this, [this] {
        if (getDetailedSelected())
            emit complete();
    });
    initializeI18N(this, [this, &panel] {
        txtU(panel.text("SubmitBTN.txtText"), "app-button-submit", "Submit");
        txt(panel.text("txtInstructions"), "app-filter-instructions",
            "Use any of the following options to filter team and league schedules data.");
        // Index 0 holds the placeholder, the one item translated here, so it is replaced and the
        // rest kept.
        for (const Level level : {State, League, Team})
            m_selects[level]->setItems(QList{placeholder(level)} + m_selects[level]->items().mid(1));
    });
    populateHSStateMenus();
}

std::optional<LeagueSelection> HSTeamFilters::getDetailedSelected() const
{
    if (chosen(League).isEmpty())
        return std::nullopt;
    auto selection = LeagueSelection::detailed(m_sportId, chosen(League), m_selects[League]->text());
    selection.fromState(chosen(State), m_selects[State]->text());
    // A league is enough for a selection, and the team narrows it only when one is chosen.
    if (!chosen(Team).isEmpty())
        selection.fromTeam(chosen(Team), m_selects[Team]->text());
    return selection;
}

QString HSTeamFilters::chosen(Level level) const
{
    return m_selects[level]->selectedValue();
}

void HSTeamFilters::populateHSStateMenus()
{
    // An empty list counts as not loaded, so after an empty reply the next filter asks again.
    if (!FullListStates::get().isEmpty())
        return loadLeagues();
    Call(this, CasinoRemoteService::PROVIDER2_STATES).loading("Loading...").send([this](const Reply& reply) {
        FullListStates::get() = itemsFrom(reply["states"], "label", "value");
        loadLeagues();
    });
}

void HSTeamFilters::loadLeagues()
{
    const Params fields{{"sport", m_sportId},
                        {"type", m_highSchool ? "high school" : "amateur"},
                        {"into", getMain().locale()}};
    Call(this, CasinoRemoteService::PROVIDER2_LEAGUES, fields)
        .loading("Loading...")
        .send([this](const Reply& reply) {
            // Must be stored before the states are filled in: a remembered state leads at once to
            // onChosen(), which reads the leagues.
            m_leagues = LeagueInfo::listFrom(reply["leagues"], "value");
            QList<SelectItem> states = FullListStates::get();
            // Drops the states with no league in this sport and kind. `states` is a copy, so the
            // shared list stays complete for other filters.
            states.removeIf([this](const SelectItem& state) {
                return std::ranges::find(m_leagues, state.value.toString(), &LeagueInfo::state) ==
                       m_leagues.end();
            });
            fillAndPreselect(State, states);
        });
}

void HSTeamFilters::loadTeams()
{
    // Takes away even the placeholder while the teams are on their way; the reply or a failure
    // puts it back.
    m_selects[Team]->setItems({});
    Call(this, CasinoRemoteService::PROVIDER2_TEAMS, {{"league", chosen(League)}})
        .latest(m_teamsRequest)
        .onFailure([this] { fill(Team, {}); })
        .send(
            [this](const Reply& reply) { fillAndPreselect(Team, itemsFrom(reply["teams"], "name", "id")); });
}

void HSTeamFilters::fill(Level level, QList<SelectItem> items)
{
    items.prepend(placeholder(level));
    m_selects[level]->setItems(std::move(items));
    m_selects[level]->setSelectedIndex(0);
}

// Fills a list and, if the remembered value is in it, selects that and goes on to the next level.
// A remembered state thus brings up the leagues, a remembered league its teams. Without a match
// the placeholder stays selected and the chain ends.
void HSTeamFilters::fillAndPreselect(Level level, QList<SelectItem> items)
{
    // Taken out on first use, so that a later list for this level is not preselected again.
    const QString remembered = std::exchange(m_preSelect[level], {});
    // Has to be looked up before `items` is moved into fill().
    const bool offered = std::ranges::find(items, QVariant(remembered), &SelectItem::value) != items.end();
    fill(level, std::move(items));
    if (remembered.isEmpty() || !offered)
        return;
    m_selects[level]->setSelectedValue(remembered);
    onChosen(level);
}

void HSTeamFilters::onChosen(Level level)
{
    if (level == Team)
        return;
    // A reply for the league chosen before must not fill the list of the new one.
    m_teamsRequest.stop();
    fill(Team, {});
    if (level == League) {
        if (!chosen(League).isEmpty())
            loadTeams();
        return;
    }
    QList<SelectItem> leagues;
    for (const LeagueInfo& league : m_leagues) {
        // Without the first test, leagues that have no state would match while the state select is
        // on its placeholder, whose value is empty too.
        if (!league.state.isEmpty() && league.state == chosen(State))
            leagues.append({league.label, league.id});
    }
    fillAndPreselect(League, leagues);
}

} // namespace sports

#include "HSTeamFilters.moc"
