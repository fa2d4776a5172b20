/*
 * Turns a hover or a tap on one number of the track into an action on a run of neighbouring
 * numbers. Both ask neighbours() with the count of that moment, so the arrows affect the next
 * hover or tap without any rewiring. Highlights go to the felt through BetLayout, while bets go
 * out through the `placeCoins` callback.
 */
#include "games/roulette/NeighboursSelector.h"

#include "games/kit/Motion.h"
#include "games/roulette/BetLayout.h"
#include "games/roulette/rules/BetPositionsDO.h"
#include "games/roulette/rules/Wheel.h"
#include "platform/TextField.h"

namespace roulette {

NeighboursSelector::NeighboursSelector(kit::TableGame& table, int& count, BetLayout& layout,
                                       const std::function<void(const QStringList&)>& placeCoins)
    : QObject(&table)
    , m_selector(table.child("neighboursSelector"))
    , m_count(count)
    , m_layout(layout)
{
    // A change of 0 brings the kept count into range and writes it to the field.
    changeCount(0);
    table.onButton("neighboursSelector.leftArrow", this, [this] { changeCount(-1); });
    table.onButton("neighboursSelector.rightArrow", this, [this] { changeCount(1); });

    for (const QString& number : NUMBERS_ROT_DIFS) {
        Clip& cell = m_selector.child("mc" + number);
        kit::onHover(cell, this, [this, number](bool over) { highlight(number, over); });
        cell.onClick(this, [this, number, placeCoins] {
            QStringList places = neighbours(number, m_count);
            // The numbers are replaced in place by the names of their single-number places, so 17
            // becomes nr17Placer.
            std::ranges::transform(places, places.begin(), BetPositionsDO::singleName);
            placeCoins(places);
        });
    }
}

void NeighboursSelector::changeCount(int by)
{
    // m_count refers to the caller's variable, so the choice outlives this object. At 9 the right
    // arrow changes nothing, and at 1 the left arrow does nothing.
    m_count = std::clamp(m_count + by, 1, GameSettingsDO::MAX_NEIGHBOURS);
    m_selector.text("nrTf").setText(QString::number(m_count));
}

void NeighboursSelector::highlight(const QString& number, bool shown)
{
    const QStringList numbers = neighbours(number, m_count);
    m_layout.highlight(numbers, shown);
    // The track's own cells light up along with the felt: frame 2 is lit, frame 1 is plain.
    for (const QString& each : numbers)
        m_selector.child("mc" + each).gotoAndStop(shown ? 2 : 1);
}

} // namespace roulette
