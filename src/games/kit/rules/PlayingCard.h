#pragma once

#include <QString>

#include <vector>

class Random;

namespace kit {

enum class Suit { Spades, Hearts, Clubs, Diamonds };

struct PlayingCard {
    static constexpr int ACE = 1;
    static constexpr int KING = 13;

    int rank = ACE;
    Suit suit = Suit::Spades;

    /// The rank and the suit's letter: "AS", "10H", "KD".
    QString code() const;

    bool operator==(const PlayingCard&) const = default;
};

/// Six decks, each in the order of the suits and, within a suit, from the ace to the king.
const std::vector<PlayingCard>& DECK();

/// A fresh copy of the six decks, from which each card comes out once at most.
class Shoe {
public:
    explicit Shoe(Random& random);

    PlayingCard getRandomCard();

private:
    Random& m_random;
    std::vector<PlayingCard> m_cards = DECK();
};

} // namespace kit
