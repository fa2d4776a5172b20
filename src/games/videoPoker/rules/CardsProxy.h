#pragma once

#include "games/videoPoker/rules/WinCalculator.h"

namespace videoPoker {

/// The aces of clubs, hearts, spades and diamonds, then the twos, and so on up to the kings.
const std::vector<CardVO>& allCards();

/// So many different cards from a fresh deck, none of them among those excluded.
std::vector<CardVO> generateCards(Random& random, int count = HAND_SIZE, std::vector<CardVO> excluded = {});

} // namespace videoPoker
