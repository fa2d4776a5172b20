/*
 * Shows a baccarat coup on the card table. dealCards draws the whole coup at once and then
 * schedules the cards, their totals and the results, so the animation has no say in the outcome.
 * showResults settles the bets and gathers the stacks that are not lost in m_returnedStacks, which
 * sweep later sends to the player while it clears the hands.
 */
#include "games/baccarat/Baccarat.h"

#include "games/kit/Motion.h"
#include "platform/Platform.h"
#include "platform/TextField.h"

namespace baccarat {

namespace {

constexpr QPointF PLAYER_CARD1{-145, -285};
constexpr QPointF DEALER_CARD1{25, -285};
/// A hand of three fits its box on the felt, between its first card and the other hand's, with nearly
/// half of each covered card in view: the cards lie a little smaller than the shoe's (76 by 106.4) and
/// further apart.
constexpr qreal HAND_SCALE = 0.76;
constexpr QPointF HAND_STEP{33, -4};

constexpr std::array<QPointF, 3> WIN_LABEL_POINTS{{{986, 361}, {1061, 486}, {1062, 659}}};
constexpr std::array<QPointF, 3> LOSS_LABEL_POINTS{{{748, 372}, {750, 507}, {750, 671}}};

} // namespace

Baccarat::Baccarat(Clip& root)
    : CardTable(root, "baccarat/Table", settings(), SWEEP_TIME)
    , m_history(child("history"))
{
    kit::onHover(child("helpBtn"), this, [this](bool over) { kit::fade(child("paytable"), over, 350ms); });
    cards().setHandScale(HAND_SCALE);
}

kit::TableSettings& Baccarat::settings()
{
    static kit::TableSettings kept;
    return kept;
}

Clip& Baccarat::winValue(Place place) const
{
    // The clips are numbered from 1, so TIE has winValue1.
    return child("winValue" + QString::number(place + 1));
}

void Baccarat::dealCards(const kit::Stakes&, const Stacks& stacks)
{
    kit::Shoe shoe(Platform::current().random());
    m_coup = playCoup([&] { return shoe.getRandomCard(); });
    m_stakeStacks = stacks;

    for (const size_t index : {0, 1}) {
        // The first four cards leave at 0, 500, 1000 and 1500 ms, player and banker in turn.
        dealCard(PLAYER, index, index * 1000ms);
        dealCard(BANKER, index, index * 1000ms + 500ms);
    }
    // A third card pushes whatever follows back by a second: with one on both sides they leave at
    // 2700 and 3700 ms and the results come at 4700; with none, the results come at 2700.
    Millis offset = 2700ms;
    for (const Place side : {PLAYER, BANKER}) {
        if (hand(side).cards.size() == 3) {
            dealCard(side, 2, offset);
            offset += 1s;
        }
    }
    after(this, offset, [this] { showResults(); });
}

void Baccarat::dealCard(Place side, size_t index, Millis offset)
{
    const QPointF place = (side == BANKER ? DEALER_CARD1 : PLAYER_CARD1) + HAND_STEP * qreal(index);
    const auto arrived = [this, side, index] { showTotal(side, index); };
    display(side).cards.push_back(&cards().dealCardTo(hand(side).cards[index], place, offset, true, arrived));
}

void Baccarat::showTotal(Place side, size_t index)
{
    // A reference, so that the label made for the first card is stored and later cards reuse it.
    Clip*& label = display(side).handValueMc;
    if (!label)
        label = &addLabel("kit/HandValueMc");
    label->setObjectName(side == BANKER ? "bankerValue" : "playerValue");
    // The coup is already complete, so the count stops at the card that has just arrived: a 7 and
    // an 8 show 7, then 5.
    label->text("tf").setText(QString::number(hand(side).valueOfFirst(index + 1)));
    label->setPosition(cards().valuePoint(*display(side).cards[index]));
    label->setOpacity(0);
    kit::fade(*label, 1, 250ms).delay(250ms);
}

void Baccarat::showResults()
{
    m_history.add(m_coup);
    const Place winner = m_coup.winner();
    const Settlement settlement = baccarat::settle(winner, previousBets());

    // A decided coup is shown in the order PLAYER, BANKER, TIE, and a tie the other way round.
    std::array order{TIE, BANKER, PLAYER};
    if (winner != TIE)
        std::ranges::reverse(order);
    Millis delay = 0ms;
    for (const Place place : order) {
        // showResult returns false for a push, so the next place does not wait for it.
        if (m_stakeStacks[place] && showResult(place, settlement.places[place], delay))
            delay += 300ms;
    }

    if (winner != TIE) {
        const HandDisplay& loser = winner == BANKER ? m_player : m_banker;
        std::ranges::for_each(loser.cards, &kit::Card::darken);
        loser.handValueMc->setProperty("dark", true);
    }
    after(this, delay + 500ms, [this] { prepareNewGame(); });
    settle(settlement.returned);
}

bool Baccarat::showResult(Place place, const Payment& payment, Millis delay)
{
    // Emptying the slot hands the stack over: a lost one is removed after its slide to the house,
    // any other goes to m_returnedStacks for the sweep.
    kit::CoinStack& stake = *std::exchange(m_stakeStacks[place], nullptr);
    const bool lost = payment.winStatus == WinStatus::Lost;
    if (lost)
        kit::slide(stake, {stake.x(), HOUSE.y()}).delay(delay).then(&stake, [&stake] { stake.remove(); });
    else
        m_returnedStacks.push_back(&stake);
    if (payment.winStatus == WinStatus::Win) {
        m_returnedStacks.push_back(&payBeside(stake, payment.winnings, {-80, -10}, delay));
        sounds().playWinSound(delay + 200ms);
    }

    Clip& label = winValue(place);
    // The frames follow WinStatus from 1: Win 1, Lost 2, Push 3.
    label.gotoAndStop(int(payment.winStatus) + 1);
    label.setPosition((lost ? LOSS_LABEL_POINTS : WIN_LABEL_POINTS)[place]);
    Tween::to(label, 300ms, {{"opacity", 1}});
    return payment.winStatus != WinStatus::Push;
}

void Baccarat::sweep()
{
    for (const Place place : {TIE, BANKER, PLAYER})
        Tween::to(winValue(place), 300ms, {{"opacity", 0}});
    for (kit::CoinStack* stack : std::exchange(m_returnedStacks, {})) {
        kit::slide(*stack, {stack->x(), PLAYER_POINT.y()}).ease(QEasingCurve::InQuad);
        after(stack, SWEEP_TIME, [stack] { stack->remove(); });
    }
    // The exchange leaves both displays empty, so the next deal starts with no cards and no label
    // while the old cards are still on their way out.
    for (const HandDisplay& side : {std::exchange(m_player, {}), std::exchange(m_banker, {})}) {
        side.handValueMc->remove();
        std::for_each(side.cards.rbegin(), side.cards.rend(), [this](kit::Card* card) {
            cards().discard(*card, 0ms);
            after(card, SWEEP_TIME, [card] { card->remove(); });
        });
    }
}

} // namespace baccarat
