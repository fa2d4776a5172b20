/*
 * Runs a card table's round from the first chip to the next game. Clicks on the places fill
 * m_stakes, m_stacks and the bankroll, which have to change together, and Deal hands the stakes
 * and piles to the derived game's dealCards(). That game may call raiseBet() while it plays, then
 * settle(), then prepareNewGame(). New Bet and Rebet both sweep the table first and go on after a
 * timer.
 */
#include "games/kit/CardTable.h"

#include "games/kit/ChipSelector.h"
#include "games/kit/Motion.h"

namespace kit {

namespace {

constexpr Millis REBET_TIME = 1200ms;
const QStringList NEW_GAME_BUTTONS{"newBetBtn", "rebetBtn"};

} // namespace

CardTable::CardTable(Clip& root, const QString& art, TableSettings& settings, Millis reopenTime)
    : TableGame(root, art, STAGE_WIDTH, settings.soundsOn)
    , m_settings(settings)
    , m_cards(*new CardLayer(child("cards"), sounds()))
    , m_chips(*new ChipSelector(*this, settings, sounds()))
{
    for (size_t i = 0; i < m_stakes.size(); ++i)
        wirePlace(i);
    wireSoundSwitch();
    onButton("clearBetsBtn", this, [this] { onClearBetsClicked(); });
    onButton("dealBtn", this, [this] { onDealBtnClicked(); });
    onButton("newBetBtn", this, [this, reopenTime] {
        clearTable();
        after(this, reopenTime, [this] { preparePlacingBets(); });
    });
    onButton("rebetBtn", this, [this] {
        clearTable();
        // REBET_TIME is 400 ms longer than SWEEP_TIME, so the old cards and chips are gone before
        // new ones are dealt.
        after(this, REBET_TIME, [this] { playPreviousBets(); });
    });
    preparePlacingBets();
}

Clip& CardTable::betPlace(size_t index) const
{
    return child("betPlace" + QString::number(index + 1));
}

void CardTable::wirePlace(size_t index)
{
    Clip& place = betPlace(index);
    place.onClick(this, [this, index] { onBetPlaceClicked(index); });
    onHover(place, this, [&light = place.child("light")](bool over) { fade(light, over, 200ms); });
    m_chips.floatOver(place);
}

void CardTable::wireSoundSwitch()
{
    const auto turn = [this](bool on) {
        m_settings.soundsOn = on;
        setShown({"soundsOnBtn"}, on);
        setShown({"soundsOffBtn"}, !on);
    };
    child("soundsOnBtn").onClick(this, [turn] { turn(false); });
    child("soundsOffBtn").onClick(this, [turn] { turn(true); });
    turn(m_settings.soundsOn);
}

void CardTable::onInfoEvent(double money)
{
    // Chips waiting on the table still count against the new purse: with 60 waiting and a purse of
    // 50 the balance is -10, and setTexts() disables Deal.
    m_bankroll.setPurse(money);
    setTexts();
}

void CardTable::setTexts()
{
    showMoney(m_bankroll);
    setLive({"dealBtn"}, total(m_stakes) > 0 && m_bankroll.coversTable());
}

void CardTable::preparePlacingBets()
{
    setShown(NEW_GAME_BUTTONS, false);
    setShown({"dealBtn"}, true);
    setPlacing(true);
    setTexts();
}

void CardTable::setPlacing(bool placing)
{
    m_chips.setPlacing(placing);
    setLive({"clearBetsBtn"}, placing);
    for (size_t i = 0; i < m_stakes.size(); ++i) {
        betPlace(i).setEnabled(placing);
        betPlace(i).setVisible(placing);
    }
}

void CardTable::onBetPlaceClicked(size_t index)
{
    // A 500 chip on a place that holds 400 adds 100. A full place gives 0, and the click does
    // nothing.
    const double amount = m_settings.amountToAdd(m_stakes[index]);
    if (amount <= 0 || !m_bankroll.place(amount))
        return;
    sounds().playBetSound();
    addToPlace(index, amount);
    setTexts();
}

void CardTable::addToPlace(size_t index, double amount)
{
    m_stakes[index] += amount;
    if (m_stacks[index])
        m_stacks[index]->addValue(amount);
    else
        m_stacks[index] =
            &addStack(amount, betPlace(index).child("stakePoint").mapToItem(this, {}).toPoint());
}

void CardTable::onClearBetsClicked()
{
    // The array is emptied before the piles go, so m_stacks keeps no pointer to a removed pile.
    for (CoinStack* stack : std::exchange(m_stacks, {})) {
        if (stack)
            stack->remove();
    }
    m_stakes = {};
    m_bankroll.takeBack();
    setTexts();
}

void CardTable::onDealBtnClicked()
{
    // Zeroing m_stakes here keeps Deal disabled in setTexts() below. With 50 waiting and a purse
    // of 200, commit() leaves 150, while the bet on show stays 50.
    m_previousBets = std::exchange(m_stakes, {});
    const double stake = m_bankroll.commit();
    setPlacing(false);
    setTexts();
    dealCards(m_previousBets, std::exchange(m_stacks, {}));
    sendUpdate(-stake);
    sendGameplayState(true);
}

bool CardTable::raiseBet(double amount)
{
    if (!m_bankroll.place(amount))
        return false;
    // The play is already running, so the stake leaves the purse at once. m_previousBets stays as
    // it was: Rebet repeats the opening stakes without the raise.
    m_bankroll.commit();
    setTexts();
    sendUpdate(-amount);
    return true;
}

void CardTable::settle(double returned)
{
    m_bankroll.settle(returned);
    setTexts();
    // Reports the rounded sum that the purse received, 7.13 for a return of 7.125. The stake left
    // the purse at commit(), so `returned` must include any part of it that comes back.
    sendUpdate(m_bankroll.win());
    sendGameplayState(false);
}

void CardTable::prepareNewGame()
{
    setShown({"dealBtn"}, false);
    setShown(NEW_GAME_BUTTONS, true);
    setLive(NEW_GAME_BUTTONS, true);
}

void CardTable::clearTable()
{
    // Keeps a second press from starting a second timer; prepareNewGame() enables the buttons
    // again.
    setLive(NEW_GAME_BUTTONS, false);
    m_bankroll.clearBet();
    m_bankroll.clearWin();
    setTexts();
    sweep();
}

void CardTable::playPreviousBets()
{
    preparePlacingBets();
    // The old stakes are placed as one sum or not at all. On refusal the table is already open for
    // new bets.
    if (!m_bankroll.place(total(m_previousBets)))
        return;
    for (size_t i = 0; i < m_stakes.size(); ++i) {
        if (m_previousBets[i] > 0)
            addToPlace(i, m_previousBets[i]);
    }
    // Calling the Deal handler directly bypasses the click sound that onButton() adds.
    sounds().playClickSound();
    onDealBtnClicked();
}

CoinStack& CardTable::addStack(double value, QPointF place)
{
    auto& stack = *new CoinStack(child("stacks"));
    stack.setPosition(place);
    stack.setValue(value);
    return stack;
}

CoinStack& CardTable::payBeside(const CoinStack& stake, double value, QPointF offset, Millis delay)
{
    CoinStack& winnings = addStack(value, HOUSE);
    winnings.stackBefore(&stake);
    // The target is worked out now, not after the delay, so the stake must already lie in its
    // final place.
    slide(winnings, stake.position() + offset).delay(delay);
    return winnings;
}

Clip& CardTable::addLabel(const QString& art)
{
    return child("tags").add(art);
}

} // namespace kit
