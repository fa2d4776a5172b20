/*
 * Shows a week's results as a grid of money cells, whose names are joined from a row's prefix and
 * a column's name. The constructor wires the cells to loadDetails(); loadDailyFigures() asks for a
 * week, and its reply passes through fillGrid() to fillRow(). Wiring and filling both walk KINDS
 * and COLUMNS, so a new entry needs its clips in the art. m_week carries the chosen week into the
 * requests for details.
 */
#include "Panels/ZiruDailyFigures.h"

#include "Panels/MoneyCell.h"
#include "Panels/WagerDetails.h"
#include "Utils/Buttons.h"
#include "Utils/Log.h"
#include "platform/TextField.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace panels {
namespace {

struct Kind {
    /// With which the names of its cells begin.
    const char* prefix;
    /// In the reply.
    const char* member;
    /// In a request for details.
    const char* type;
};

// The reply and the details request can name a kind differently: Bet A Friend is read from
// bet_a_friend but asked for as betafriend.
constexpr std::array<Kind, 5> KINDS{{{"Tour", "tournament", "tournament"},
                                     {"Sports", "sports", "sports"},
                                     {"BAF", "bet_a_friend", "betafriend"},
                                     {"Casino", "casino", "casino"},
                                     {"Fantasy", "fantasy", "fantasy"}}};
constexpr Kind TOTALS{"Total", "", ""};
// The order must match the days in WeekFigures, as one index serves both. The index DAYS is the
// Total column.
constexpr std::array<const char*, DAYS + 1> COLUMNS{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Total"};

} // namespace

ZiruDailyFigures::ZiruDailyFigures(QObject* owner)
    : AccountPanel("Panels/DailyFiguresPanel", owner, "closeBtn")
{
    showTexts({{"txtTitle2Text", "app-daily-figures", "Daily Figures"},
               {"txtSports", "app-games-sports", "Sports"},
               {"txtTournament", "app-games-tournament", "Tournament"},
               {"txtFantasy", "app-games-fantasy", "Fantasy"},
               {"txtCasino", "app-games-casino", "Casino"},
               {"txtBetAFreind", "app-games-bet-a-friend", "Bet A Friend"},
               {"txtTotals", "app-main-totals", "Totals"},
               {"txtTotal", "app-main-total", "Total"},
               {"ThisWeekButton", "app-pitboss-click-this", "Click on the link for this week's wagers"},
               {"LastWeekButton", "app-pitboss-click-last", "Click on the link for last week's wagers"}});
    initializeI18N(this, [this] {
        for (int day = 0; day < DAYS; ++day)
            txtU(text(QString("txtW%1").arg(day)), QString("app-wday%1-short").arg(day), COLUMNS.at(day));
    });
    onButton(child("ThisWeekButton"), this, [this] { loadDailyFigures(Week::This); });
    onButton(child("LastWeekButton"), this, [this] { loadDailyFigures(Week::Last); });

    const auto wireRow = [this](const Kind& kind) {
        for (int column = 0; column <= DAYS; ++column) {
            // Column 2 of the sports row is the cell SportsWed and asks for day 2. The kind and
            // column are captured by value, because a click comes long after the loop.
            onMoneyCell(child(QString(kind.prefix) + COLUMNS.at(column)), this, [this, kind, column] {
                loadDetails(kind.type, column < DAYS ? QString::number(column) : "");
            });
        }
    };
    std::ranges::for_each(KINDS, wireRow);
    wireRow(TOTALS);
}

void ZiruDailyFigures::loadDailyFigures(Week week)
{
    m_week = week;
    // Only the button for the other week is shown.
    child("ThisWeekButton").setVisible(week == Week::Last);
    child("LastWeekButton").setVisible(week == Week::This);
    load(CasinoRemoteService::PANELS_DAILY_FIGURES, {{"week", weekField(week)}},
         t("app-message-loading-figures", "Loading Daily Figures"),
         [this](const Reply& reply) { fillGrid(reply); });
}

void ZiruDailyFigures::fillGrid(const Json& reply)
{
    WeekFigures totals;
    for (const Kind& kind : KINDS) {
        const WeekFigures figures = WeekFigures::fromJson(reply[kind.member]);
        fillRow(kind.prefix, figures);
        // The bottom row is not read from the reply but summed here from the kinds, so a kind
        // missing from KINDS would be missing from the totals too.
        totals += figures;
    }
    fillRow(TOTALS.prefix, totals);
}

void ZiruDailyFigures::fillRow(const QString& prefix, const WeekFigures& figures)
{
    for (int column = 0; column <= DAYS; ++column)
        showMoney(child(prefix + COLUMNS.at(column)),
                  column < DAYS ? figures.days.at(column) : figures.total());
}

void ZiruDailyFigures::loadDetails(const QString& type, const QString& day)
{
    // This does not go through load(), which would put the reply in the panel itself, so the
    // locale is added by hand. The request has a handle of its own and does not replace a load of
    // the figures.
    Call(this, CasinoRemoteService::PANELS_HISTORY,
         {{"id", getMain().getUser().id},
          {"type", type},
          {"day", day},
          {"week", weekField(m_week)},
          {"ext", 1},
          {"into", getMain().locale()}})
        .loading(t("app-pitboss-loading-account-history", "Loading Account History"))
        .latest(m_detailsRequest)
        .send([this](const Reply& reply) {
            Utils::debug("Player Day Value: ", reply["total"]);
            // The pop-up opens by itself and has this panel as owner, so no pointer to it is kept.
            new WagerDetails(HistoryEntry::listFrom(reply["history"]), this);
        });
}

} // namespace panels
