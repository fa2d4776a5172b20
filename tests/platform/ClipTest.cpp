/*
 * Checks how clips take part in pointer events, frames and drawing, and how text fields filter
 * markup. The tests build a sampler clip on a real stage, act through the stage driver or directly
 * on the clip, and compare either the words their listeners noted or pixels grabbed from the
 * window. Layout has to be settled before a point on a clip is read.
 */
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "support/stage/StageDriver.h"

#include <QTest>

using testing::ElementsAre;

namespace {

class Clips : public testing::Test {
protected:
    // Returns a listener that records its word in heard. The word is captured by value, since the
    // listener runs long after the call that made it.
    std::function<void()> note(const QString& word)
    {
        return [this, word] { heard.append(word); };
    }

    // The order of these members matters: art is built from user and gold from art, and owner is
    // destroyed before the stage.
    StageDriver user;
    Clip& art = user.root().add("platform_tests/Sampler");
    Clip& gold = art.child("Outer.Gold");
    QObject owner;
    QStringList heard;
};

// A capturing listener on the ancestor goes first, then the target's own by priority, then the
// ancestors outwards. Stopping at Outer keeps the event from the plain listener on art.
TEST_F(Clips, ClickIsCapturedThenPrioritisedThenBubblesUntilStopped)
{
    art.listen(Pointer::Click, &owner, note("capture"), {.capture = true});
    art.onClick(&owner, note("never"));
    art.child("Outer").onClick(&owner, [&](PointerEvent& event) {
        heard.append("bubble from " + event.target->objectName());
        event.stop();
    });
    gold.onClick(&owner, [&] {
        heard.append("target");
        // A listener added while the click is being handled must wait for the next click.
        gold.onClick(&owner, note("added meanwhile"));
    });
    gold.listen(Pointer::Click, &owner, note("urgent"), {.priority = 10});

    user.resize({800, 700});
    user.tap("Gold");
    EXPECT_THAT(heard, ElementsAre("capture", "urgent", "target", "bubble from Gold"));
}

TEST_F(Clips, OnlyAnUncoveredEnabledClipIsClickedAndOnlyWhereThePressBegan)
{
    gold.onClick(&owner, note("click"));
    user.settle();
    const QPointF point = user.pointOn("Gold");

    // The press begins away from the clip and only the release lands on it, which makes no click.
    user.drag({1000, 600}, point);
    gold.setEnabled(false);
    user.tapAt(point);
    gold.setEnabled(true);
    art.child("Cover").setVisible(true);
    user.tapAt(point);
    // tapAt() sends a tap to a point whatever lies there, while tap() insists that the named clip
    // can be reached and throws when it is covered.
    EXPECT_THROW(user.tap("Gold"), std::runtime_error);
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(Clips, AFingerRollsOverClicksAndRollsOut)
{
    gold.listen(Pointer::RollOver, &owner, note("over"));
    gold.listen(Pointer::RollOut, &owner, note("out"));
    gold.onClick(&owner, note("click"));
    user.settle();
    const QPoint point = user.pointOn("Gold").toPoint();

    // Kept for the whole process, so the touch device is registered just once.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    // The sequence sends its event when the temporary dies at the end of the statement, so press
    // and release are delivered separately.
    QTest::touchEvent(&Stage::current(), screen).press(0, point);
    QTest::touchEvent(&Stage::current(), screen).release(0, point);
    EXPECT_THAT(heard, ElementsAre("over", "click", "out"));
}

// Once a clip is gone, directly or with its ancestor, neither its remaining listeners for the same
// click nor its pending timers may run.
TEST_F(Clips, AListenerMayDestroyItsOwnClip)
{
    gold.onClick(&owner, [&] { delete &gold; });
    gold.onClick(&owner, note("after deletion"));
    Clip& plain = art.child("Plain");
    plain.onClick(&owner, [&] { art.remove(); });
    plain.onClick(&owner, note("after removal"));
    after(&plain, 0ms, [&] { after(&plain, 1s, note("timer")); });
    user.settle();

    user.tap("Gold");
    user.tap("Plain");
    user.advance(2s);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_FALSE(user.shown("Sampler"));
}

TEST_F(Clips, FramesPlayRoundAndMissingNamesAreFaults)
{
    Clip& reel = art.child("Reel");
    reel.gotoAndPlay("blur");
    // One frame at 30 frames a second, which takes the reel one step past the start of the label.
    user.advance(Millis(1s) / 30);
    EXPECT_EQ(reel.frame(), 4);
    EXPECT_EQ(reel.label(), "blur");
    user.advance(Millis(2s) / 30);
    EXPECT_EQ(reel.label(), "rest");
    reel.stop();
    EXPECT_EQ(user.clock().pendingCount(), 0);

    EXPECT_THROW(reel.gotoAndStop("nowhere"), std::logic_error);
    EXPECT_THROW(art.child("Nobody"), std::logic_error);
    // Gold exists but is no text field, so asking for it as text fails like a missing name.
    EXPECT_THROW(art.text("Gold"), std::logic_error);
}

TEST_F(Clips, GreyAndGlowReachThePixels)
{
    const auto pixel = [](int x, int y) { return Stage::current().grabWindow().pixelColor(x, y); };
    user.shot("platform-sampler");
    const QColor besideGold = pixel(148, 45);
    EXPECT_GT(pixel(60, 60).saturation(), 150);

    gold.setGlow(QColor(0xFFFFCC));
    EXPECT_GT(pixel(148, 45).red(), besideGold.red() + 30);
    user.shot("platform-glow");

    art.setGrey(true);
    EXPECT_LT(pixel(60, 60).red(), 80);
    EXPECT_EQ(pixel(700, 60).saturation(), 0);
    // A clip added under a grey parent is shown grey as well, without being set so itself.
    EXPECT_TRUE(art.addNew().shownGrey());
}

TEST_F(Clips, AGlowDoesNotWashOutASquareClipWithoutABackground)
{
    // The point (900, 500) is the centre of the clip set up below, which covers 800 to 1000 by 400
    // to 600.
    const auto middle = [] { return Stage::current().grabWindow().pixelColor(900, 500).red(); };
    Clip& area = art.addNew();
    area.setPosition({800, 400});
    area.setSize({200, 200});
    const int bare = middle();

    area.setGlow(QColor(0xFFFFCC));
    EXPECT_LT(middle(), bare + 50);
}

TEST_F(Clips, HtmlKeepsOnlyFormatting)
{
    TextField& field = art.text("Text");
    // Bold and colour survive, with the tag in lower case and the bare "<" escaped. The image
    // disappears, the link leaves its text behind and the font loses its size.
    field.setHtml(
        R"(<B>1 < 2</B><img src="file:///x"><a href="x">link</a><font size="9" color="#ff0000">r</font>)");
    EXPECT_EQ(field.text(), R"(<b>1 &lt; 2</b>link<font color="#ff0000">r</font>)");
    field.setText("<b>plain</b>");
    EXPECT_FALSE(field.html());
}

} // namespace
