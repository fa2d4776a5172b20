/*
 * Checks how Back, Escape and refused replies move the user between containers, sections and the
 * main menu. Rooms takes the place of the pitboss section through the app's setup and notes in
 * `steps` where it is told to go, while Inner gives it a second level of screens. The tests open
 * the section by tapping PitbossBtn, which runs the factory and sets `rooms`, so the pointer may
 * not be used before that tap.
 */
#include "shell/sections/Navigation.h"
#include "shell/Call.h"
#include "support/app/AppDriver.h"

using testing::ElementsAre;

namespace {

class Inner : public ZiruContainer {
public:
    Inner(ZiruContainer& parent, Clip& holder)
        : ZiruContainer(parent, holder)
    {
        addScreen("InnerFirst");
        addScreen("InnerSecond");
    }
};

class Rooms : public PitbossSection {
public:
    explicit Rooms(QStringList& steps)
        : m_steps(steps)
    {
        addScreen("First");
        addScreen("Holder");
    }

    // Shows the Holder screen first, then builds an Inner inside its clip with this section as the
    // parent, so that Back can pass from one to the other.
    Inner* nest()
    {
        GotoScreen("Holder");
        return make<Inner>(*this, screen("Holder"));
    }

    void takeMeIntoPitbossRoomList(bool) override { m_steps.append("list"); }
    void takeMeIntoRoom(const QString& roomId) override { m_steps.append("room " + roomId); }
    void takeMeIntoFigures(const QString&) override {}
    void takeMeIntoOpenWagers(const QString&) override {}
    void takeMeToAdminMaintenance() override {}

private:
    // A closed section leaves no casino behind in the user's record.
    void onClose() override { getMain().getUser().casino.reset(); }

    QStringList& m_steps;
};

class Sections : public testing::Test {
protected:
    // Declared before `app`, and so destroyed after it: the factory below writes `rooms`, and a
    // section holds a reference to `steps`.
    QStringList steps;
    Rooms* rooms = nullptr;
    AppDriver app{{.adjustSetup = [this](AppSetup& setup) {
        setup.sections.pitboss = [this] { return rooms = ZiruContainer::make<Rooms>(steps); };
    }}};
};

TEST_F(Sections, BackWalksOutThroughANestedContainerAndThenQuits)
{
    app.tap("PitbossBtn");
    // Back goes from InnerSecond to InnerFirst, and then out of Inner to First, skipping the
    // Holder screen that merely carries it.
    rooms->nest()->GotoScreen("InnerSecond");

    app.back();
    EXPECT_TRUE(app.shown("InnerFirst"));
    app.key(Qt::Key_Escape);
    EXPECT_TRUE(app.shown("First"));
    // An unknown name still counts as a step, so it takes one Back to return to First and another
    // to leave the section.
    rooms->GotoScreen("Nowhere");
    app.back();
    EXPECT_TRUE(app.shown("First"));
    app.back();
    EXPECT_TRUE(app.shown("mainOptions"));
    EXPECT_FALSE(app.shown("backBtn") || app.device().quitRequested);

    app.tap("authBTN");
    app.tap("ResetBTN");
    app.key(Qt::Key_Escape);
    EXPECT_TRUE(app.shown("Login"));
    EXPECT_FALSE(app.device().quitRequested);
    app.key(Qt::Key_Escape);
    EXPECT_TRUE(app.device().quitRequested);
}

TEST_F(Sections, AClosedSectionIgnoresItsRepliesAndScreenChanges)
{
    app.tap("PitbossBtn");
    Inner* inner = rooms->nest();
    app.peer().script("provider2/states", Script::hold());
    Call(inner, CasinoRemoteService::PROVIDER2_STATES).loading("").send([&](const Reply&) {
        steps.append("drawn");
    });
    // Gets the request to the peer before the section closes, so that a reply is really
    // outstanding.
    app.settle();

    app.main().enableMainScreen();
    // The section is closed, yet the pointer is still used: late calls like these must be
    // harmless.
    rooms->GotoScreen("First");
    rooms->EnablePrevButton();
    // The reply finds its container closed: it must not draw, but still has to end the loading
    // screen.
    app.releaseReplies();
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_FALSE(app.loading());

    app.tap("PitbossBtn");
    app.tap("HeaderFake.HeaderBtn");
    EXPECT_TRUE(app.shown("mainOptions"));
}

TEST_F(Sections, RoomCodesRedirect)
{
    // Returns the message, and dismisses it, since the app moves on after that.
    const auto refuse = [&](const char* reply) {
        EXPECT_TRUE(app.main().checkIfError(Reply::fromBody(reply)));
        return app.dismissMessage();
    };
    EXPECT_EQ(refuse(R"({"success":false,"code":107,"cause":"No room"})"), "No room");
    EXPECT_TRUE(app.shown("mainOptions"));
    // The code counts as text as well as a number, and 105 shows a wording of its own in place of
    // the cause.
    EXPECT_TRUE(
        refuse(R"({"success":false,"code":"105","cause":"x"})").startsWith("Wagering has been suspended"));
    app.main().getUser().casino = PitbossCasinoInfo{.id = "42"};
    refuse(R"({"success":false,"code":107,"cause":"No horses"})");
    // Three refusals make two steps: the first, without a casino, ends at the main menu, and the
    // last leads to the room whose id the user's casino holds.
    EXPECT_THAT(steps, ElementsAre("list", "room 42"));
}

} // namespace
