/*
 * Runs a round of video poker between the buttons, the shared game state, the card animation and
 * the host that keeps the balance. A deal takes the stake, swaps the cards and, once they are up,
 * suggests holds; a draw swaps the cards not held and then pays the hand. Both go through
 * exchangeCards(), which locks the controls until the holder signals that the cards are up, and
 * the phase stored there decides what that signal means. Money changes pass through
 * changeBalance(), so that the state, the counters and the host move together.
 */
#include "games/videoPoker/VideoPoker.h"

#include "games/kit/Motion.h"
#include "games/kit/SoundSwitch.h"
#include "games/kit/rules/ArtLists.h"
#include "games/kit/rules/Money.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"
#include "platform/TextField.h"

namespace videoPoker {

VideoPoker::VideoPoker(Clip& root)
    : GameObject(root, "videoPoker/VideoPoker", 1366.0 / 1920)
    , m_sounds(*this, m_state.soundsOn)
    , m_cardsHolder(child("cardsHolder"), this)
{
    // The state outlives this table, so positions left from an earlier visit are put face down.
    // Bet, credit value and the sound setting carry over.
    m_state.clearCards();
    printTables();
    showCounters();
    text("winTf").setText("0");

    wireStake();
    wireHolds();
    child("dealBtn").onClick(this, [this] { deal(); });
    child("drawBtn").onClick(this, [this] { draw(); });
    kit::wireSoundSwitch(child("muteBtn"), m_state.soundsOn, [this] { play("ButtonClick"); });
    on(&m_cardsHolder, &CardsHolder::cardTurnUpComplete, this, [this] { play("CardSound", 50ms); });
    on(&m_cardsHolder, &CardsHolder::cardsTurnedUp, this, [this] { onCardsTurnedUp(); });
}

void VideoPoker::onInfoEvent(double money)
{
    m_state.totalVal = money;
    showCounters();
}

void VideoPoker::printTables()
{
    // Each row lists its pay for bets of 1 to MAX_BET; two pair, at 2 credits, gives 2, 4, 6, 8,
    // 10.
    QVariantMap rows;
    for (const WinRow& row : WIN_TABLE) {
        QVariantList credits;
        for (int bet = 1; bet <= MAX_BET; ++bet)
            credits.append(row.credits * bet);
        rows.insert(row.handType, credits);
    }
    child("winTable").setProperty("credits", rows);
    child("creditEqualsMc").setProperty("values", kit::artList(CREDIT_VALUES));
}

void VideoPoker::wireStake()
{
    // The counters are redrawn after the change, because stake changes affect the credits, the bet
    // and the marked column.
    const auto wire = [this](const QString& name, auto change) {
        child(name).onClick(this, [this, change] {
            play("ButtonClick");
            change();
            showCounters();
        });
    };
    wire("decreaseCreditValBtn", [this] { m_state.stepCreditValue(-1); });
    wire("increaseCreditValBtn", [this] { m_state.stepCreditValue(1); });
    wire("betOneBtn", [this] { m_state.betOne(); });
    wire("betMaxBtn", [this] { m_state.currentBet = MAX_BET; });
}

void VideoPoker::wireHolds()
{
    for (int position = 0; position < HAND_SIZE; ++position) {
        heldMarker(position).setPosition(CardsHolder::placeOf(position).topLeft());
        heldMarker(position).onClick(this, [this, position] {
            play("CardClicked");
            m_state.toggleHold(position);
            showHolds();
        });
    }
}

// A balance below the stake makes the tap do nothing. Otherwise the stake is taken before any card
// is drawn, and the last win's text and blinking row are cleared before the new cards turn.
void VideoPoker::deal()
{
    if (m_state.totalVal < m_state.stake())
        return;
    play("ButtonClick");
    changeBalance(-m_state.stake());
    sendGameplayState(true);
    text("winTf").setText("0");
    stopBlink();
    exchangeCards(GamePhase::DEALING);
    // The exchange has released the old holds by now, so this clears their overlays.
    showHolds();
}

// The hold overlays stay as they are until the next deal.
void VideoPoker::draw()
{
    play("ButtonClick");
    exchangeCards(GamePhase::DRAWING);
}

// Works for both phases, and its order matters. The phase is set first because fill() reads it to
// choose which cards to exclude. The controls are locked before the holder starts, because with
// all five cards held it signals the end before exchange() returns, and a later lock would undo
// the unlocking in onCardsTurnedUp().
void VideoPoker::exchangeCards(GamePhase phase)
{
    m_state.gamePhase = phase;
    setControls(Controls::None);
    child("dealBtn").setVisible(phase == GamePhase::DRAWING);
    child("drawBtn").setVisible(phase == GamePhase::DEALING);

    // Discarding marks the positions face down, and fill() then deals to exactly those.
    const auto discarded = m_state.discardUnheld();
    const auto filled = m_state.fill(Platform::current().random());
    m_cardsHolder.exchange(discarded, filled, m_state.currentCards);
}

void VideoPoker::onCardsTurnedUp()
{
    if (m_state.gamePhase == GamePhase::DEALING) {
        setControls(Controls::ForDraw);
        // Holds are only a suggestion: the markers are enabled, so the player can still change
        // them before drawing.
        m_state.holdMadeHand();
        showHolds();
    } else {
        handleWin();
        setControls(Controls::ForDeal);
    }
}

// Pays in credits times the credit's worth: two pair with a bet of 3 and credits of 5 shows 6 and
// adds 30. A losing hand also goes through changeBalance(), with 0, and the round is reported as
// over either way.
void VideoPoker::handleWin()
{
    const WinRow* row = winRow(testCards(m_state.currentCards));
    const int credits = row ? row->credits * m_state.currentBet : 0;
    changeBalance(credits * m_state.currentCreditValue);
    sendGameplayState(false);
    text("winTf").setText(QString::number(credits));
    if (!row)
        return;

    m_blinkingRow = &child(QString(row->handType) + "Marker");
    kit::fade(*m_blinkingRow, 1, 300ms).repeat(Tween::FOREVER).yoyo();
    // Relies on WinType running from the lowest hand to the highest: up to three of a kind the win
    // sounds small.
    play(row->type < WinType::STRAIGHT ? "SmallWinSound" : "BigWinSound");
}

void VideoPoker::changeBalance(int change)
{
    m_state.totalVal = kit::roundToCents(m_state.totalVal + change);
    showCounters();
    sendUpdate(change);
}

void VideoPoker::setControls(Controls controls)
{
    // The draw button is also enabled in ForDeal, but by then the drawing phase has hidden it.
    for (const char* name :
         {"decreaseCreditValBtn", "increaseCreditValBtn", "betOneBtn", "betMaxBtn", "dealBtn"})
        child(name).setEnabled(controls == Controls::ForDeal);
    child("drawBtn").setEnabled(controls != Controls::None);
    for (int position = 0; position < HAND_SIZE; ++position)
        heldMarker(position).setEnabled(controls == Controls::ForDraw);
}

void VideoPoker::showCounters()
{
    text("creditsTf").setText(numberText(m_state.credits()));
    text("betTf").setText(QString::number(m_state.currentBet));
    text("totalTf").setText(kit::moneyText(m_state.totalVal));
    // Frames count from 1, while the index counts from 0.
    child("creditEqualsMc").gotoAndStop(m_state.creditValueIndex() + 1);
    for (int bet = 1; bet <= MAX_BET; ++bet)
        child(QString("columnMarker%1").arg(bet)).setVisible(bet == m_state.currentBet);
}

void VideoPoker::showHolds()
{
    // A marker without a hold is made transparent rather than hidden, since the same marker takes
    // the tap that holds the card.
    for (int position = 0; position < HAND_SIZE; ++position)
        heldMarker(position).setOpacity(m_state.statuses[position] == CardStatus::HELD ? 1 : 0);
}

void VideoPoker::stopBlink()
{
    // Taking the pointer and clearing it in one step makes a second call do nothing. The tween
    // repeats forever, so it has to be stopped before the opacity is reset.
    if (Clip* row = std::exchange(m_blinkingRow, nullptr)) {
        Tween::stopAll(*row);
        row->setOpacity(0);
    }
}

void VideoPoker::play(const QString& sound, Millis offset) const
{
    m_sounds.play("videoPoker/VP" + sound, {.volume = 0.65, .offset = offset});
}

Clip& VideoPoker::heldMarker(int position) const
{
    return child(QString("held%1Marker").arg(position + 1));
}

} // namespace videoPoker
