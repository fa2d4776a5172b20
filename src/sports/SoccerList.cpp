/*
 * Lists one sport's leagues as selectable rows and hands on the ones picked. A load clears the
 * list, asks the server, and fills the list from the reply. Rows and m_selected refer to leagues
 * by their index in m_leagues, so the list and the selection have to be replaced together, which
 * show() does. The continue button is enabled only while something is selected.
 */
#include "sports/SoccerList.h"

#include "Utils/Buttons.h"
#include "Utils/RowList.h"
#include "Utils/SimpleClipButton.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"
#include "sports/Tiles.h"

namespace sports {

SoccerList::SoccerList(Clip& page, QObject* owner)
    : QObject(owner)
    , m_page(page)
{
    onButton(page.child("ContinueBTN"), this, [this] { submit(); });
    show({});
    initializeI18N(this, [this] {
        txtU(m_page.text("ContinueBTN.txtText"), "app-button-continue", "Continue");
        txt(m_page.text("txtLeaguesList"), "app-sports-leagues", "Leagues");
    });
}

void SoccerList::load(const QString& sportId, const QString& wantedLeague)
{
    m_sportId = sportId;
    m_page.child("Illustration").setProperty("emblem", emblemOf(sportId));
    // The previous sport's leagues go at once, so they cannot be submitted under the new sport id
    // while the reply is awaited.
    show({});

    Params fields{{"sport", sportId}, {"filtered", 1}, {"into", getMain().locale()}};
    if (sportId != SPORT_SOCCER)
        fields["xfiltered"] = 1;
    Call(this, CasinoRemoteService::PROVIDER2_LEAGUES, fields)
        .loading(t("app-message-loading-data", "Loading Data"))
        .latest(m_request)
        .send([this, wantedLeague](const Reply& reply) {
            show(LeagueInfo::listFrom(reply["leagues"], "value"));
            const auto wanted = std::ranges::find(m_leagues, wantedLeague, &LeagueInfo::id);
            // The reply may come after the user has left the page. The list is filled all the
            // same, but the wanted league is announced only while the page is visible.
            if (!wantedLeague.isEmpty() && wanted != m_leagues.end() && m_page.isVisible())
                emit wantedLeagueFound(wanted->selection(m_sportId));
        });
}

void SoccerList::show(std::vector<LeagueInfo> leagues)
{
    // The leagues must be in place before the rows are set, because fillRow() reads them by index.
    // Old selected indexes would point at other leagues, so they are dropped.
    m_leagues = std::move(leagues);
    m_selected.clear();
    disableButton(m_page.child("ContinueBTN"));
    m_page.child<RowList>("Leagues").setRows(this, qsizetype(m_leagues.size()), "sports/SportsLeagueName",
                                             [this](Clip& row, int index) { fillRow(row, index); });
}

void SoccerList::fillRow(Clip& row, int index)
{
    auto& button = dynamic_cast<SimpleClipButton&>(row);
    button.setText(m_leagues[index].labelI18N);
    // The state comes from m_selected, so a row that is filled again shows what was picked before.
    button.setSelected(m_selected.contains(index));
    attachSound(button);
    button.onClick(this, [this, &button, index] {
        if (button.selected())
            m_selected.insert(index);
        else
            m_selected.erase(index);
        setButtonEnabled(m_page.child("ContinueBTN"), !m_selected.empty());
    });
}

void SoccerList::submit()
{
    // The set is ordered by index, so the leagues go out in the order of the list, not in that of
    // the taps.
    QList<LeagueSelection> leagues;
    for (const int index : m_selected)
        leagues << m_leagues[index].selection(m_sportId);
    emit submitted(leagues);
}

} // namespace sports
