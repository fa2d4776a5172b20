/*
 * Lets the player pick a race, a bet type and runners on one track, and turns the ticks into bets
 * on the ticket. Each choice resets what depends on it: a race selects its first bet type, a bet
 * type returns to a straight bet, and that clears the ticks and rebuilds the rows. The selection
 * holds the type, the key and the ticks, and the rows only mirror it. A timer drops races that
 * have started, both here and on the ticket.
 */
#include "horses/RacesScreen.h"

#include "Bets/StakeInput.h"
#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "Utils/Log.h"
#include "Utils/RowList.h"
#include "Utils/SimpleClipButton.h"
#include "horses/RaceParts.h"
#include "horses/Ticket.h"
#include "platform/Clock.h"
#include "platform/InputField.h"
#include "platform/LocalStore.h"
#include "shell/Phrases.h"
#include "shell/Wording.h"
#include "shell/ZiruMain.h"

namespace horses {
namespace {

using enum Wording::Case;

// A race may therefore stay on offer for up to this long after its start.
constexpr Millis START_CHECK = 60s;
constexpr std::pair<const char*, Key> OPTIONS[] = {{"ChBox", Key::Box}, {"ChBoxKey", Key::Keyed}};

// Frames of the stake's background, which count from 1.
enum StakeLook { Normal = 1, Refused = 2 };

/// The names of a row's tick boxes, from left to right.
QStringList boxNames(const Selection& selection)
{
    QStringList names;
    const BetType& type = selection.type;
    // Types without named singles get "Ch1", "Ch2" and so on; the others get "ChBox" and the
    // single's name. The titles and the rows both use this list, which keeps their columns in
    // step.
    for (int column = 0; column < type.columnCount(selection.key); ++column)
        names += type.singles.isEmpty() ? "Ch" + QString::number(column + 1) : "ChBox" + type.singles[column];
    return names;
}

} // namespace

RacesScreen::RacesScreen(Clip& holder, QObject* section)
    : View("horses/Races", holder, section)
    , m_ticket(*new Ticket(child("TicketHolder"), this))
{
    for (const auto& [name, key] : OPTIONS) {
        attachSound(child(name));
        // Tapping the option that is on goes back to Straight, and tapping the other one replaces
        // it, so both are never on together.
        child(name).onClick(this,
                            [this, key = key] { setKey(m_selection.key == key ? Key::Straight : key); });
    }
    auto& stake = child<InputField>("Stake.BetValue");
    // Nothing happens while typing, as the stake is read when a bet is added.
    sports::attachStake(stake, this, [](double) {});
    // Returning to the field takes away the refused look.
    on(&stake, &InputField::focusIn, this, [this] { child("InputBG").gotoAndStop(Normal); });
    onButton(child("AddButton"), this, [this] { onRaceBetSelected(); });
    onButton(child("WarningHorsesBox.CloseBTN"), this,
             [this] { child("WarningHorsesBox").setVisible(false); });
    initializeI18N(this, [this] { onI18N(); });
}

void RacesScreen::onI18N()
{
    labelFacts(clip());
    applyWording(clip(), {{"txtLabelTrainer", "app-horses-trainer", "Trainer"},
                          {"txtLabelWeight", "app-horses-weight", "Weight"},
                          {"txtLabelPrice", "app-horses-price", "Price"},
                          {"AddButton", "app-horses-button-add-to-ticket", "Add to Ticket", Upper},
                          {"txtLabelBetAmount", "app-horses-label-bet-amount", "Bet\nAmount"},
                          {"txtLabelRaces", "app-horses-label-races", "Races"},
                          {"WarningHorsesBox.txtMessage", "app-horses-instructions",
                           "Today's Horse Racing Entries will be marked 3 times throughout the day and not "
                           "after each race."}});
    showText(clip(), "txtLabelRunner",
             t("app-horses-label-runner", "Runner") + " / " + t("app-horses-label-jockey", "Jockey"));
    // The description is translated too, so it is written again here. This also works before a
    // race is chosen.
    showRaceTexts();
}

void RacesScreen::displayRaces(const HorsesTrack& track)
{
    m_startCheck = every(this, START_CHECK, [this] {
        goFilterRenderedRaces();
        m_ticket.goFilterRenderedBets();
    });
    m_ticket.onClearAllBets();
    // The index refers to the previous track's list. Were it kept, it could pass as an open race
    // of the new track, and the race's tabs and rows would not be rebuilt.
    m_race.reset();
    m_track = track;
    showTrack(clip(), track);
    goFilterRenderedRaces();
    showDailyNotice();
}

void RacesScreen::showDailyNotice()
{
    const LocalStore state("horsesWarningState");
    const QString today = currentTime().date().toString("d/M/yyyy");
    // The date of the last showing is stored as text, so the notice appears on the first visit of
    // a day and stays hidden for the rest of it.
    const bool first = state.value("date").toString() != today;
    child("WarningHorsesBox").setVisible(first);
    if (first)
        state.set("date", today);
}

// Runs for a new track and again with the timer. The race buttons are rebuilt on both occasions.
void RacesScreen::goFilterRenderedRaces()
{
    QList<qsizetype> open;
    QStringList numbers;
    for (qsizetype index = 0; index < m_track.races.size(); ++index) {
        if (!m_track.races[index].hasStarted(currentTime())) {
            open += index;
            numbers += m_track.races[index].number;
        }
    }
    // A race that is still open is left selected and untouched, so the timer does not wipe ticks
    // the player has set. Otherwise the first open race takes over, or none when all have started.
    if (!m_race || !open.contains(*m_race))
        doSelectRace(open.isEmpty() ? std::nullopt : std::optional(open.first()));
    // Buttons count open races, while m_race counts all of the track's. With races 0 and 1 of five
    // started, open is 2, 3, 4, and button 1 selects race 3. The handler keeps its own copy of
    // that list. Without a race, the -1 is not found and no button is on.
    showChoices(child("RaceContainer"), "horses/RaceNumberButton", "Race", numbers,
                open.indexOf(m_race.value_or(-1)), [this, open](int index) { doSelectRace(open[index]); });
}

void RacesScreen::doSelectRace(std::optional<qsizetype> index)
{
    // Set before the rest, because the texts and rows built below read the current race.
    m_race = index;
    const QStringList types = m_race ? race().betTypes : QStringList();
    showChoices(child("TabContainer"), "horses/HorsesBetTypeTab", "Tab", types, 0,
                [this, types](int tab) { selectBetType(types[tab]); });
    child("RaceBlock").setVisible(!types.isEmpty());
    // Tab 0 is shown as selected, so its type is applied here without a tap. With no types the
    // name is empty.
    selectBetType(types.value(0));
    // Only a change of race asks for the top of the list; a change of bet type does not.
    child<RowList>("RaceBlock.DataContainer").goTop();
}

void RacesScreen::selectBetType(const QString& name)
{
    m_selection.type = BetType::named(name);
    child("InputBG").gotoAndStop(Normal);
    showChildren(clip(), {"BoxLabel", "ChBox", "ChBoxKey"}, m_selection.type.boxable);
    showRaceTexts();
    // Comes after the type is set, because the columns depend on both. Starting at Straight also
    // keeps a Box or Keyed choice from passing to a type that cannot be boxed.
    setKey(Key::Straight);
}

void RacesScreen::showRaceTexts()
{
    const BetType& type = m_selection.type;
    showFacts(clip(), m_race ? &race() : nullptr, m_track.origin);
    showText(clip(), "DescriptionText",
             type.name.isEmpty() ? QString() : t("app-horses-description-" + type.name, type.description));
}

void RacesScreen::setKey(Key key)
{
    m_selection.key = key;
    for (const auto& [name, option] : OPTIONS)
        child<SimpleClipButton>(name).setSelected(option == key);
    child("Titles").setProperty("boxes", boxNames(m_selection));
    // The number of columns may have changed with the key, so old ticks would no longer fit.
    clearTicks();
}

void RacesScreen::clearTicks()
{
    const qsizetype runners = m_race ? race().entries.size() : 0;
    // The ticks are sized before the rows are made, since fillRow() looks up its own index in
    // them. Without a race there are no runners, and fillRow() has no row to fill.
    m_selection.ticks.assign(runners, {});
    child<RowList>("RaceBlock.DataContainer")
        .setRows(this, runners, "horses/HorseEntryLine", std::bind_front(&RacesScreen::fillRow, this));
}

void RacesScreen::fillRow(Clip& row, int index)
{
    const QList<HorsesEntry>& entries = race().entries;
    const HorsesEntry& entry = entries[index];
    row.child("PN").setProperty("number", QString::number(entry.horseNumber));
    showText(row, "PPText", entry.pp);
    showText(row, "RunnerText", entry.horseName);
    showText(row, "JockeyText", entry.jockey);
    showText(row, "TrainerText", entry.trainer);
    showText(row, "WeightText", entry.weight);
    showText(row, "PriceText", entry.price);
    showText(row, "OddsText", entry.odds);

    // True for the first entry with its pp: with 1, 1, 2 the rows 0 and 2 qualify. Bracket bets
    // get boxes only on those rows, so a shared pp can be ticked in one place.
    const bool firstOfPost =
        std::ranges::find(entries, entry.pp, &HorsesEntry::pp) - entries.begin() == index;
    if (m_selection.type.isBracket() && !firstOfPost)
        return;
    const QStringList names = boxNames(m_selection);
    for (int column = 0; column < names.size(); ++column) {
        auto& box = row.child("Boxes").add<SimpleClipButton>("horses/TickBox",
                                                             {{"position", column}, {"count", names.size()}});
        box.setObjectName(names[column]);
        // Read from the selection rather than from an earlier box, so a row that is filled again
        // shows the right ticks.
        box.setSelected(m_selection.ticks[index][column]);
        box.onClick(this, [this, index, column] { m_selection.ticks[index].flip(column); });
    }
}

// Checks the stake first and the ticks second. A stake below MIN_BET marks the field and reports
// the fault, leaving the ticks as they are.
void RacesScreen::onRaceBetSelected()
{
    const double stake = typedAmount(text("Stake.BetValue").text());
    child("InputBG").gotoAndStop(stake < MIN_BET ? Refused : Normal);
    if (stake < MIN_BET)
        return showFault(TicketFault::TooSmall);

    // Three outcomes: no value means that the ticks do not form a valid bet and brings an error,
    // an empty list ends quietly, and a filled list goes to the ticket.
    const std::optional<QList<HorseBet>> bets = m_selection.bets(m_track, race(), stake);
    if (!bets)
        return getMain().showError(t("app-horses-message-wrong-selection", "Wrong Selection"));
    if (bets->isEmpty())
        return;
    if (bets->first().isExotic())
        Utils::debugInfo(bets->first().selection());
    // The bets are already worked out, so the ticks can be cleared for the next one.
    clearTicks();
    child("WarningHorsesBox").setVisible(false);
    m_ticket.addBetsToPocket(*bets);
}

} // namespace horses
