/*
 * Loads one week of figures for a room's players and draws a row for each, by day or by kind of
 * wager. Opening a report or changing the select leads to loadWeek(), whose reply refills the
 * select and then goes to the subclass's render(). The week is stored only when its reply arrives,
 * so week() describes the rows on show, and the history of a day relies on that. The printable
 * page takes its week from the select instead.
 */
#include "pitboss/office/WeeklyReports.h"

#include "pitboss/ReportParts.h"

namespace pitboss {

QList<SelectItem> periodItems(const Json& intervals)
{
    QList<SelectItem> items;
    for (const Json& interval : intervals.list())
        items.append({interval["label"].text(), interval["value"].text()});
    return items;
}

void choosePeriod(SimpleSelect& select, const QString& value)
{
    select.setSelectedValue(value);
    // A negative index is raised to 0, so the select falls back on its first item, while an index
    // of 3 stays 3.
    select.setSelectedIndex(std::max(select.selectedIndex(), 0));
}

WeeklyReport::WeeklyReport(Clip& holder, BackOffice& office, const RemoteAction& action)
    : OfficeScreen(holder, office)
    , m_action(action)
{
    label({{"PeriodLabel", "app-label-period", "Period", Wording::AsIs, "%1:"}});
    on(&periodSelect(), &SimpleSelect::change, this,
       [this] { loadWeek(weekField(periodSelect().selectedValue())); });
}

void WeeklyReport::loadWeek(const QString& week)
{
    // Until the reply arrives the select goes back to the week still on show, so that a request
    // without a reply leaves the select and the rows in agreement.
    choosePeriod(periodSelect(), m_week);
    load(m_action, {{"week", week}}, loadingText()).send([this, week](const Reply& reply) {
        m_week = week;
        QList<SelectItem> items = periodItems(reply["intervals"]);
        // Being first, this item is also the one that choosePeriod() falls back on.
        items.prepend({t("app-label-this-week", "This Week"), ""});
        periodSelect().setItems(items);
        // The choice has to follow setItems(), since it is made among the new items.
        choosePeriod(periodSelect(), week);
        render(reply["people"]);
    });
}

DailyFigures::DailyFigures(Clip& holder, BackOffice& office)
    : WeeklyReport(holder, office, CasinoRemoteService::PITBOSS_DAILY_FIGURES)
{
    label({{"TitleText", "app-pitboss-daily-figures", "Daily Figures", Wording::Upper},
           {"TotalLabel", "app-pitboss-label-totals", "Totals", Wording::Upper}});
    label(dayWordings());
    onButton(child("PrintBtn"), this, [this] { onPrintPlayerDailyFigures(); });
}

QString DailyFigures::loadingText() const
{
    return t("app-pitboss-loading-daily-figures", "Loading Daily Figures");
}

void DailyFigures::render(const Json& people)
{
    std::vector<Figures> lines = dailyFigures(people);
    Clip& totals = child("Totals");
    totals.setVisible(!lines.empty());
    if (!lines.empty())
        showFigures(totals, columnTotals(lines), DAYS);

    // The totals have to be worked out before this call, because it moves the lines away.
    showRows(std::move(lines), "pitboss/PitbossDailyFiguresLine", [this](Clip& row, const Figures& line) {
        showPerson(row, line.name, line.photo);
        showFigures(row, line, DAYS);
        for (int day = 0; day < DAYS.size(); ++day) {
            // Only a day with a result can be clicked. The handler copies the user's id and the
            // day, since it runs long after the reference to the line has ended.
            if (line.amounts[day] != 0)
                onDayCell(row, day, this,
                          [this, id = line.userId, day] { LoadPlayerAccountHistory(id, day); });
        }
    });
}

// Takes the week from week() at the moment of the click, so the popup matches the row that was
// clicked.
void DailyFigures::LoadPlayerAccountHistory(const QString& userId, int day)
{
    // A room has its owner's id.
    load(CasinoRemoteService::PANELS_HISTORY, dayHistoryFields(userId, getMain().getUser().id, week(), day),
         historyLoadingText())
        .send([this](const Reply& reply) { showHistoryPopup(reply, *this); });
}

void DailyFigures::onPrintPlayerDailyFigures()
{
    ZiruMain::callPrintableVersion("/pitdailyfigures/id/" + getMain().getUser().id + "/week/" +
                                   weekField(periodSelect().selectedValue()));
}

ActionByPlayer::ActionByPlayer(Clip& holder, BackOffice& office)
    : WeeklyReport(holder, office, CasinoRemoteService::PITBOSS_ACTION_FIGURES)
{
    label({{"TitleText", "app-pitboss-action-by-player", "Action By Player", Wording::Upper},
           {"PlayerLabel", "app-pitboss-player-id", "Player Id", Wording::Upper},
           {"WeekLabel", "app-pitboss-week-total", "Week Total", Wording::Upper},
           {"StraightLabel", "app-sports-straightx", "Straight", Wording::Upper},
           {"ParlayLabel", "app-sports-parlay", "Parlay", Wording::Upper},
           {"TeaserLabel", "app-sports-teaser", "Teaser", Wording::Upper},
           {"ReverseLabel", "app-sports-reverse", "Reverse", Wording::Upper},
           {"HorsesLabel", "app-horses-label", "Horses", Wording::Upper},
           {"CasinoLabel", "app-main-casino", "Casino", Wording::Upper}});
}

QString ActionByPlayer::loadingText() const
{
    return t("app-pitboss-loading-action", "Loading Action by Player Data");
}

void ActionByPlayer::render(const Json& people)
{
    // The rows have no click handlers, so the lambda needs nothing from the screen.
    showRows(actionFigures(people), "pitboss/PlayerActionLine", [](Clip& row, const Figures& line) {
        showPerson(row, line.name, line.photo);
        showFigures(row, line, ACTION_KINDS);
    });
}

} // namespace pitboss
