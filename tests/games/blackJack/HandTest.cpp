/*
 * Checks how a blackjack hand names its total and what it returns against a dealer's hand, from
 * plain ranks and a fixed bet of 10.
 */
#include "games/blackJack/rules/Hand.h"

using namespace blackjack;

namespace {

Hand handOf(const std::vector<int>& ranks, bool insured = false)
{
    Hand hand{.betValue = 10, .isInsured = insured};
    for (const int rank : ranks)
        hand.cards.push_back({rank});
    return hand;
}

} // namespace

TEST(BlackJackHand, NamesItsTotals)
{
    // Both totals are named only while an ace can still count eleven and the higher total is below
    // 21. An ace, a six and a ten would reach 27, so only 17 is left.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{1, 6}, "7/17"},  {{1, 1}, "2/12"},   {{1, 6, 10}, "17"},    {{1, 13}, "21"},
        {{5, 1, 5}, "21"}, {{10, 6, 8}, "24"}, {{1, 1, 1, 1}, "4/14"}};
    for (const auto& [ranks, text] : cases)
        EXPECT_EQ(handOf(ranks).valueText(), text);
}

TEST(BlackJackHand, IsSettledByTheFirstRowThatFits)
{
    const struct {
        std::vector<int> hand;
        std::vector<int> dealer;
        bool insured;
        double returned;
        // An insured blackjack returns 20 whatever the dealer holds. Other insured hands get 15
        // against a blackjack, three times the side stake of 5, and otherwise settle as if
        // uninsured. Three sevens lose to a blackjack although both make 21.
        const char* text;
    } cases[] = {
        {{1, 10}, {1, 12}, true, 20, "WIN $20"},    {{1, 10}, {1, 12}, false, 10, "PUSH $10"},
        {{1, 10}, {1, 5, 5}, true, 20, "WIN $20"},  {{1, 10}, {1, 5, 5}, false, 25, "WIN $25"},
        {{9, 10}, {1, 12}, true, 15, "WIN $15"},    {{7, 7, 7}, {12, 1}, false, 0, "NO WIN"},
        {{2, 3}, {10, 6, 6}, false, 20, "WIN $20"}, {{1, 8}, {1, 7}, true, 20, "WIN $20"},
        {{9, 9}, {10, 8}, false, 10, "PUSH $10"},   {{9, 8}, {1, 7}, true, 0, "NO WIN"},
    };
    for (const auto& each : cases) {
        Hand hand = handOf(each.hand, each.insured);
        hand.handStatus = hand.statusAgainst(handOf(each.dealer));
        EXPECT_EQ(hand.returned(), each.returned);
        EXPECT_EQ(hand.resultText(), each.text);
    }
}
