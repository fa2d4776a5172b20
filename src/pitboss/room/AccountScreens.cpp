/*
 * Fills a player's own pages in a room: his limits, open wagers, history and daily figures. The
 * constructors set the wording and the buttons once, and open() brings in the data, from the
 * current room for the limits and from a server reply for the rest. Those requests go through
 * loadPanel(), which adds the room and the language. The daily figures remember the week on show,
 * and a click on a day joins that week to the day's index to load the wagers behind it.
 */
#include "pitboss/room/AccountScreens.h"

#include "Utils/Amounts.h"
#include "pitboss/ReportParts.h"
#include "pitboss/rules/Balances.h"

namespace pitboss {

namespace {

void fillHistoryRow(Clip& row, const BalanceLine& line)
{
    const panels::HistoryEntry& entry = line.entry;
    showText(row, "Id", entry.id);
    showText(row, "Graded", entry.graded);
    showText(row, "Balance", formatNumbers(line.balance));
    // A reset leaves early: it gets no results text, and its clip is not sent to a won, lost or
    // level frame. Its amount is in lost, so a reset with 250 there shows 250 beside a balance of
    // 0.
    if (entry.isReset()) {
        txtU(row.text("Status"), "app-label-balance-reset", "BALANCE RESET");
        showText(row, "Amount", formatNumbers(entry.lost));
        return;
    }

    if (entry.isCasino()) {
        txtU(row.text("ResultsText"), "app-label-casino-results", "CASINO RESULTS");
        // The key is built from the status in lower case, so a status of "Won" asks for
        // app-label-casino-won.
        txtU(row.text("Status"), "app-label-casino-" + entry.status.toLower(),
             "CASINO " + entry.statusText());
    } else {
        txtU(row.text("ResultsText"), "app-label-grade-results", "GRADE RESULTS");
        txtU(row.text("Status"), "app-label-wager-" + entry.status.toLower(), "WAGER " + entry.statusText());
    }
    // A win takes precedence over a loss. The amount is taken as it stands, and the frame chosen
    // below tells the two apart: lost 50 with won 0 shows 50 on the "lost" frame. With both at 0
    // the text is empty and the frame is "level".
    const double amount = entry.won != 0 ? entry.won : entry.lost;
    showText(row, "Amount", amount != 0 ? formatNumbers(amount) : QString());
    row.gotoAndStop(entry.won != 0 ? "won" : entry.lost != 0 ? "lost" : "level");
}

} // namespace

PitbossCasinoInfo currentRoom()
{
    return getMain().getUser().casino.value_or(PitbossCasinoInfo());
}

AccountScreen::AccountScreen(Clip& holder, QObject* owner, const QString& title)
    : Screen(holder.objectName(), holder, owner)
{
    // The heading is composed once, when the screen is made, and keeps the room name of that
    // moment.
    showText(clip(), "TitleText", title + " - " + currentRoom().name.toUpper());
}

Call AccountScreen::loadPanel(const RemoteAction& action, Params params, const QString& loadingText)
{
    // The parameters were passed by value, so both fields go into this call's own copy. A room_id
    // or into that the caller had set would be replaced.
    params["room_id"] = currentRoom().id;
    params["into"] = getMain().locale();
    return load(action, params, loadingText);
}

MyAccount::MyAccount(Clip& holder, QObject* owner, const std::function<void(const QString&)>& openScreen)
    : AccountScreen(holder, owner, tU("app-pitboss-my-account", "My Account"))
{
    label({{"DailyFiguresButton", "app-pitboss-daily-figures", "Daily Figures", Wording::Upper},
           {"OpenWagersButton", "app-pitboss-open-wagers", "Open Wagers", Wording::Upper},
           {"AccountHistoryButton", "app-pitboss-account-history", "Account History", Wording::Upper}});
    label({{"GameLimitLabel", "app-pitboss-game-limit", "Game Limit", Wording::Upper, "%1 ="},
           {"WeekLimitLabel", "app-pitboss-week-limit", "Week Limit", Wording::Upper, "%1 ="}});
    // Each handler holds its own copy of openScreen, because the parameter is a reference that may
    // end before a click. PitbossPlayer looks the names up with at(), so they must match the ones
    // it registers.
    onButton(child("DailyFiguresButton"), this, [openScreen] { openScreen("PlayerDailyFigures"); });
    onButton(child("OpenWagersButton"), this, [openScreen] { openScreen("PlayerOpenWagers"); });
    onButton(child("AccountHistoryButton"), this, [openScreen] { openScreen("AccountHistory"); });
}

void MyAccount::open()
{
    // The limits are read again at each opening, with no request of their own.
    showText(clip(), "GameLimit", formatNumbers(currentRoom().gameLimit));
    showText(clip(), "WeekLimit", formatNumbers(currentRoom().weekLimit));
}

PlayerOpenWagers::PlayerOpenWagers(Clip& holder, QObject* owner)
    : AccountScreen(holder, owner, tU("app-pitboss-open-wagers", "Open Wagers"))
{
    label({{"IdLabel", "app-pitboss-wager-id", "Wager ID", Wording::Upper}});
    label(wagerWordings());
}

void PlayerOpenWagers::open()
{
    loadPanel(CasinoRemoteService::PANELS_PENDING, {},
              t("app-pitboss-loading-open-wagers", "Loading Open Wagers"))
        .send([this](const Reply& reply) {
            const auto wagers = panels::PendingWager::listFrom(reply["pending"]);
            // The callback adds the id to each row, looking the wager up by index in its own copy
            // of the list. This relies on the rows being numbered in the order of that list.
            showWagerRows(list(), this, "pitboss/OpenWagerLine", wagers,
                          [wagers](Clip& row, int index) { showText(row, "WagerID", wagers[index].id); });
        });
}

AccountHistory::AccountHistory(Clip& holder, QObject* owner)
    : AccountScreen(holder, owner, tU("app-pitboss-account-history", "Account History"))
{
    label({{"IdLabel", "app-pitboss-wager-id", "Wager ID", Wording::Upper},
           {"DateLabel", "app-pitboss-date", "Date", Wording::Upper},
           {"DescriptionLabel", "app-pitboss-description", "Description", Wording::Upper},
           {"AmountLabel", "app-pitboss-amount", "Amount", Wording::Upper},
           {"BalanceLabel", "app-pitboss-balance", "Balance", Wording::Upper},
           {"DetailsLabel", "app-pitboss-wager-details", "Wager Details", Wording::Upper}});
}

void AccountHistory::open()
{
    const auto fill = [this](Clip& row, const BalanceLine& line) {
        fillHistoryRow(row, line);
        // A reset has no wager behind it, so its row gets no hand cursor, sound or click.
        if (line.entry.isReset())
            return;
        row.setHandCursor(true);
        attachSound(row);
        // The entry is copied into the handler, since line is a reference meant only for the
        // filling of the row.
        row.onClick(this, [this, entry = line.entry] { showWagerDetails({entry}, *this); });
    };
    // The reply comes after open() has returned, so its handler holds fill by copy.
    loadPanel(CasinoRemoteService::PANELS_HISTORY, {{"ext", 1}}, historyLoadingText())
        .send([this, fill](const Reply& reply) {
            // The balance is worked out here from the order of the reply, not read from it, so
            // reordering the entries beforehand would change every balance after the first moved
            // one.
            showRows(withRunningBalance(panels::HistoryEntry::listFrom(reply["history"])),
                     "pitboss/AccountGameLine", fill);
        });
}

PlayerDailyFigures::PlayerDailyFigures(Clip& holder, QObject* owner)
    : AccountScreen(holder, owner, tU("app-pitboss-daily-figures", "Daily Figures"))
{
    label(dayWordings());
    label({{"ThisWeekButton", "app-pitboss-click-this", "Click on the link for this week's wagers",
            Wording::Upper},
           {"LastWeekButton", "app-pitboss-click-last", "Click on the link for last week's wagers",
            Wording::Upper}});
    onButton(child("ThisWeekButton"), this, [this] { loadWeek(panels::Week::This); });
    onButton(child("LastWeekButton"), this, [this] { loadWeek(panels::Week::Last); });
    // The cells are wired once for the life of the screen, whatever their results. loadDay() reads
    // the active week at the click, so the same handlers serve both weeks.
    for (int day = 0; day < DAYS.size(); ++day)
        onDayCell(clip(), day, this, [this, day] { loadDay(day); });
}

void PlayerDailyFigures::loadWeek(panels::Week week)
{
    loadPanel(CasinoRemoteService::PANELS_DAILY_FIGURES,
              {{"week", panels::weekField(week)}, {"type", "summary"}},
              t("app-pitboss-loading-daily-figures", "Loading Daily Figures"))
        .send([this, week](const Reply& reply) { showWeek(week, reply["total"]); });
}

// Runs only when the reply is in, so the week that loadDay() uses changes together with the
// figures. Just the button for the other week stays visible: showing this week hides
// ThisWeekButton and shows LastWeekButton.
void PlayerDailyFigures::showWeek(panels::Week week, const Json& days)
{
    m_activeWeek = week;
    child("ThisWeekButton").setVisible(week == panels::Week::Last);
    child("LastWeekButton").setVisible(week == panels::Week::This);
    Clip& line = child("Line");
    line.setVisible(true);
    showPerson(line, getMain().getUser().name, getMain().getUser().photo);
    // The person is left empty because the name and photo have just come from the user.
    showFigures(line, Figures::fromJson({}, days, DAYS), DAYS);
}

void PlayerDailyFigures::loadDay(int day)
{
    // This goes past loadPanel(), so the room's id has to be given to dayHistoryFields() here.
    load(CasinoRemoteService::PANELS_HISTORY,
         dayHistoryFields(getMain().getUser().id, currentRoom().id, panels::weekField(m_activeWeek), day),
         historyLoadingText())
        .send([this](const Reply& reply) { showHistoryPopup(reply, *this); });
}

} // namespace pitboss
