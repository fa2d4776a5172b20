/*
 * Keeps the bets a user has collected, lets each stake be edited in its row, and sends the bets
 * one by one. Rows are drawn from m_lines, and their handlers find a line by its id. Typing,
 * deleting and sending pass through goFilterRenderedBets(), which first drops bets whose race has
 * started. Sending is a loop of callbacks: uploadBet() posts the first line, then onUploaded()
 * removes it and starts the next, while m_uploading bars a second run.
 */
#include "horses/Ticket.h"

#include "Bets/StakeInput.h"
#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "Utils/MeasuredRows.h"
#include "horses/RaceParts.h"
#include "platform/Clock.h"
#include "platform/InputField.h"
#include "platform/Numbers.h"
#include "platform/Stage.h"
#include "shell/Phrases.h"
#include "shell/Wording.h"
#include "shell/ZiruMain.h"
#include "sports/lines/WagerUpload.h"

namespace horses {
namespace {

using enum Wording::Case;

constexpr const char* TOTAL_LABEL = "Ticket Total";

} // namespace

void showFault(TicketFault fault)
{
    ZiruMain& main = getMain();
    switch (fault) {
    case TicketFault::None: break;
    case TicketFault::TooLarge: sports::showGameLimit(); break;
    case TicketFault::TooSmall:
        main.showError(t("app-horses-message-bet-small", "Bet is too small") + '\n' +
                       t("app-horses-message-bet-min", "Min bet is") + "  " + numberText(MIN_BET));
        break;
    case TicketFault::NotEnoughChips:
        main.showError(t("app-horses-message-low-balace", "Not Enough Chips!"));
        break;
    }
}

Ticket::Ticket(Clip& holder, QObject* owner)
    : View("horses/Ticket", holder, owner)
{
    onButton(child("RemoveBTN"), this, [this] { onClearAllBets(); });
    onButton(child("PlaceBTN"), this, [this] { onSendBets(); });
    // A tap closes the box, while a drag scrolls it.
    child("DetailsBox").onClick(this, [this](const PointerEvent& click) {
        if (!child("DetailsBox.Slider").holds(click.target))
            closeDetails();
    });
    onButton(child("DetailsBox.CloseBTN"), this, [this] { closeDetails(); });
    // Without this, a user who goes in mid-upload could leave the flag set, and onSendBets() would
    // turn the next one down.
    on(&getMain(), &ZiruMain::userGone, this, [this] { m_uploading = false; });

    initializeI18N(this, [this] {
        applyWording(clip(),
                     {{"DetailsBox.txtLabel", "app-horses-label-combination", "Combination"},
                      {"txtTotalBetsText", "app-horses-label-total-bets", "Total Bet(s)", AsIs, "%1:"},
                      {"RemoveBTN", "app-horses-button-remove-all", "Remove All"},
                      {"PlaceBTN", "app-horses-button-place-bet", "Place Bet"},
                      {"txtEmpty", "app-horses-ticket-empty",
                       "Tick your horses, enter an amount and add them to the ticket."}});
        // An empty ticket is left alone, since showTotals() would write a zero total where
        // onClearAllBets() keeps the field blank.
        if (!m_lines.empty())
            renderPlayerBets();
    });
}

RowList& Ticket::rows() const
{
    return child<RowList>("BetDataContainer");
}

Ticket::Line& Ticket::line(int id)
{
    // The id must still be on the ticket: for one that is gone, find() gives the end and at()
    // throws.
    return m_lines.at(std::ranges::find(m_lines, id, &Line::id) - m_lines.begin());
}

void Ticket::remove(int id)
{
    std::erase_if(m_lines, [id](const Line& line) { return line.id == id; });
}

void Ticket::addBetsToPocket(const QList<HorseBet>& bets)
{
    // Ids count up from 1 and are not reused after a removal, so a late upload reply cannot hit
    // another bet.
    for (const HorseBet& bet : bets)
        m_lines.push_back({++m_lastId, bet});
    renderPlayerBets();
    rows().reveal(rows().count() - 1);
}

void Ticket::onClearAllBets()
{
    m_lines.clear();
    renderPlayerBets();
    // Comes last, because renderPlayerBets() has just written a zero total.
    showText(clip(), "TotalBet", {});
}

void Ticket::renderPlayerBets()
{
    for (Line& line : m_lines)
        line.edited = false;
    m_totalLabel = t("app-horses-label-ticket-total", TOTAL_LABEL);
    showRows();
    showTotals();
}

// Between two draws lines are only taken away, so comparing counts is enough to tell whether the
// rows are out of date. With three rows and one race started, two lines are left and the rows are
// rebuilt; after a typed stake, three still equals three and only the totals change.
void Ticket::goFilterRenderedBets()
{
    std::erase_if(m_lines, [](const Line& line) { return line.bet.race().hasStarted(currentTime()); });
    m_totalLabel = TOTAL_LABEL;
    // Otherwise the rows stay, for the user may be typing in one.
    if (rows().count() != std::ssize(m_lines))
        showRows();
    showTotals();
}

void Ticket::showRows()
{
    // What the row's height depends on is shown before the row is measured.
    const auto showMeasured = [this](Clip& row, int index) {
        const HorseBet& bet = m_lines[index].bet;
        showText(row, "BetType", tU("app-horses-label-bet-ticket", "BET TICKET") + " - " + bet.getBetType());
        showText(row, "BetInfo", bet.track().name + " - " + bet.race().date + " - " + raceTitle(bet.race()));
        showText(row, "BetDetails", bet.getSelectionValue());
        row.child("DetailsButton").setVisible(bet.isExotic());
    };
    setMeasuredRows(rows(), this, std::ssize(m_lines), "horses/HorsesBet", showMeasured,
                    std::bind_front(&Ticket::fillRow, this));
}

void Ticket::fillRow(Clip& row, int index)
{
    // Handlers keep the id because positions shift, and references into the vector die, when lines
    // are added or erased.
    const int id = m_lines[index].id;
    const HorseBet& bet = m_lines[index].bet;
    showText(row, "BetsTotal",
             t("app-horses-label-bets", "bets") + ": " + QString::number(bet.bets()) + " @");
    showRisk(row, index);

    auto& amount = row.child<InputField>("BetValue");
    if (bet.amount() > 0)
        amount.setText(m_lines[index].edited ? formatChips(bet.amount()) : formatNumbers(bet.amount()));
    on(&amount, &InputField::focusIn, &row, [this, id] { line(id).edited = true; });
    sports::attachStake(amount, &row, [this, id](double value) {
        // The stake is stored first, since the filter may erase this very line and rebuild the
        // rows.
        line(id).bet.setValue(value);
        goFilterRenderedBets();
    });

    applyWording(row, {{"DetailsButton", "app-horses-button-details", "View Details", Upper}});
    onButton(row.child("DetailsButton"), this,
             [this, id](const PointerEvent& click) { showDetails(line(id).bet.combos(), click.position); });
    onButton(row.child("DeleteBTN"), this, [this, id] {
        remove(id);
        goFilterRenderedBets();
    });
}

// showTotals() runs this over the rows already drawn, so their order must match m_lines by then. A
// risk of zero blanks the text.
void Ticket::showRisk(Clip& row, int index) const
{
    const double risk = m_lines[index].bet.risk();
    showText(row, "BetTotal", risk > 0 ? m_totalLabel + ": " + formatChips(risk) : QString());
}

void Ticket::showTotals()
{
    rows().forEachRow(std::bind_front(&Ticket::showRisk, this));
    double total = 0;
    for (const Line& line : m_lines)
        total += line.bet.risk();
    showText(clip(), "TotalBet", formatChips(total));
    setButtonEnabled(child("PlaceBTN"), total > 0);
}

void Ticket::showDetails(const Combos& combos, QPointF pointer)
{
    Clip& box = child("DetailsBox");
    box.setProperty("pointerY", clip().fromStage(pointer).y());
    box.setVisible(true);
    auto& list = box.child<RowList>("DataContainer");
    list.setRows(this, combos.size(), "horses/CombinationLine", [combos](Clip& row, int index) {
        showText(row, "IndexText", QString::number(index + 1));
        showText(row, "ValueText", combos[index].join('-'));
    });
    list.goTop();

    const auto onPress = [this, &box](const PointerEvent& press) {
        if (!box.holds(press.target))
            closeDetails();
    };
    // Listens on the whole stage while the box is open, so that a press elsewhere closes it;
    // presses inside are left to the box's own click handler.
    m_outsidePress = Stage::current().root().listen(Pointer::Press, this, onPress, {.capture = true});
}

void Ticket::closeDetails()
{
    m_outsidePress.stop();
    child("DetailsBox").setVisible(false);
}

void Ticket::onSendBets()
{
    ZiruMain& main = getMain();
    // Runs first, so that started races count neither for the empty test nor for the risks. The
    // user check stands last in the condition below, so it is reached only with something to send
    // and no upload running.
    goFilterRenderedBets();
    if (m_uploading || m_lines.empty() || !main.checkOrAskUser())
        return;

    QList<double> risks;
    for (const Line& line : m_lines)
        risks += line.bet.risk();
    const UserInfo& user = main.getUser();
    const TicketFault fault =
        validateBets(risks, main.getChips(user.wagerPurse()),
                     user.casino ? std::optional(user.casino->gameLimit) : std::nullopt);
    if (fault == TicketFault::None)
        uploadBet();
    else
        showFault(fault);
}

// One at a time, because the ticket may lose bets to the clock between two.
void Ticket::uploadBet()
{
    // Needs a line on the ticket; both callers test for that first.
    const Line& first = m_lines.front();
    const auto onCancel = [this] {
        m_uploading = false;
        goFilterRenderedBets();
        showFault(TicketFault::NotEnoughChips);
    };
    // Set before the send, as each of the callbacks below clears it.
    m_uploading = true;
    const sports::WagerRequest wager{CasinoRemoteService::HORSES_CREATE_WAGER, first.bet.form(),
                                     first.bet.risk()};
    // The id is captured by value, because the line may be gone when the reply comes.
    sports::sendDataToDB(std::vector{wager}, this,
                         {.complete = [this, id = first.id] { onUploaded(id); },
                          .cancel = onCancel,
                          .failed = [this](bool) { m_uploading = false; }});
}

// With three lines this runs three times, and onWagerPosted() is called once, after the last.
// remove() does nothing if the clock has already dropped the line.
void Ticket::onUploaded(int id)
{
    m_uploading = false;
    remove(id);
    if (m_lines.empty()) {
        onClearAllBets();
        getMain().onWagerPosted();
    } else {
        renderPlayerBets();
        uploadBet();
    }
}

} // namespace horses
