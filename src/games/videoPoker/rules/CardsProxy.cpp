/*
 * Builds the 52-card deck once and draws different cards from it at random.
 */
#include "games/videoPoker/rules/CardsProxy.h"

#include "platform/Random.h"

#include <algorithm>

namespace videoPoker {

const std::vector<CardVO>& allCards()
{
    static const std::vector<CardVO> deck = [] {
        using enum kit::Suit;
        std::vector<CardVO> cards;
        for (int rank = CardVO::ACE; rank <= CardVO::KING; ++rank) {
            for (const kit::Suit suit : {Clubs, Hearts, Spades, Diamonds})
                cards.push_back({rank, suit});
        }
        return cards;
    }();
    return deck;
}

// Picks from the full deck and tries again when a card is excluded. Drawn cards join the local
// exclusion list, so none comes twice. The count must not exceed the cards left, 47 after five
// exclusions, or the loop would not end.
std::vector<CardVO> generateCards(Random& random, int count, std::vector<CardVO> excluded)
{
    std::vector<CardVO> drawn;
    while (std::ssize(drawn) < count) {
        const CardVO& card = allCards()[random.below(int(allCards().size()))];
        if (std::ranges::find(excluded, card) == excluded.end()) {
            excluded.push_back(card);
            drawn.push_back(card);
        }
    }
    return drawn;
}

} // namespace videoPoker
