/*
 * Shows a win by widening a mask over each winning line while the glow and the size of its symbols
 * pulse. Showing begins with hiding, so what an earlier win left behind is cleared first.
 */
#include "games/classicSlot/Paylines.h"

namespace classicSlot {

namespace {

constexpr double HIDDEN_WIDTH = 2;
constexpr double FULL_WIDTH = 820;
constexpr double SWELL = 0.05;

} // namespace

Paylines::Paylines(Clip& art, const Reels& reels)
    : m_art(art)
    , m_reels(reels)
{
}

void Paylines::showAllWinnerLines(const std::vector<LineWin>& wins)
{
    hideAllLines();
    Millis delay = 0ms;
    for (const LineWin& win : wins) {
        // Starts are 150 ms apart and each line takes 350 ms, so they overlap: the second runs
        // from 150 to 500 ms, the third from 300 ms.
        Tween::to(mask(win.paylineIndex), 350ms, {{"width", FULL_WIDTH}})
            .ease(QEasingCurve::Linear)
            .delay(delay);
        delay += 150ms;
        const auto symbols = m_reels.getSymbolsFromALine(win.paylineIndex);
        m_winningSymbols.insert(symbols.begin(), symbols.end());
    }
    m_pulse = Tween::value(&m_art, 400ms, 0, 1, [this](double share) { showPulse(share); });
    m_pulse.repeat(Tween::FOREVER).yoyo();
}

void Paylines::hideAllLines()
{
    for (int index = 0; index < std::ssize(PAYLINE_SYMBOL_POSITIONS); ++index) {
        Tween::stopAll(mask(index));
        mask(index).setWidth(HIDDEN_WIDTH);
    }
    m_pulse.stop();
    // This must come before the clear, as it returns the symbols still in the set to scale 1 and
    // no glow.
    showPulse(0);
    m_winningSymbols.clear();
}

Clip& Paylines::mask(int paylineIndex) const
{
    return m_art.child(QString("line%1.linesMask").arg(paylineIndex + 1));
}

void Paylines::showPulse(double share)
{
    m_art.setProperty("glowOpacity", share);
    for (Clip* symbol : m_winningSymbols) {
        symbol->setScale(1 + SWELL * share);
        symbol->setProperty("glowOpacity", share);
    }
}

} // namespace classicSlot
