/*
 * Binds the table's betting areas to the piles of chips drawn over them. A tap goes to the
 * `placeCoin` callback, which decides whether a coin is placed, and piles change only through
 * showStake, showResult and clear. The piles are kept by place name in m_stacks, and showResult
 * relies on showStake having made a pile for each bet. Hovering reads the same map to choose
 * between the stake and the odds for the tooltip.
 */
#include "games/roulette/BetLayout.h"

#include "games/kit/CoinStack.h"
#include "games/kit/Motion.h"
#include "games/roulette/rules/BetPositionsDO.h"
#include "platform/Numbers.h"

namespace roulette {

namespace {

constexpr qreal COIN_WD = 39;

// The picture overhangs the coin's box by its own margin and shadow.
const kit::CoinStack::Style COINS{
    GameSettingsDO::COIN_VALUES, "kit/chips/Top", {-4.5, -4.5, 48, 48}, 4, false};

} // namespace

BetLayout::BetLayout(Clip& table, const std::function<bool(const QString&)>& placeCoin)
    : QObject(&table)
    , m_betPlacers(table.child("betPlacers"))
    , m_betsCnt(table.child("betsCnt"))
    , m_numberMarkers(table.child("betPlaceNumberMarkers.numberMarkers"))
    , m_marker(table.child("marker"))
    , m_tooltip(table)
{
    // The handlers keep a reference to `place`, which is sound because betPlaces() hands out one
    // static list. `placeCoin` is copied, as the constructor's parameter may be gone by the time
    // of a tap.
    for (const BetPlace& place : BetPositionsDO::betPlaces()) {
        Clip& area = m_betPlacers.child(place.name);
        kit::onHover(area, this, [this, &place](bool over) { onHover(place, over); });
        area.onClick(this, [this, &place, placeCoin] {
            // The tooltip reads the pile's value, so the callback must have called showStake
            // before it returns true, or the old sum is shown.
            if (placeCoin(place.name))
                m_tooltip.show(numberText(valueOn(place.name)));
        });
    }
}

QPointF BetLayout::stackPoint(const QString& placeName) const
{
    const Clip& area = m_betPlacers.child(placeName);
    // The centre is mapped into the coordinates of m_betsCnt, the piles' parent. Half a coin is
    // 19.5, so a centre at 100 gives 80.5, which is floored to 80 to stand on a whole unit.
    const QPointF centre = area.mapToItem(&m_betsCnt, area.boundingRect().center());
    return {std::floor(centre.x() - COIN_WD / 2), std::floor(centre.y() - COIN_WD / 2)};
}

double BetLayout::valueOn(const QString& placeName) const
{
    const auto found = m_stacks.find(placeName);
    return found == m_stacks.end() ? 0 : found->second->stackValue();
}

void BetLayout::showStake(const QString& placeName, double value)
{
    // The reference points into the map, where a new name starts as null, so assigning to `stack`
    // also stores the new pile.
    kit::CoinStack*& stack = m_stacks[placeName];
    if (!stack) {
        stack = new kit::CoinStack(m_betsCnt, COINS);
        stack->setObjectName(placeName + "Stack");
        stack->setPosition(stackPoint(placeName));
        // A nearer pile hides a farther one.
        stack->setZ(stack->y());
    }
    stack->setValue(value);
}

void BetLayout::showResult(const std::vector<Bet>& bets, const QString& winnerNumber)
{
    for (const Bet& bet : bets) {
        // at() throws for a bet whose pile was never shown.
        kit::CoinStack& stack = *m_stacks.at(bet.placeHolderName);
        // The sum includes the stake: 5 on a single number that wins shows 180.
        if (const double returned = bet.returnFor(winnerNumber); returned > 0)
            stack.showWinnerStack(returned);
        else
            stack.clearStack();
    }
    m_marker.setPosition(stackPoint(BetPositionsDO::singleName(winnerNumber)));
    m_marker.setVisible(true);
}

void BetLayout::clear()
{
    // The map is emptied together with the container, so the next showStake makes a new pile and
    // does not reach for one that was taken off.
    m_stacks.clear();
    m_betsCnt.removeChildren();
    m_marker.setVisible(false);
}

void BetLayout::highlight(const QStringList& numbers, bool shown)
{
    for (const QString& number : numbers)
        m_numberMarkers.child("nr" + number + "Marker").setVisible(shown);
}

void BetLayout::onHover(const BetPlace& place, bool over)
{
    // Leaving turns off the same markers that entering turned on. A place with chips shows its
    // stake at once, while an empty one shows its odds after 800 ms, unless the pointer leaves
    // first.
    highlight(place.numbersToBet, over);
    if (!over)
        m_tooltip.hide();
    else if (const double value = valueOn(place.name); value > 0)
        m_tooltip.show(numberText(value));
    else
        m_tooltip.show(QString("Pays %1:1").arg(place.payout()), 800ms);
}

} // namespace roulette
