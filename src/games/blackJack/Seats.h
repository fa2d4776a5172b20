#pragma once

#include "games/blackJack/HandDisplay.h"
#include "games/blackJack/rules/Round.h"

#include <map>

namespace blackjack {

/// A round's hands as they lie on the table, and the marks that point out one of them.
class Seats {
public:
    Seats(kit::CardTable& table, const Round& round, const kit::CardTable::Stacks& stacks);

    HandDisplay& of(const Hand& hand) { return m_displays.at(hand.id); }
    void add(const Hand& hand, HandDisplay display);
    void disposeAllHands();

    /// The hand's first card glows, and the arrow bobs above it.
    void pointAt(const Hand& hand);
    void hideArrow();
    /// Shows for a second that the dealer is looking at the hole card.
    void peek(const Owner& owner, std::function<void()> then);

private:
    kit::CardTable& m_table;
    Clip& m_arrow;
    std::map<int, HandDisplay> m_displays;
};

} // namespace blackjack
