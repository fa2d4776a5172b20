#pragma once

#include "games/videoPoker/rules/GameSettingsDO.h"

namespace videoPoker {

enum class CardStatus { DOWN, UP, HELD };

/// DEALING lasts from a deal until the draw, DRAWING from the draw until the next deal.
enum class GamePhase { STARTING, DEALING, DRAWING };

/// The machine's money and its five positions. The module keeps one for as long as the app runs.
struct GameStateVO {
    /// Indexes into the hand, left to right.
    using Positions = std::vector<int>;

    int currentCreditValue = CREDIT_VALUES.front();
    /// In credits.
    int currentBet = 1;
    double totalVal = 0;
    bool soundsOn = true;

    GamePhase gamePhase = GamePhase::STARTING;
    Hand currentCards{};
    std::array<CardStatus, HAND_SIZE> statuses{};

    static GameStateVO& current();

    /// The balance in whole credits.
    double credits() const;
    int stake() const { return currentBet * currentCreditValue; }
    int creditValueIndex() const;
    /// Wraps around at either end.
    void stepCreditValue(int by);
    /// The bet after the highest is the lowest.
    void betOne() { currentBet = currentBet % MAX_BET + 1; }

    /// Five face-down positions, as on a new table.
    void clearCards();
    /// A face-down position does not change.
    void toggleHold(int position);
    /// Holds the cards with which the dealt hand pays already.
    void holdMadeHand();
    /// Releases the holds, and returns the face-up positions that had none and are now face down.
    Positions discardUnheld();
    /// Fills the face-down positions and returns them. A draw never brings back one of the five dealt cards.
    Positions fill(Random& random);
};

} // namespace videoPoker
