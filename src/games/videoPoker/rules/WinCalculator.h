#pragma once

#include "games/kit/rules/PlayingCard.h"

#include <array>
#include <bitset>

namespace videoPoker {

inline constexpr int HAND_SIZE = 5;

using CardVO = kit::PlayingCard;
using Hand = std::array<CardVO, HAND_SIZE>;

/// From the lowest hand to the highest. A pair counts from jacks up.
enum class WinType {
    NONE,
    PAIR,
    TWO_PAIR,
    THREE_OF_A_KIND,
    STRAIGHT,
    FLUSH,
    FULL,
    FOUR_OF_A_KIND,
    STRAIGHT_FLUSH,
    ROYAL_FLUSH
};

WinType testCards(const Hand& hand);

/// The positions of the cards that make the hand pay; none when it pays nothing.
std::bitset<HAND_SIZE> getListOfCardsToHold(const Hand& hand);

} // namespace videoPoker
