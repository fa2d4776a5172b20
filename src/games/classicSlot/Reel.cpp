/*
 * Moves a column of twelve cells down by a fixed distance per frame and wraps each cell that has
 * left the window back to the top. spin() lays out the cells and winds up, run() starts the frame
 * loop, and step() moves, wraps and watches for the landing. stopReel() writes the outcome into
 * cells above the window, and the reel runs on until they arrive. Places in m_cells shift with
 * each wrap, so m_finalSymbols keeps pointers to the cells instead.
 */
#include "games/classicSlot/Reel.h"

#include "games/classicSlot/SoundsProxy.h"

namespace classicSlot {

namespace {

constexpr int PITCH = SYMBOLS_VERTICAL_SPACING;
constexpr int WINDOW_HEIGHT = 385;
constexpr int WIND_UP = 30;
constexpr int UNITS_PER_FRAME = 80;
constexpr int OVERSHOOT = 15;
/// The place in the strip of the cell that takes the outcome's top row. It is always above the window.
constexpr int OUTCOME_PLACE = 6;
/// How many cells wait above the window when a spin starts.
constexpr int WAITING = SYMBOLS_NR_ON_REEL - ROW_COUNT;

} // namespace

void Reel::Cell::show(int code, int row) const
{
    clip->gotoAndStop(code + 1);
    // Rows other than 0 and 2 count as middle; setSymbols() relies on that when it passes places
    // up to 11.
    picture->child("states").gotoAndStop(row == 0 ? "top" : row == 2 ? "bottom" : "middle");
}

Reel::Reel(Clip& window, const Strip& strip, SoundsProxy& sounds)
    : Clip(&window)
    , m_sounds(sounds)
{
    for (Cell& cell : m_cells.all()) {
        cell.clip = &add("classicSlot/CS_Symbol");
        cell.picture = &cell.clip->child("symbol");
    }
    setSymbols(strip, SYMBOLS_NR_ON_REEL);
    for (int row = 0; row < ROW_COUNT; ++row)
        m_finalSymbols[row] = m_cells[row].clip;
    setY(REELS_Y_PADDING);
}

// The first `count` cells change at once; the others are in view and wait until they wrap.
void Reel::setSymbols(const Strip& strip, int count)
{
    for (int place = 0; place < SYMBOLS_NR_ON_REEL; ++place) {
        Cell& cell = m_cells[place];
        cell.clip->setY(place * PITCH);
        cell.next = place < count ? std::nullopt : std::optional(strip[place]);
        if (place < count)
            cell.show(strip[place], place);
    }
}

void Reel::spin(const Strip& strip)
{
    // The cells on show follow one another round the loop, wherever it has turned to since they landed.
    const Clip* onShow = m_finalSymbols.front();
    // After this the three cells on show hold places 9 to 11, ready for the new strip to be laid
    // above them.
    m_cells.bringToBottom(m_cells.find([onShow](const Cell& cell) { return cell.clip == onShow; }),
                          ROW_COUNT);
    setSymbols(strip, WAITING);
    m_cells[WAITING - 1].picture->setVisible(false);

    m_isSpinning = true;
    Tween::stopAll(*this);
    // Place 9 lies at 9 * 150 = 1350 in the reel, so a reel at -1350 shows it at 0: the cells on
    // show seem not to have moved.
    setY(REELS_Y_PADDING - WAITING * PITCH);
    Tween::to(*this, 100ms, {{"y", y() - WIND_UP}});
    after(this, 110ms, [this] { run(); });
}

void Reel::run()
{
    Tween::stopAll(*this);
    for (const Cell& cell : m_cells.all()) {
        cell.picture->gotoAndStop("blurred");
        cell.picture->setVisible(true);
    }
    // A stop can arrive during the wind-up, before this runs. The loop above has then shown the
    // cell over the outcome again, so it is hidden once more.
    if (!m_isSpinning)
        m_cells[OUTCOME_PLACE - 1].picture->setVisible(false);
    m_motion = everyFrame(this, [this] { step(); });
}

void Reel::stopReel(const Column& codes, bool withSound)
{
    m_isSpinning = false;
    m_landsWithSound = withSound;
    for (int row = 0; row < ROW_COUNT; ++row) {
        const Cell& cell = m_cells[OUTCOME_PLACE + row];
        cell.show(codes[row], row);
        cell.picture->gotoAndStop("blurred");
        m_finalSymbols[row] = cell.clip;
    }
    m_cells[OUTCOME_PLACE - 1].picture->setVisible(false);
}

void Reel::step()
{
    setY(y() + UNITS_PER_FRAME);
    // With the reel at -1220 a bottom cell at 1650 gives 355 and stays; one frame later, at -1140,
    // it gives 435 and wraps.
    while (y() + m_cells.bottom().clip->y() - PITCH / 2.0 > WINDOW_HEIGHT) {
        Cell& cell = m_cells.bottom();
        cell.clip->setY(m_cells.top().clip->y() - PITCH);
        cell.picture->setVisible(true);
        // Only cells that were on show at the start hold a pending code; the exchange empties it,
        // so it is used once.
        if (const std::optional<int> code = std::exchange(cell.next, std::nullopt))
            cell.clip->gotoAndStop(*code + 1);
        m_cells.turnDown();
    }
    if (!m_isSpinning && y() + m_finalSymbols.back()->y() >= (ROW_COUNT - 1) * PITCH + OVERSHOOT)
        land();
}

void Reel::land()
{
    m_motion.stop();
    if (m_landsWithSound)
        m_sounds.playSpinStopSound();
    for (const Cell& cell : m_cells.all())
        cell.picture->gotoAndStop("sharp");

    const qreal rest = REELS_Y_PADDING - m_finalSymbols.front()->y();
    // The frame that lands may be up to nearly 80 units past the mark, so the reel is first set to
    // exactly 15 below its rest and springs back from there.
    setY(rest + OVERSHOOT);
    Tween::to(*this, 600ms, {{"y", rest}}).ease(QEasingCurve::OutElastic);
    after(this, 100ms, [this] { emit reelStopped(); });
}

} // namespace classicSlot
