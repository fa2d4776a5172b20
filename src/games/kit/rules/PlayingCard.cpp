/*
 * Names the cards and deals them at random from six decks. DECK() is built once, and each Shoe
 * draws from its own copy.
 */
#include "games/kit/rules/PlayingCard.h"

#include "platform/Random.h"

namespace kit {

QString PlayingCard::code() const
{
    static constexpr const char* RANKS[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // The letters follow the order of Suit, and the rank must lie from 1 to 13: rank 12 of Hearts
    // gives "QH".
    return QString(RANKS[rank - ACE]) + "SHCD"[int(suit)];
}

const std::vector<PlayingCard>& DECK()
{
    static const auto cards = [] {
        std::vector<PlayingCard> all;
        all.reserve(6 * 52);
        // For i = 100 the rank is 100 % 13 + 1 = 10 and the suit 7 % 4 = 3, the ten of Diamonds.
        for (int i = 0; i < 6 * 52; ++i)
            all.push_back({i % 13 + PlayingCard::ACE, Suit(i / 13 % 4)});
        return all;
    }();
    return cards;
}

Shoe::Shoe(Random& random)
    : m_random(random)
{
}

PlayingCard Shoe::getRandomCard()
{
    // At least one card must be left; 312 draws empty the shoe.
    const auto drawn = m_cards.begin() + m_random.below(int(m_cards.size()));
    const PlayingCard card = *drawn;
    m_cards.erase(drawn);
    return card;
}

} // namespace kit
