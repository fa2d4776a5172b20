#pragma once

#include "games/devezarazAzive/rules/Outcome.h"
#include "platform/Clip.h"

namespace devezarazAzive {

/// The drawings of the twenty lines, and the numbered markers that preview them.
class Paylines {
public:
    explicit Paylines(Clip& art);
    Q_DISABLE_COPY_MOVE(Paylines)

    /// Shows the lines that are played, and dims the markers of the others.
    void adjustPaylines();
    void hideAllLines();

    void blink(const std::vector<LineWin>& wins);
    void showWinner(const LineWin& win);
    /// Hides what blink() or showWinner() showed, and leaves it opaque for its next use.
    void hideWinners();

private:
    void preview(int index, bool shown);

    std::array<Clip*, LINE_COUNT> m_paylines{};
    std::array<Clip*, LINE_COUNT> m_markers{};
    std::vector<Clip*> m_winners;
};

} // namespace devezarazAzive
