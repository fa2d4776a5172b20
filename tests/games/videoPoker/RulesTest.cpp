/*
 * Checks hand ranking, the automatic hold and the drawing of cards without a table. Hands are
 * written as short texts that handOf turns into cards, and the random source is scripted where the
 * draws matter.
 */
#include "Cards.h"
#include "support/stage/ScriptedRandom.h"

using namespace videoPoker;

TEST(PokerRules, CountsEveryHand)
{
    const CardVO* deck = allCards().data();
    int counts[10]{};
    // Each index stays below the one before it, so each of the 2,598,960 five-card sets is counted
    // once. Pairs below jacks count as NONE: 1,302,540 + 9 * 84,480 = 2,062,860, which leaves 4 *
    // 84,480 = 337,920 for PAIR.
    for (int a = 0; a < 52; ++a)
        for (int b = 0; b < a; ++b)
            for (int c = 0; c < b; ++c)
                for (int d = 0; d < c; ++d)
                    for (int e = 0; e < d; ++e)
                        ++counts[int(testCards({deck[a], deck[b], deck[c], deck[d], deck[e]}))];

    EXPECT_THAT(counts,
                testing::ElementsAre(2'062'860, 337'920, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 36, 4));
}

TEST(PokerRules, AMadeHandHoldsItsOwnCards)
{
    struct Case {
        const char* cards;
        WinType type;
        std::string held;
    };
    using enum WinType;
    const std::vector<Case> cases{{"10S 10H 2C 5D AS", NONE, "-----"},
                                  {"QS KH AC 2D 3S", NONE, "-----"},
                                  {"2C JS 5D JH AS", PAIR, "-H-H-"},
                                  {"2C 3S AD 3H 2S", TWO_PAIR, "HH-HH"},
                                  {"2C 2S AD KH 2H", THREE_OF_A_KIND, "HH--H"},
                                  {"5C AS 3D 2H 4H", STRAIGHT, "HHHHH"},
                                  {"2C 9C 4C KC 7C", FLUSH, "HHHHH"},
                                  {"2C 9S 2D 9H 9C", FULL, "HHHHH"},
                                  {"7C 7S AD 7H 7D", FOUR_OF_A_KIND, "HH-HH"},
                                  {"AH 2H 3H 4H 5H", STRAIGHT_FLUSH, "HHHHH"},
                                  {"KH 10H AH JH QH", ROYAL_FLUSH, "HHHHH"}};
    for (const Case& sample : cases) {
        std::string held = getListOfCardsToHold(handOf(sample.cards)).to_string('-', 'H');
        // to_string writes the highest bit first; reversing puts the first card at the front.
        std::ranges::reverse(held);
        EXPECT_EQ(testCards(handOf(sample.cards)), sample.type) << sample.cards;
        EXPECT_EQ(held, sample.held) << sample.cards;
    }
}

TEST(PokerRules, PicksAgainUntilACardIsFree)
{
    ScriptedRandom random;
    // Draw 0 is the excluded ace of clubs and is rejected, 1 is taken, the second 1 and the second
    // 0 are rejected, and 51 gives the other card.
    random.scriptBelow({0, 1, 1, 0, 51});

    EXPECT_THAT(generateCards(random, 2, {{1, kit::Suit::Clubs}}),
                testing::ElementsAre(CardVO{1, kit::Suit::Hearts}, CardVO{13, kit::Suit::Diamonds}));
}
