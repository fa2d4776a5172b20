/*
 * Plays video poker hands through the buttons in a simulated host and compares cards, holds,
 * counters, sounds and reported events. The fixture resets the shared game state and opens the
 * module with a purse of 1234. A hand is played by scripting the deck places, tapping Deal or Draw
 * and moving the clock until one of the two can be tapped again. It reports a debit and state 1
 * when dealt, then the payment and state 0 when drawn.
 */
#include "Cards.h"
#include "games/videoPoker/rules/GameStateVO.h"
#include "platform/Picture.h"
#include "support/games/GameHost.h"

using namespace videoPoker;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class VideoPoker : public testing::Test, public GameHost {
protected:
    VideoPoker()
    {
        GameStateVO::current() = {};
        open("VideoPoker", 1234);
    }

    /// Taps Deal or Draw and returns how long the cards took to come up.
    Millis play(const QString& button, const QString& cards)
    {
        random().scriptBelow(deckPlaces(cards));
        const Millis start = uptime();
        tap(button);
        // The clock moves in steps of 100 ms, so the result is a multiple of that, and 0 when the
        // hand settles within the tap.
        while (!tappable("dealBtn") && !tappable("drawBtn"))
            advance(100ms);
        return uptime() - start;
    }

    QString faces() const
    {
        QStringList codes;
        for (int position = 1; position <= HAND_SIZE; ++position) {
            const auto& face = module().child<Picture>(QString("card%1.face").arg(position));
            codes << (face.isVisible() ? face.source().section('/', -1) : "-");
        }
        return codes.join(' ');
    }

    QString holds() const
    {
        QString marks;
        for (int position = 1; position <= HAND_SIZE; ++position)
            marks += module().child(QString("held%1Marker").arg(position)).opacity() > 0 ? 'H' : '-';
        return marks;
    }

    QString counters() const
    {
        return QStringList{text("creditsTf"), text("betTf"), text("winTf"), text("totalTf")}.join(' ');
    }
    qsizetype heard(const QString& sound) const { return sounds().count("videoPoker/VP" + sound); }
};

} // namespace

TEST_F(VideoPoker, PlaysAHandFromDealToPayment)
{
    shot("poker-idle");
    for (const char* button :
         {"increaseCreditValBtn", "increaseCreditValBtn", "betOneBtn", "betOneBtn", "held1Marker"})
        tap(button);
    EXPECT_EQ(play("dealBtn", "KS 4D KH 9C QD"), 1400ms);
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE -30", "STATE 1"));
    // Three coins at 10 cost 30. The credits are the 1204 left, counted in tens and rounded down.
    EXPECT_EQ(counters(), "120 3 0 $1204");
    EXPECT_EQ(holds(), "H-H--");
    EXPECT_EQ(heard("CardSound"), 5);
    EXPECT_FALSE(tappable("betOneBtn") || tappable("increaseCreditValBtn"));

    // The fourth card is held and let go again, so the fifth alone joins the pair of kings.
    tap("held4Marker");
    tap("held5Marker");
    tap("held4Marker");
    shot("poker-holding");
    // 4D and 9C have just been discarded, so those draws are rejected, and 2S and 7H fill the two
    // open places.
    EXPECT_EQ(play("drawBtn", "4D 9C 2S 7H"), 1400ms);
    EXPECT_EQ(faces(), "KS 2S KH 7H QD") << "a discarded card never comes back";
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE 30", "STATE 0"));
    EXPECT_EQ(counters(), "123 3 3 $1234");
    EXPECT_EQ(heard("SmallWinSound"), 1);
    EXPECT_EQ(holds(), "H-H-H");
    EXPECT_FALSE(tappable("held1Marker"));

    tap("betOneBtn");
    advance(900ms);
    shot("poker-paid");
    EXPECT_NEAR(module().child("pairMarker").opacity(), 1, 0.1);

    // Dealing over the last hand takes 1000 ms longer than dealing onto an empty table.
    EXPECT_EQ(play("dealBtn", "KS 2S 5H 7H 9D"), 2400ms);
    EXPECT_EQ(module().child("pairMarker").opacity(), 0);
    EXPECT_EQ(holds(), "-----");
    takeEvents();
    play("drawBtn", "3C 4C 8D JH QS");
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE 0", "STATE 0"));
    EXPECT_EQ(clock().pendingCount(), 1) << "only the last card's sound is still playing";
}

TEST_F(VideoPoker, HoldingEverythingSettlesAtOnce)
{
    tap("betMaxBtn");
    play("dealBtn", "10S JS QS KS AS");
    EXPECT_EQ(play("drawBtn", ""), 0ms);
    // A royal flush pays 800 for each coin: 1234 - 5 + 800 * 5 = 5229.
    EXPECT_EQ(counters(), "5229 5 4000 $5229");
    EXPECT_EQ(heard("BigWinSound"), 1);

    tap("dealBtn");
    advance(1220ms);
    shot("poker-turning");
}

TEST_F(VideoPoker, TheStakeWrapsAroundAndMustBeCovered)
{
    tap("decreaseCreditValBtn");
    EXPECT_TRUE(sees("$500"));
    tap("betMaxBtn");
    tap("betOneBtn");
    // Both settings wrap: the credit value went down from 1 to 500, and the bet from 5 back to 1.
    // The purse of 1234 holds 2 whole credits of 500.
    EXPECT_EQ(counters(), "2 1 0 $1234");

    tap("increaseCreditValBtn");
    tap("increaseCreditValBtn");
    tap("betOneBtn");
    // The credit value has wrapped to 1 and moved on to 5, so two coins cost 10, more than these
    // 7.
    setPurse(7);
    const qsizetype clicks = heard("ButtonClick");
    tap("dealBtn");
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(heard("ButtonClick"), clicks);
    EXPECT_TRUE(shown("columnMarker2") && !shown("columnMarker1"));
}

TEST_F(VideoPoker, ANewTableKeepsTheSettingsButNotTheCards)
{
    tap("increaseCreditValBtn");
    tap("betMaxBtn");
    tap("muteBtn");
    play("dealBtn", "AS AH 2C 3C 4C");
    reopen();

    EXPECT_EQ(counters(), "241 5 0 $1209");
    EXPECT_EQ(faces(), "- - - - -");
    EXPECT_EQ(clip("muteBtn").frame(), 2);
    EXPECT_EQ(play("dealBtn", "AS 5H 2C 3C 9C"), 1400ms);
    EXPECT_EQ(holds(), "-----");
    EXPECT_EQ(heard("CardSound"), 0);
}

TEST_F(VideoPoker, PaysWhatItShowsUnderRandomTaps)
{
    int hands = 0;
    double stake = 0;
    // The amount is reported before the state change, so the last update belongs to the event at
    // hand: minus the stake on state 1, the payment otherwise.
    const auto audit = [&](const ObjectEvent& event) {
        if (event.type != ObjectEvent::GAMEPLAY_STATE_CHANGE)
            return;
        if (event.number("value") == 1) {
            stake = -updates().back();
            return;
        }
        const WinRow* row = winRow(testCards(handOf(faces())));
        EXPECT_EQ(updates().back(), row ? row->credits * stake : 0) << faces().toStdString();
        ++hands;
    };
    QObject::connect(&module(), &GameModuleRoot::dispatched, audit);
    setPurse(100000);

    runMonkey({.controls = {"dealBtn", "drawBtn"}, .taps = 1200, .check = [this] {
                   EXPECT_EQ(text("totalTf").mid(1).toDouble(), purse());
               }});
    // Without this the test would pass even if the random taps finished no hand.
    EXPECT_GT(hands, 15);
}
