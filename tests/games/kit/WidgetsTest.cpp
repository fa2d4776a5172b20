/*
 * Drives the card, the coin stack and the sound proxy on a simulated stage whose clock moves when
 * a test advances it. The card is judged by where its corners land on the stage, the stack by its
 * chip positions and the sounds by what the stage recorded. Each test builds its own stage, so
 * nothing carries over.
 */
#include "games/kit/Card.h"
#include "games/kit/CoinStack.h"
#include "games/kit/SoundsProxy.h"
#include "support/stage/StageDriver.h"

using namespace kit;
using testing::ElementsAre;

TEST(Card, TurnsInPerspectiveAndNeverShowsAMirroredSide)
{
    StageDriver stage;
    auto& card = stage.root().addNew<Card>("card");
    card.setPosition({500, 300});
    card.setCard({12, Suit::Hearts});
    // Gives one upright line of a side in stage coordinates. A longer line is nearer to the
    // viewer, and its x tells left from right.
    const auto edge = [&](const Clip& side, qreal x) {
        return QLineF(side.toStage({x, 0}), side.toStage({x, 140}));
    };

    card.showCard();
    stage.advance(100ms);
    const Clip& back = stage.clip("back");
    EXPECT_GT(edge(back, 100).length(), edge(back, 0).length() + 10);

    for (int frame = 0; frame < 20; ++frame) {
        stage.advance(16ms);
        ASSERT_NE(stage.shown("back"), stage.shown("face"));
        const Clip& side = stage.clip(stage.shown("back") ? "back" : "face");
        // A mirrored side would have its left line to the right of its right one.
        EXPECT_LE(edge(side, 0).x1(), edge(side, 100).x1());
    }
    EXPECT_EQ(stage.clip("face").toStage({0, 0}).toPoint(), QPoint(500, 300));

    card.hideCard(100ms);
    stage.advance(300ms);
    EXPECT_TRUE(stage.shown("back"));
    EXPECT_EQ(card.turn(), 372);
}

TEST(Card, IsEdgeOnByWhereItLiesWhateverItsSize)
{
    StageDriver stage;
    for (const auto& [x, size] :
         {std::pair{-145.0, QSizeF(100, 140)}, {-145.0, QSizeF(76, 106.4)}, {25.0, {76, 106.4}}}) {
        auto& card = stage.root().addNew<Card>();
        card.setPosition({x, 0});
        card.setSize(size);
        card.showCard();
        stage.advance(200ms);
        // The angle follows x and not the size: both cards at -145 give 90 - 15 * 95 / 640, about
        // 87.77, and the one at 25 gives about 91.76.
        EXPECT_NEAR(card.turn(), 90 + 15 * (x + 50) / 640, 1e-9) << x << ' ' << size.width();
    }
}

TEST(CoinStack, KeepsItsChipsInPlaceAsItGrows)
{
    StageDriver stage;
    auto& stack = *new CoinStack(stage.root());
    const auto places = [&] {
        QList<QPointF> points;
        for (const Clip* chip : stack.clips().first()->clips())
            points << chip->position();
        return points;
    };

    stack.setValue(7.5);
    const QList<QPointF> before = places();
    stack.addValue(1);
    EXPECT_EQ(places().size(), before.size() + 1);
    EXPECT_EQ(places().first(before.size()), before);
    EXPECT_EQ(stage.text("valueTf"), "$8.5");

    stack.clearStack();
    EXPECT_TRUE(places().isEmpty());
    EXPECT_FALSE(stage.shown("valueTf"));
}

TEST(SoundsProxy, TheSwitchCountsWhenASoundIsAskedFor)
{
    StageDriver stage;
    // The module's own setting, which the proxy reads.
    struct {
        bool soundsOn = true;
    } module;
    const SoundsProxy sounds(stage.root(), module.soundsOn);
    // The win sound is asked for while the switch is on and is still pending when it goes off, yet
    // it plays. The two requests made afterwards stay silent.
    sounds.playWinSound(200ms);
    module.soundsOn = false;
    sounds.playBetSound(100ms);
    sounds.playClickSound();
    stage.advance(1s);
    EXPECT_THAT(stage.sounds(), ElementsAre("kit/WinSound"));
}
