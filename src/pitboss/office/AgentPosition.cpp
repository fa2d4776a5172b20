/*
 * Shows the amounts that players have on each game, grouped by league, and opens a box with the
 * wagers behind an amount. A span of days is loaded from the server into m_games; choosing a sport
 * regroups those same games without a new request. groupPositions() flattens them into captions,
 * headings and games, and the list draws one row for each entry. Tapping an amount asks for its
 * details with m_days, the span that the games on screen belong to.
 */
#include "pitboss/office/AgentPosition.h"

#include "Utils/Amounts.h"
#include "Utils/SimpleSelect.h"

namespace pitboss {

namespace {

constexpr auto TODAY = "0";

// The first text of each item is translated for display, the second is the value that
// renderAgentData() passes to groupPositions(). The values must therefore stay the same in every
// language.
QList<SelectItem> sportItems()
{
    return {{t("app-sports-allsports", "All Sports"), ""},
            {t("app-sports-football", "Football"), "Football"},
            {t("app-sports-baseball", "Baseball"), "Baseball"},
            {t("app-sports-basketball", "Basketball"), "Basketball"},
            {t("app-sports-hockey", "Hockey"), "Hockey"},
            {t("app-sports-soccer", "Soccer"), "Soccer"},
            {t("app-sports-high-school", "High School"), "High School"},
            {t("app-sports-amateur-leagues", "Amateur Leagues"), "Amateur Leagues"},
            {t("app-pitboss-other-label", "Other"), "Other"}};
}

void fillHeading(const Clip& row)
{
    applyWording(row, {{"DateLabel", "app-pitboss-label-date", "Date", Wording::Upper},
                       {"TeamsLabel", "app-pitboss-label-teams", "Teams", Wording::Upper},
                       {"PropsLabel", "app-pitboss-label-props", "Props", Wording::Upper},
                       {"SpreadLabel", "app-sports-spread", "Spread", Wording::Upper},
                       {"MoneyLineLabel", "app-sports-moneyline", "Money Line", Wording::Upper},
                       {"PointsLabel", "app-sports-totalpoints", "Total Points", Wording::Upper},
                       {"GameLabel0", "app-sports-period-G", "Game", Wording::Upper},
                       {"GameLabel1", "app-sports-period-G", "Game", Wording::Upper},
                       {"GameLabel2", "app-sports-period-G", "Game", Wording::Upper}});
}

/// A summary of one side of a line, and the wagers on it. Every text is shown as the server sent it.
class GameDetailsBox : public View {
public:
    // Flattens the reply into one row list with four kinds of art. With 2 summary lines and 3
    // wagers, row 0 is the summary header, rows 1 and 2 its lines, row 3 the wagers header and
    // rows 4 to 6 the wagers, 7 in all. m_rows must be complete before setRows(), which is given
    // the count once.
    GameDetailsBox(const Json& reply, Clip& screen, QObject* owner)
        : View("pitboss/GameDetailsBox", screen, owner)
    {
        closeWithScreen(*this);
        txtU(text("txtTitle"), "app-pitboss-agent-position", "Agent Position");
        m_rows.push_back({"GameAgentListSummaryHeader",
                          {{"TeamText", reply["title"].text()},
                           {"AmountLabel", t("app-pitboss-amount-label", "Amount")}}});
        for (const Json& line : reply["summary"].list())
            m_rows.push_back(
                {"GameAgentListSummaryLine",
                 {{"SelectionText", line["odds"].text()}, {"AmountText", line["total"].text()}}});
        addWagers(reply["wagers"]);

        child<RowList>("DataContainer")
            .setRows(
                this, std::ssize(m_rows),
                [this](int index) { return RowList::RowKind{"pitboss/" + m_rows[index].art}; },
                [this](Clip& row, int index) {
                    for (const auto& [field, text] : m_rows[index].texts)
                        showText(row, field, text);
                });
    }

private:
    // The art's name without its folder, and the text for each named field. One row callback can
    // so fill all four kinds.
    struct Row {
        QString art;
        std::vector<std::pair<const char*, QString>> texts;
    };

    void addWagers(const Json& wagers)
    {
        // The header is added even when there are no wagers, so the box then ends with it.
        m_rows.push_back({"GameAgentListGamesHeader",
                          {{"TicketLabel", t("app-pitboss-ticket-label", "Ticket")},
                           {"PlayerLabel", t("app-pitboss-player-label", "Player")},
                           {"RiskLabel", t("app-pitboss-risk-label", "Risk")},
                           {"ToWinLabel", t("app-pitboss-towin-label", "To Win")},
                           {"DescriptionLabel", t("app-pitboss-description-label", "Description")}}});
        for (const Json& wager : wagers.list())
            m_rows.push_back({"GameAgentListGamesLine",
                              {{"GameIdText", wager["id"].text()},
                               {"PlayerText", wager["player"].text()},
                               {"RiskText", wager["risk"].text()},
                               {"ToWinText", wager["to_win"].text()},
                               {"SelectionText", wager["description"].text()}}});
    }

    // Read by the list's callbacks through the box itself, so it must not change once the list has
    // been set up.
    std::vector<Row> m_rows;
};

} // namespace

AgentPosition::AgentPosition(Clip& holder, BackOffice& office)
    : OfficeScreen(holder, office)
{
    label({{"TitleText", "app-pitboss-agent-position", "Agent Position", Wording::Upper}});

    auto& sport = child<SimpleSelect>("SelectSport");
    sport.setItems(sportItems());
    sport.setSelectedIndex(0);
    // Connected after the first selection, so that setting up the choice cannot start a render.
    on(&sport, &SimpleSelect::change, this, [this] { renderAgentData(); });

    auto& days = child<SimpleSelect>("SelectDays");
    days.setItems({{t("app-label-today", "Today"), TODAY},
                   {t("app-label-yesterday", "Yesterday"), "1"},
                   {t("app-label-this-week", "This Week"), "7"}});
    on(&days, &SimpleSelect::change, this, [this, &days] { loadAgentPositionData(days.selectedValue()); });
}

// Starts afresh on each visit with today's span. The old games are dropped at once, not when the
// reply comes, so a change of sport in the meantime cannot bring them back. The chosen sport is
// kept.
void AgentPosition::open()
{
    m_games = {};
    m_days = TODAY;
    list().clear();
    child<SimpleSelect>("SelectDays").setSelectedValue(m_days);
    loadAgentPositionData(m_days);
}

// m_games and m_days change together, and not before the reply is in. If today is shown and the
// request for "7" fails, the selector is set back to "0", which still matches the games in the
// list and the span that a tap on an amount will send.
void AgentPosition::loadAgentPositionData(const QString& days)
{
    load(CasinoRemoteService::PITBOSS_AGENT_DATA, {{"d", days}},
         t("app-message-loading-data", "Loading Data"))
        .onFailure([this] { child<SimpleSelect>("SelectDays").setSelectedValue(m_days); })
        .send([this, days](const Reply& reply) {
            m_games = reply["wagers"];
            m_days = days;
            renderAgentData();
        });
}

void AgentPosition::renderAgentData()
{
    // Shared by both callbacks, because the list may ask for rows after this method has returned.
    const auto rows = std::make_shared<const std::vector<PositionRow>>(
        groupPositions(m_games, child<SimpleSelect>("SelectSport").selectedValue()));
    const auto kindOf = [rows](int index) {
        // Indexed by the row's kind, so the order must be that of the enum: caption, heading,
        // game.
        constexpr std::array ARTS{"pitboss/LeagueCaption", "pitboss/LeagueBlock",
                                  "pitboss/AgentPositionLine"};
        return RowList::RowKind{ARTS[(*rows)[index].kind]};
    };
    list().setRows(this, std::ssize(*rows), kindOf, [this, rows](Clip& row, int index) {
        const PositionRow& entry = (*rows)[index];
        switch (entry.kind) {
        case PositionRow::Caption: return showText(row, "Name", entry.position.group());
        case PositionRow::Heading: return fillHeading(row);
        case PositionRow::Game: return fillGame(row, entry);
        }
    });
    showWhenEmpty();
}

// Each spot ties a cell in the art to an index in amounts and to the line and side that the
// details request sends.
void AgentPosition::fillGame(Clip& row, const PositionRow& game)
{
    const Position& position = game.position;
    row.child("BG").setVisible(game.striped);
    showText(row, "GameDate", position.start);
    showText(row, "Team1", position.homeTeam);
    showText(row, "Team2", position.awayTeam);
    for (size_t spot = 0; spot < SPOTS.size(); ++spot) {
        // This tests whether there is an amount, not whether it is zero: a spot without one keeps
        // its cell as the art has it and gets no tap handler.
        if (!position.amounts[spot])
            continue;
        TextField& cell = row.text(SPOTS[spot].cell);
        cell.setText(formatNumbers(*position.amounts[spot]));
        // The id is copied and the spot is kept as an index, so the handler does not depend on the
        // row entry.
        onButton(cell, this,
                 [this, id = position.eventId, spot] { LoadAgentGameBetDetails(id, SPOTS[spot]); });
    }
}

void AgentPosition::LoadAgentGameBetDetails(const QString& eventId, const Spot& spot)
{
    // It goes through load() like the games do, so choosing another span while the details are
    // under way drops them.
    load(CasinoRemoteService::PANELS_AGENT_GAME,
         {{"event_id", eventId}, {"d", m_days}, {"line", spot.line}, {"side", spot.side}},
         t("app-message-loading-data", "Loading Data"))
        .send([this](const Reply& reply) { new GameDetailsBox(reply, clip(), this); });
}

} // namespace pitboss
