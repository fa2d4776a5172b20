/*
 * Scrolls six cells past the window and ends with the new codes in its rows. setSymbols() must
 * come before spin(): it lays the codes above the window without disturbing what is seen. spin()
 * then lifts the reel a little, and run() drops it to END_Y while wrap() keeps taking the lowest
 * cell to the top.
 */
#include "games/devezarazAzive/Reel.h"

#include "games/devezarazAzive/SoundsProxy.h"
#include "platform/Tween.h"

namespace devezarazAzive {

namespace {

constexpr int PITCH = SYMBOLS_VERTICAL_SPACING;
constexpr int REST_Y = 20;
constexpr int RISE = 20;
constexpr int END_Y = REST_Y + 2 * PITCH * SYMBOLS_NR_ON_REEL;
/// A top cell that sinks further than this would leave a gap above it.
constexpr int WIDEST_GAP = 30;

} // namespace

Reel::Reel(Clip& window, const std::vector<int>& codes, SoundsProxy& sounds)
    : Clip(&window)
    , m_sounds(sounds)
{
    for (int index = 0; index < SYMBOLS_NR_ON_REEL; ++index)
        m_symbols.push_back(&add("devezarazAzive/ReelSymbol"));
    layOut(codes);
    setY(REST_Y);
}

void Reel::setSymbols(const std::vector<int>& codes)
{
    // The three cells on show become cells 3 to 5. With the reel set three pitches higher they
    // keep their place on screen: 3 * PITCH + REST_Y - 3 * PITCH is REST_Y.
    std::rotate(m_symbols.begin(), m_symbols.begin() + ROW_COUNT, m_symbols.end());
    layOut(codes);
    setY(REST_Y - ROW_COUNT * PITCH);
}

void Reel::layOut(const std::vector<int>& codes)
{
    for (int index = 0; index < SYMBOLS_NR_ON_REEL; ++index) {
        symbol(index).setY(index * PITCH);
        // Given three codes, the lower three cells keep their pictures. Code 0 is frame 1.
        if (index < std::ssize(codes))
            symbol(index).gotoAndStop(codes[index] + 1);
    }
}

void Reel::spin(Millis delay)
{
    Tween::to(*this, 300ms, {{"y", y() - RISE}}).delay(delay);
    // Starts 10 ms after the lift ends, so that the two tweens of y do not overlap.
    after(this, delay + 310ms, [this] { run(); });
}

void Reel::run()
{
    showPictures("blurred");
    Tween::to(*this, 1500ms, {{"y", END_Y}})
        .ease(QEasingCurve::Linear)
        .onUpdate(this, [this] { wrap(); })
        .then(this, [this] {
            m_sounds.playSpinStopSound();
            showPictures("sharp");
        });
}

void Reel::wrap()
{
    // At END_Y the reel stands 12 pitches below rest, so 12 cells have moved up: two full turns,
    // which bring the first cell back to the front. It then sits at REST_Y, 20, which is under the
    // limit, so no further cell follows. One update may pass several cells, hence the loop.
    while (y() + m_symbols.front()->y() > WIDEST_GAP) {
        m_symbols.back()->setY(m_symbols.front()->y() - PITCH);
        std::rotate(m_symbols.begin(), m_symbols.end() - 1, m_symbols.end());
    }
}

void Reel::showPictures(const QString& label)
{
    for (const Clip* cell : m_symbols)
        cell->child("symbol").gotoAndStop(label);
}

} // namespace devezarazAzive
