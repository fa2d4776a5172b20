/*
 * Runs the roulette table: it takes bets, spins the wheel and settles. The bets and the money live
 * in state(), and the layout, buttons and texts are brought into line after each change. Placing
 * coins, rebetting and spinning all begin with startNextGame(), which clears a finished game off
 * the table. A spin draws its result first, then lets the wheel show it, and settle() runs from
 * the wheel's callback.
 */
#include "games/roulette/AmericanRoulette.h"

#include "games/kit/SoundSwitch.h"
#include "games/roulette/BetLayout.h"
#include "games/roulette/History.h"
#include "games/roulette/NeighboursSelector.h"
#include "games/roulette/Popup.h"
#include "games/roulette/Wheel3D.h"
#include "games/roulette/rules/BetPositionsDO.h"
#include "games/roulette/rules/Wheel.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/TextField.h"

namespace roulette {

namespace {

constexpr auto BALANCE_TOO_LOW = "Your account balance is too low to place this bet.";
const QStringList REBET_BUTTONS{"rebetBtn", "rebetAndpinBtn"};

QString chipName(size_t index)
{
    return "chip" + QString::number(index + 1);
}

} // namespace

AmericanRoulette::AmericanRoulette(Clip& root)
    : TableGame(root, "roulette/Table", STAGE_WIDTH, settings().soundsOn)
    , m_layout(*new BetLayout(*this, [this](const QString& place) { return placeCoins({place}); }))
    , m_wheel(*new Wheel3D(*this, settings().soundsOn))
    , m_messagePopup(*new Popup(child("MessagePopup"), 381, sounds()))
    , m_payoutsPopup(*new Popup(child("PayputPopup"), 68, sounds()))
{
    // The state is static and still holds what an earlier showing left, so it is reset before
    // setTexts() reads it.
    state().resetTable();
    new NeighboursSelector(*this, settings().neighboursSelectorValue, m_layout,
                           [this](const QStringList& places) { placeCoins(places); });
    wireChips();
    wireButtons();
    lightChips();
    setTexts();
    m_payoutsPopup.showAtOnce();
}

GameSettingsDO& AmericanRoulette::settings()
{
    // One instance serves every showing of the table, so the chosen coin and the sound switch
    // persist, and the references handed to the sounds and the wheel stay valid.
    static GameSettingsDO kept;
    return kept;
}

GameStateVO& AmericanRoulette::state()
{
    static GameStateVO kept;
    return kept;
}

void AmericanRoulette::wireChips()
{
    for (size_t i = 0; i < GameSettingsDO::COIN_VALUES.size(); ++i) {
        Clip& chip = child(chipName(i));
        chip.setHandCursor(true);
        // Any change of hovering relights the whole row, since a chip's frame depends on both the
        // pointer and the choice.
        on(&chip, &Clip::hoveredChanged, this, [this] { lightChips(); });
        chip.onClick(this, [this, i] {
            sounds().playBetSound();
            settings().selectedCoinValue = GameSettingsDO::COIN_VALUES[i];
            lightChips();
        });
    }
}

void AmericanRoulette::wireButtons()
{
    onButton("spinBtn", this, [this] { spin(); });
    onButton("clearBetsBtn", this, [this] { clearBets(); });
    onButton("rebetBtn", this, [this] { rebet(); });
    onButton("rebetAndpinBtn", this, [this] {
        // Spins only if the old bets were accepted; otherwise the message about the balance
        // stands.
        if (rebet())
            spin();
    });
    onButton("payoutsBtn", this, [this] { m_payoutsPopup.show(); });

    Clip& mute = child("muteBtn");
    kit::wireSoundSwitch(mute, settings().soundsOn, [this] { sounds().playClickSound(); });
    // The switch changes the setting before it changes the frame, so the wheel already reads the
    // new value here.
    on(&mute, &Clip::frameChanged, this, [this] { m_wheel.adjustSpinSoundVolume(); });
}

void AmericanRoulette::lightChips()
{
    for (size_t i = 0; i < GameSettingsDO::COIN_VALUES.size(); ++i) {
        Clip& chip = child(chipName(i));
        chip.gotoAndStop(
            chip.hovered() || GameSettingsDO::COIN_VALUES[i] == settings().selectedCoinValue ? 2 : 1);
    }
}

void AmericanRoulette::onInfoEvent(double money)
{
    state().setPurse(money);
    setTexts();
}

void AmericanRoulette::setTexts()
{
    // The win field stays blank except at the end of a spin.
    showMoney(state().bankroll(), state().atTheEndOfSpinning());
}

void AmericanRoulette::startNextGame()
{
    if (state().startNextGame())
        m_layout.clear();
    setTexts();
}

bool AmericanRoulette::placeCoins(const QStringList& placeNames)
{
    startNextGame();
    // All the places of a neighbour bet go in one request, and a refusal returns before any chip
    // is drawn.
    if (!state().placeCoins(placeNames, settings().selectedCoinValue)) {
        sounds().playClickSound();
        showMessage(BALANCE_TOO_LOW);
        return false;
    }
    // Once for a whole neighbour bet: nineteen copies of one sound at one instant only distort.
    sounds().playBetSound();
    for (const QString& name : placeNames)
        m_layout.showStake(name, state().stakeOn(name));
    offerRebet(false);
    setTexts();
    return true;
}

void AmericanRoulette::clearBets()
{
    state().clearBets();
    m_layout.clear();
    setShown({"clearBetsBtn"}, false);
    // Rebet comes back only if there are earlier bets to repeat, which offerRebet() would not
    // check.
    setShown(REBET_BUTTONS, !state().previousBets().empty());
    setTexts();
}

bool AmericanRoulette::rebet()
{
    offerRebet(false);
    startNextGame();
    if (!state().rebet()) {
        showMessage(BALANCE_TOO_LOW);
        return false;
    }
    for (const Bet& bet : state().currentBets())
        m_layout.showStake(bet.placeHolderName, bet.value);
    setTexts();
    return true;
}

void AmericanRoulette::spin()
{
    startNextGame();
    // A spin without bets is allowed. With bets, the purse may have shrunk since they were placed,
    // so it is checked again.
    if (state().bankroll().bet() > 0 && !state().bankroll().coversTable())
        return showMessage(BALANCE_TOO_LOW);

    // Bets and buttons stay locked until settle(), so neither the stakes nor a second spin can
    // interfere with the run.
    setShown(REBET_BUTTONS + QStringList{"clearBetsBtn"}, false);
    setTakingBets(false);
    Random& random = Platform::current().random();
    const BallAnim& run = BALL_ANIMS[random.below(BALL_ANIMS.size())];
    // The pocket is drawn independently of the ball's animation, and the callback carries it to
    // settle().
    const int position = random.below(POCKETS);
    m_wheel.spin(run, position, [this, position] { settle(NUMBERS_ROT_DIFS[position]); });

    // The stake is taken and reported only after the wheel has been started, so the wheel must
    // call back later and not from within spin().
    sendUpdate(-state().startSpin());
    sendGameplayState(true);
}

void AmericanRoulette::settle(const QString& winnerNumber)
{
    // The chips are judged against the current bets before state().settle() moves the state on.
    m_layout.showResult(state().currentBets(), winnerNumber);
    addNewNumber(child("history"), winnerNumber);
    const double win = state().settle(winnerNumber);
    if (win > 0)
        sounds().playWinSound();
    offerRebet(true);
    setTakingBets(true);
    setTexts();

    // The win is reported even when it is 0, so each spin sends two updates: the stake as a
    // negative sum and then what came back.
    sendUpdate(win);
    sendGameplayState(false);
}

// Rebet and Clear replace each other: one pair repeats old bets, the other button removes new
// ones.
void AmericanRoulette::offerRebet(bool offered)
{
    setShown(REBET_BUTTONS, offered);
    setShown({"clearBetsBtn"}, !offered);
}

void AmericanRoulette::setTakingBets(bool taking)
{
    setShown({"spinBtn"}, taking);
    // The bet areas stay in sight during a spin but their children take no clicks.
    for (const char* name : {"betPlacers", "neighboursSelector"})
        child(name).setMouseChildren(taking);
}

void AmericanRoulette::showMessage(const QString& message)
{
    text("MessagePopup.tf").setText(message);
    m_messagePopup.show();
}

} // namespace roulette
