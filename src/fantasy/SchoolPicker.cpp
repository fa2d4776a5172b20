/*
 * Offers the states in which a sport has school leagues, and then the leagues of the chosen state.
 * open() resets both selects and calls fillStatesForSport(), which loads what is missing in turn:
 * the states once, the leagues once per sport. A change of state refills the leagues from that
 * store without a request, and a change of league is passed on as leagueChanged.
 */
#include "fantasy/SchoolPicker.h"

#include "shell/Call.h"
#include "shell/Phrases.h"

namespace fantasy {
namespace {

SelectItem noState()
{
    return {tU("app-label-state", "State"), QString("")};
}

SelectItem noLeague()
{
    return {tU("app-label-league", "League"), QString("")};
}

void offer(SimpleSelect& select, QList<SelectItem> items)
{
    select.setItems(std::move(items));
    select.setSelectedIndex(0);
}

void replaceFirst(SimpleSelect& select, const SelectItem& item)
{
    // A new language replaces the caption in first place and keeps the loaded choices behind it.
    // Until the lists have arrived there is no caption to replace.
    if (!select.items().isEmpty())
        select.setItems(QList{item} + select.items().mid(1));
}

} // namespace

SchoolPicker::SchoolPicker(Clip& panel, QObject* owner)
    : QObject(owner)
    , m_panel(panel)
    , m_stateSelect(panel.child<SimpleSelect>("SelectState"))
    , m_leagueSelect(panel.child<SimpleSelect>("SelectLeague"))
{
    on(&m_stateSelect, &SimpleSelect::change, this, [this] { fillLeaguesForState(); });
    on(&m_leagueSelect, &SimpleSelect::change, this, [this] { emit leagueChanged(); });
    initializeI18N(this, [this] {
        replaceFirst(m_stateSelect, noState());
        replaceFirst(m_leagueSelect, noLeague());
    });
}

void SchoolPicker::open(const QString& sport)
{
    // Must come before m_sport changes: the reply to a leagues request is stored under the m_sport
    // of that moment, so a late one would file the old sport's leagues under the new sport.
    m_request.stop();
    m_sport = sport;
    m_panel.setVisible(true);
    m_stateSelect.setItems({});
    m_leagueSelect.setItems({});
    fillStatesForSport();
}

void SchoolPicker::hide()
{
    m_request.stop();
    m_panel.setVisible(false);
}

std::vector<SchoolPicker::Choice> SchoolPicker::choicesOf(const Json& list)
{
    std::vector<Choice> choices;
    for (const Json& item : list.list())
        choices.push_back({item["value"].text(), item["label"].text(), item["state"].text()});
    return choices;
}

// Each load ends by coming back here, until both lists are there.
void SchoolPicker::fillStatesForSport()
{
    // An empty reply still sets m_states, so the next pass moves on to the leagues instead of
    // asking again without end.
    if (!m_states) {
        return Call(this, CasinoRemoteService::PROVIDER2_STATES)
            .loading(t("app-fantasy-loading-states", "Loading States"))
            .latest(m_request)
            .send([this](const Reply& reply) {
                m_states = choicesOf(reply["states"]);
                fillStatesForSport();
            });
    }
    if (!m_leaguesBySport.contains(m_sport)) {
        return Call(this, CasinoRemoteService::PROVIDER2_LEAGUES, {{"sport", m_sport}})
            .loading(t("app-fantasy-loading-leagues", "Loading Leagues"))
            .latest(m_request)
            .send([this](const Reply& reply) {
                m_leaguesBySport[m_sport] = choicesOf(reply["leagues"]);
                fillStatesForSport();
            });
    }

    QList<SelectItem> items{noState()};
    for (const Choice& state : *m_states) {
        // A state without a league in this sport is left out, as choosing it would lead to an
        // empty league list.
        if (std::ranges::count(m_leaguesBySport[m_sport], state.value, &Choice::state) > 0)
            items.append({state.label, state.value});
    }
    offer(m_stateSelect, std::move(items));
    fillLeaguesForState();
}

void SchoolPicker::fillLeaguesForState()
{
    QList<SelectItem> items{noLeague()};
    // value() rather than [], which would insert an empty list for a sport still loading;
    // contains() would then take its leagues as loaded.
    for (const Choice& league : m_leaguesBySport.value(m_sport)) {
        if (!state().isEmpty() && league.state == state())
            items.append({league.label, league.value});
    }
    offer(m_leagueSelect, std::move(items));
}

} // namespace fantasy
