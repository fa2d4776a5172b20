/*
 * Shows and hides the line drawings for the preview under a hovered marker, the choice of lines
 * and the wins. Winners are also kept in a list, so that hideWinners() undoes just those.
 */
#include "games/devezarazAzive/Paylines.h"

#include "games/devezarazAzive/UserStats.h"
#include "games/kit/Motion.h"

namespace devezarazAzive {

Paylines::Paylines(Clip& art)
{
    for (int index = 0; index < LINE_COUNT; ++index) {
        m_paylines[index] = &art.child(QString("payline%1").arg(index + 1));
        m_markers[index] = &art.child(QString("paylineNr%1").arg(index + 1));
        m_markers[index]->setHandCursor(true);
        kit::onHover(*m_markers[index], &art, [this, index](bool over) { preview(index, over); });
    }
}

void Paylines::preview(int index, bool shown)
{
    const UserStats& stats = UserStats::getInstance();
    // A played line is left alone while the lines are on show, or the end of a hover would hide
    // it. With 5 lines played and being adjusted, marker 3 does nothing, but marker 8 still
    // previews its line.
    if (index >= stats.lines || !(stats.adjustingPaylines || stats.showingAllWinnerLines))
        m_paylines[index]->setVisible(shown);
}

void Paylines::adjustPaylines()
{
    for (int index = 0; index < LINE_COUNT; ++index) {
        const bool played = index < UserStats::getInstance().lines;
        m_paylines[index]->setVisible(played);
        m_markers[index]->gotoAndStop(played ? "played" : "notPlayed");
    }
}

void Paylines::hideAllLines()
{
    for (Clip* payline : m_paylines)
        payline->setVisible(false);
}

void Paylines::blink(const std::vector<LineWin>& wins)
{
    for (const LineWin& win : wins) {
        showWinner(win);
        m_winners.back()->setOpacity(0);
        kit::fade(*m_winners.back(), 1, 350ms).repeat(3).yoyo();
    }
}

void Paylines::showWinner(const LineWin& win)
{
    m_winners.push_back(m_paylines[win.paylineIndex]);
    m_winners.back()->setVisible(true);
}

void Paylines::hideWinners()
{
    for (Clip* payline : std::exchange(m_winners, {})) {
        // The blink must stop first, or it could overwrite the opacity set next.
        Tween::stopAll(*payline);
        payline->setOpacity(1);
        payline->setVisible(false);
    }
}

} // namespace devezarazAzive
