/*
 * Plays baccarat through its table, with the cards stacked in advance and the clock moved by hand.
 * Bets are tapped, deal() stacks the shoe and starts the coup, and finishCoup() waits for the
 * result and the buttons after it. The host's events show what was taken from the purse and paid
 * back, while money() and history() read what the player sees.
 */
#include "games/baccarat/Baccarat.h"
#include "games/kit/rules/Money.h"
#include "support/games/Cards.h"
#include "support/games/GameHost.h"

using testing::ElementsAre;

namespace {

constexpr auto TIE = "betPlace1";
constexpr auto BANKER = "betPlace2";
constexpr auto PLAYER = "betPlace3";

class BaccaratTable : public testing::Test, public GameHost {
protected:
    BaccaratTable()
    {
        // The settings outlive a table, so they are reset before it opens; otherwise the chip or
        // sound switch of an earlier test would carry over.
        baccarat::Baccarat::settings() = {};
        open("Baccarat");
    }

    /// The player's two cards, the banker's two, then the third cards.
    void deal(const QString& codes)
    {
        stackShoe(random(), codes);
        tap("dealBtn");
    }

    void finishCoup()
    {
        // The table stops being busy before newBetBtn appears, so some more time is added for the
        // buttons to come up.
        advanceUntil([this] { return !busy(); });
        advance(1500ms);
    }

    QStringList money() const { return {text("balanceTf"), text("betTf"), text("winTf")}; }

    /// From the top down, as far as the panel shows.
    QStringList history() const
    {
        // The map sorts the rows by their height on the panel, whatever their order among the
        // clips. Rows that are still fading or lie below the panel are left out.
        QMap<qreal, QString> rows;
        for (const Clip* row : clip("history").clips()) {
            if (row->objectName().startsWith("item") && row->opacity() == 1 &&
                row->y() < clip("history").height())
                rows[row->y()] = texts(row->objectName()).join(' ');
        }
        return rows.values();
    }
};

} // namespace

TEST_F(BaccaratTable, StakesStopAtTheCapAndAtTheBalance)
{
    EXPECT_FALSE(tappable("dealBtn"));
    tap(PLAYER);
    for (int i = 0; i < 4; ++i)
        tap("rightArrow");
    advance(300ms);
    // The 5 already staked and a chip of 500 would make 505, but the stake stops at 500, and the
    // second tap adds nothing.
    tap("chipSelector500");
    tap(PLAYER);
    tap(PLAYER);
    EXPECT_THAT(money(), ElementsAre("$500", "$500", "$0"));
    advance(300ms);
    shot("baccarat-betting");

    // 999.5 less the 500 on the table leaves 499.5, too little for another chip of 500, so the tap
    // on the tie changes nothing.
    setPurse(999.5);
    tap(TIE);
    EXPECT_THAT(money(), ElementsAre("$499.5", "$500", "$0"));
    // Bets stay in the purse until the deal. A purse that falls below the 500 on the table
    // therefore has to close dealBtn.
    setPurse(499);
    EXPECT_FALSE(tappable("dealBtn"));

    tap("clearBetsBtn");
    EXPECT_THAT(money(), ElementsAre("$499", "$0", "$0"));
    EXPECT_FALSE(tappable("dealBtn") || shown("valueTf"));
    EXPECT_THAT(takeEvents(), ElementsAre());
}

TEST_F(BaccaratTable, ABankerWinWithTwoThirdCardsPaysLessTheCommission)
{
    tap(PLAYER);
    tap("chipSelector1");
    for (int i = 0; i < 3; ++i)
        tap(BANKER);
    // The player has 3 and draws a 7 for 0; the banker has 4 and draws a 3 for 7. Of the 8 staked,
    // the 3 on the banker return 3 + 2.85 = 5.85, and 1000 - 8 + 5.85 leaves 997.85.
    deal("AS 2H KD 4C 7H 3D");
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE -8", "STATE 1"));
    EXPECT_FALSE(tappable(TIE) || tappable("clearBetsBtn") || tappable("dealBtn"));

    // Only the king of the banker's hand counts so far, hence 0. The result is due at exactly 1480
    // + 3219 + 1 = 4700 ms.
    advance(1480ms);
    shot("baccarat-dealing");
    EXPECT_EQ(text("bankerValue.tf"), "0");
    advance(3219ms);
    EXPECT_TRUE(busy());
    advance(1ms);
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE 5.85", "STATE 0"));
    EXPECT_THAT(money(), ElementsAre("$997.85", "$8", "$5.85"));

    advance(1099ms);
    EXPECT_FALSE(shown("newBetBtn"));
    advance(1ms);
    EXPECT_THAT(texts("stacks"), ElementsAre("$2.85", "$3"));
    shot("baccarat-won");

    tap("newBetBtn");
    advance(800ms);
    EXPECT_THAT(money(), ElementsAre("$997.85", "$0", "$0"));
    EXPECT_TRUE(tappable(TIE));
    EXPECT_FALSE(shown("CardAS") || shown("valueTf"));
}

TEST_F(BaccaratTable, HandsOfThreeShowMuchOfEachCardAndKeepApartAndClearOfTheRack)
{
    tap(PLAYER);
    deal("AS 2H KD 4C 7H 3D");
    finishCoup();
    // The top edge of each card, as the table shows it.
    const auto edge = [this](const QString& card) {
        const Clip& face = clip(card);
        return std::pair{face.toStage({}).x(), face.toStage({face.width(), 0}).x()};
    };
    for (const QStringList& hand :
         {QStringList{"CardAS", "Card2H", "Card7H"}, {"CardKD", "Card4C", "Card3D"}}) {
        for (qsizetype next = 1; next < hand.size(); ++next) {
            const auto [left, right] = edge(hand[next - 1]);
            // More than two fifths of each card's width must stay uncovered by the next one.
            EXPECT_GT(edge(hand[next]).first - left, 0.4 * (right - left)) << qPrintable(hand[next]);
        }
    }
    EXPECT_GT(edge("CardKD").first - edge("Card7H").second, 10)
        << "the player's hand ends before the banker's";

    const QRectF rack = onStage("rack");
    EXPECT_GE(rack.top(), HEADER_HEIGHT);
    for (const char* shown :
         {"CardAS", "Card2H", "Card7H", "CardKD", "Card4C", "Card3D", "playerValue.bg", "bankerValue.bg"})
        EXPECT_LT(rack.bottom(), onStage(shown).top()) << shown;
}

TEST_F(BaccaratTable, TheShoeStandsAFewUnitsBelowTheHeaderWithItsTopCardInIt)
{
    const QRectF shoe = onStage("shoe");
    EXPECT_GE(shoe.top(), HEADER_HEIGHT + 2);
    EXPECT_TRUE(shoe.contains(onStage("shoeTop")));
}

TEST_F(BaccaratTable, TheTableStaysClosedUntilARebetIsPlacedOrRefused)
{
    tap(TIE);
    tap(PLAYER);
    // Both sides stand on 6. The 5 on the tie returns 45 and the 5 on the player is pushed, which
    // makes 50.
    deal("10S 6H 3D 3C");
    finishCoup();
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE -10", "STATE 1", "UPDATE 50", "STATE 0"));
    press(pointOn("helpBtn"));
    advance(350ms);
    EXPECT_EQ(clip("paytable").opacity(), 1);
    shot("baccarat-paytable");
    release(pointOn("helpBtn"));

    tap("rebetBtn");
    advance(1199ms);
    EXPECT_FALSE(tappable(BANKER));
    advance(1ms);
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE -10", "STATE 1"));
    finishCoup();

    // The coup just played was not stacked, so its events are thrown away unchecked. The purse of
    // 9 then falls short of the 10 to be staked again.
    takeEvents();
    setPurse(9);
    tap("rebetBtn");
    advance(1200ms);
    EXPECT_TRUE(tappable(BANKER));
    EXPECT_THAT(money(), ElementsAre("$9", "$0", "$0"));
    EXPECT_THAT(takeEvents(), ElementsAre());
}

TEST_F(BaccaratTable, TheHistoryAlwaysShowsTheLastSevenCoups)
{
    QStringList expected;
    for (int coup = 0; coup < 18; ++coup) {
        // The banker's total runs from 2 to 9 and repeats after eight coups, so no two of the
        // seven visible rows are alike. The player's 8 ends each coup without third cards.
        const int banker = coup % 8 + 2;
        tap(PLAYER);
        deal(QString("KS 8H QD %1C").arg(banker));
        finishCoup();
        expected.prepend(QString("P 8 B %1").arg(banker));
        ASSERT_EQ(history(), expected.mid(0, 7));
        tap("newBetBtn");
        advance(800ms);
    }
    shot("baccarat-history");
}

TEST_F(BaccaratTable, TheSoundSwitchAndTheChipAreKept)
{
    tap("chipSelector10");
    tap("soundsOnBtn");
    reopen();
    EXPECT_TRUE(shown("soundsOffBtn") && !shown("soundsOnBtn"));
    tap(TIE);
    EXPECT_EQ(text("betTf"), "$10");
    // One click is heard in the whole test: the bet after reopening stays silent.
    EXPECT_THAT(sounds(), ElementsAre("kit/ButtonClick"));
}

TEST_F(BaccaratTable, SurvivesRandomTaps)
{
    setPurse(120);
    const auto balanceIsPurseLessTable = [this] {
        // While the bet places are shown, the stakes have not yet left the purse. After the deal
        // betTf still shows them, but the purse has already paid.
        const double onTable = shown(TIE) ? text("betTf").mid(1).toDouble() : 0;
        EXPECT_EQ(text("balanceTf"), kit::moneyText(purse() - onTable));
    };
    runMonkey({.controls = {TIE, "newBetBtn"}, .taps = 600, .check = balanceIsPurseLessTable});
    EXPECT_GT(updates().size(), 10);
}
