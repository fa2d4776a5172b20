/*
 * Plays blackjack through its table with stacked shoes and a clock moved by hand. deal() places
 * the bets and starts a round, and play() taps the named buttons, each as soon as the table asks
 * for a decision. The host's updates show the purse's side of a round, with stakes negative and
 * the payout last, and results() reads the labels at the hands.
 */
#include "games/blackJack/BlackJack.h"
#include "games/kit/CardLayer.h"
#include "games/kit/rules/Money.h"
#include "support/games/Cards.h"
#include "support/games/GameHost.h"

using testing::ElementsAre;

namespace {

// At least one of these can be tapped whenever the table waits for the player: in play, at the
// insurance question or after the round.
const QStringList DECISIONS{"standBtn", "noBtn", "newBetBtn"};

class BlackJackTable : public testing::Test, public GameHost {
protected:
    BlackJackTable()
    {
        // The settings outlive a table, so each test sets them again; the tests' sums rest on the
        // chip of 10.
        blackjack::BlackJack::settings() = {.selectedCoinValue = 10};
        open("BlackJack");
    }

    /// Two cards for each spot from the highest down, the dealer's up and hole cards, then the rest.
    void deal(const std::vector<int>& spots, const QString& codes)
    {
        for (const int spot : spots)
            tap("betPlace" + QString::number(spot));
        stackShoe(random(), codes);
        tap("dealBtn");
    }

    void awaitDecision()
    {
        while (std::ranges::none_of(DECISIONS, [this](const QString& name) { return tappable(name); })) {
            // Stops a table that never asks for anything from hanging the test. ASSERT_LT needs a
            // method without a return value and leaves only this one, so the caller goes on.
            ASSERT_LT(uptime(), 10min);
            advance(100ms);
        }
    }

    /// Taps each of the buttons, given without "Btn", when its turn has come.
    void play(const QString& buttons)
    {
        for (const QString& button : buttons.split(' ', Qt::SkipEmptyParts)) {
            awaitDecision();
            tap(button + "Btn");
        }
        // Waits once more after the last button, so that the caller finds the next question or the
        // finished round. An empty string therefore just waits.
        awaitDecision();
    }

    QStringList results() const
    {
        QStringList all;
        for (const Clip* label : findAll("winMc.result"))
            all << label->property("text").toString();
        // Sorted, so that the expected lists need not follow the order of the spots or of a
        // split's halves.
        all.sort();
        return all;
    }
};

} // namespace

TEST_F(BlackJackTable, ScriptedShoes)
{
    // In "split" the left 8 gets a 3 and the right one a 9. The right half stands on 17 and pushes
    // 10, the left doubles on 11, draws a king and wins 40, together 50. A bust hand has no label,
    // so "double-bust" expects none. Split aces reaching 21 pay 20, not the 25 of a blackjack.
    // "yesToAll" and "noToAll" stop at a spot with a blackjack, whose question has to be answered
    // by itself.
    const struct {
        const char* name;
        std::vector<int> spots;
        const char* shoe;
        const char* buttons;
        std::vector<double> updates;
        QStringList results;
    } cases[] = {
        {"double", {2}, "6S 5H 9D 8C KH", "double", {-10, -10, 40}, {"WIN $40"}},
        {"double-bust", {2}, "9S 5H 9D 2C KH", "double", {-10, -10, 0}, {}},
        {"soft-17-stands", {1}, "9S 8H 6D AC", "stand", {-10, 10}, {"PUSH $10"}},
        {"six-cards", {2}, "2S 2H 10D 6C AS 3C 2D 4H 7S 9D", "hit hit hit hit hit", {-10, 20}, {"WIN $20"}},
        {"blackjack", {3}, "AS KH 6D 5C KD", "", {-10, 25}, {"WIN $25"}},
        {"dealer-blackjack", {3, 1}, "AS KH 9D 9C QD AH", "", {-20, 10}, {"NO WIN", "PUSH $10"}},
        // The left half's card is drawn first, and the right half is played first.
        {"split",
         {2},
         "8S 8H 7D KC 3D 9S KH",
         "split stand double",
         {-10, -10, -10, 50},
         {"PUSH $10", "WIN $40"}},
        {"split-aces", {1}, "AS AH 9D KC 5D KH", "split stand", {-10, -10, 20}, {"NO WIN", "WIN $20"}},
        {"split-bust", {3}, "KS 10H 9D 9C QD 5S 9H", "split hit stand", {-10, -10, 20}, {"WIN $20"}},
        {"insurance-won", {2}, "9S 9H AD KC", "yes", {-10, -5, 15}, {"WIN $15"}},
        {"insurance-lost", {2}, "9S KH AD 7C", "yes stand", {-10, -5, 20}, {"WIN $20"}},
        {"even-money", {2}, "AS KH AD KC", "yes", {-10, 20}, {"WIN $20"}},
        {"even-money-needless", {2}, "AS KH AD 7C", "yes", {-10, 20}, {"WIN $20"}},
        {"even-money-declined", {2}, "AS KH AD 7C", "no", {-10, 25}, {"WIN $25"}},
        {"yes-to-all",
         {3, 2, 1},
         "9S 9H 8S 8H 7S 7H AD KC",
         "yesToAll",
         {-30, -5, -5, -5, 45},
         {"WIN $15", "WIN $15", "WIN $15"}},
        {"yes-to-all-stops",
         {3, 2, 1},
         "9S 9H AS KH 7S 7H AD KC",
         "yesToAll no no",
         {-30, -5, 25},
         {"NO WIN", "PUSH $10", "WIN $15"}},
        {"no-to-all-stops",
         {3, 2, 1},
         "9S 9H 8S 8H AS KH AD KC",
         "noToAll yes",
         {-30, 20},
         {"NO WIN", "NO WIN", "WIN $20"}},
        {"three-spots",
         {3, 2, 1},
         "KS 6H AS QH 10S 9H 5D KC 9S 3H",
         "hit stand",
         {-30, 45},
         {"WIN $20", "WIN $25"}},
    };
    // All the shoes are played at one table, so each round also depends on the one before having
    // been cleared away.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The list of updates grows over all rounds, so only the part from here on belongs to this
        // case.
        const size_t before = updates().size();
        deal(each.spots, each.shoe);
        play(each.buttons);
        EXPECT_EQ(std::vector(updates().begin() + before, updates().end()), each.updates);
        EXPECT_EQ(results(), each.results);
        EXPECT_EQ(text("balanceTf"), kit::moneyText(purse()));
        EXPECT_EQ(text("winTf"), kit::moneyText(each.updates.back()));
        shot(QString("blackjack-") + each.name);

        tap("newBetBtn");
        advance(800ms);
        EXPECT_EQ(clip("cards").clips().first()->clips().size(), 1) << "only the shoe's top card is left";
        EXPECT_THAT(texts("stacks") + texts("tags"), ElementsAre());
    }
}

TEST_F(BlackJackTable, PlayStartsOnTimeWithTheButtonsThatTheHandAllows)
{
    shot("blackjack-empty");
    deal({3, 2, 1}, "AS AH 5S 6H KS QH 7D 9C 4D 4H");
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE -30", "STATE 1"));
    // The first decision is due at exactly 2150 + 2049 + 1 = 4200 ms.
    advance(2150ms);
    shot("blackjack-dealing");
    advance(2049ms);
    EXPECT_FALSE(shown("standBtn"));
    advance(1ms);
    EXPECT_EQ(text("handValue.tf"), "2/12");
    EXPECT_EQ(text("dealerValue.tf"), "7");
    advance(300ms);
    shot("blackjack-deciding");

    play("split");
    // Split aces get one card each and can only stand. The next spot holds 5 and 6, so it may hit
    // or double but has no pair to split.
    EXPECT_FALSE(shown("hitBtn") || shown("doubleBtn") || shown("splitBtn"));
    play("stand stand");
    EXPECT_TRUE(tappable("hitBtn") && tappable("doubleBtn") && !shown("splitBtn"));
}

TEST_F(BlackJackTable, TheDealersTotalStopsAtHisFifthCard)
{
    // The dealer goes from 2 and an ace through three more aces to 16 and draws a 3 for 19, six
    // cards in all. The total is expected beside the fifth card, the ace of diamonds.
    deal({2}, "10S KH 2D AS AH AC AD 3S");
    play("stand");
    ASSERT_EQ(text("dealerValue.tf"), "19");
    const auto& layer = dynamic_cast<const kit::CardLayer&>(*clip("Card3S").parentItem());
    EXPECT_EQ(clip("dealerValue").position(),
              layer.valuePoint(dynamic_cast<const kit::Card&>(clip("CardAD"))));
    shot("blackjack-dealer-six-cards");
}

TEST_F(BlackJackTable, TheRackLiesBetweenTheHeaderAndTheDealersHighestHand)
{
    const QRectF rack = onStage("rack");
    EXPECT_GE(rack.top(), HEADER_HEIGHT);
    // Each card lies higher than the one before, so six of them reach furthest up.
    deal({2}, "10S KH 2D AS AH AC AD 3S");
    play("stand");
    for (const char* shown : {"Card2D", "CardAS", "CardAH", "CardAC", "CardAD", "Card3S", "dealerValue.bg"})
        EXPECT_LT(rack.bottom(), onStage(shown).top()) << shown;
}

TEST_F(BlackJackTable, TheShoeStandsAFewUnitsBelowTheHeaderWithItsTopCardInIt)
{
    const QRectF shoe = onStage("shoe");
    EXPECT_GE(shoe.top(), HEADER_HEIGHT + 2);
    EXPECT_TRUE(shoe.contains(onStage("shoeTop")));
}

TEST_F(BlackJackTable, AStakeThatThePurseNoLongerCoversIsRefusedAtTheTap)
{
    deal({3, 2}, "8S 8H 9S 9H AD 7C");
    awaitDecision();
    advance(300ms);
    shot("blackjack-insurance");
    // The purse shrinks while the button is already live, so the amount has to be compared at the
    // tap. A refusal then has to disable the button.
    const auto refused = [this](const QString& button, double purse) {
        setPurse(purse);
        tap(button);
        EXPECT_FALSE(tappable(button)) << qPrintable(button);
    };
    // Each purse is one short: two insurances cost 10, a single one 5, and a split or a double
    // another 10.
    refused("yesToAllBtn", 9);
    refused("yesBtn", 4);
    setPurse(100);
    play("noToAll");
    refused("splitBtn", 9);
    setPurse(100);
    play("stand");
    refused("doubleBtn", 9);
    EXPECT_TRUE(tappable("hitBtn"));
    // Only the two opening bets were taken, so no refused tap charged anything.
    EXPECT_THAT(updates(), ElementsAre(-20));
}

TEST_F(BlackJackTable, AQuickDealAfterNewBetOutlivesTheOldHands)
{
    deal({2}, "KS QH 9D 9C");
    play("stand");
    tap("newBetBtn");
    // The old cards are given 500 ms, less than the 800 ms that other tests wait, so they may
    // still be on their way out when the new round is dealt.
    advance(500ms);
    deal({2}, "10S 9H 8D 10C");
    play("");
    EXPECT_TRUE(shown("Card10S") && !shown("CardKS"));
    play("stand");
    EXPECT_THAT(updates(), ElementsAre(-10, 20, -10, 20));
}

TEST_F(BlackJackTable, RebetDealsAgainOrReopensBetting)
{
    // Spot 1 is tapped twice, so the stakes are 10 and 20. Both hands of 20 beat 18 and return 60;
    // after the rebet both hold 17 and lose.
    deal({3, 1, 1}, "KS QH KD QC 9D 9C");
    play("stand stand");
    stackShoe(random(), "KS 7H KD 7C 9D 9C");
    play("rebet stand stand");
    EXPECT_THAT(updates(), ElementsAre(-30, 60, -30, 0));

    tap("rebetBtn");
    // The purse falls below the 30 needed only after the tap, so the rebet has to look at it again
    // before dealing; it reopens the betting with nothing staked.
    setPurse(29);
    advance(1200ms);
    EXPECT_TRUE(tappable("betPlace2"));
    EXPECT_EQ(text("betTf"), "$0");

    // The purse of 29 pays 20 and the hand of 17 loses to 18. The 9 left cannot cover another 20,
    // so rebetBtn stays closed.
    deal({2, 2}, "KS 7H 9D 9C");
    play("stand");
    EXPECT_FALSE(tappable("rebetBtn"));
}

TEST_F(BlackJackTable, SurvivesRandomTaps)
{
    setPurse(150);
    const auto balanceIsPurseLessTable = [this] {
        // Bets leave the purse at the deal, but betTf goes on showing them. They are subtracted
        // only while the bet places are up.
        const double onTable = shown("betPlace1") ? text("betTf").mid(1).toDouble() : 0;
        EXPECT_EQ(text("balanceTf"), kit::moneyText(purse() - onTable));
    };
    runMonkey(
        {.controls = DECISIONS + QStringList{"betPlace1"}, .taps = 1000, .check = balanceIsPurseLessTable});
    // Guards against a run in which the taps hardly ever started a round.
    EXPECT_GT(updates().size(), 10);
}
