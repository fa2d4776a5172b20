/*
 * Checks what surrounds the screens of the app: the header's balance and menus, the phrases, the
 * overlays, the keypad and the zoom. Each test starts an AppDriver of its own, acts on it by taps,
 * keys and drags, and reads back what is drawn. Delays and animations are passed by advancing the
 * driver's clock, so the limits in milliseconds can be tested exactly.
 */
#include "platform/InputField.h"
#include "shell/Phrases.h"
#include "shell/ZiruHeader.h"
#include "support/app/AppDriver.h"

using testing::ElementsAre;

namespace {

TEST(Header, CyclesThroughThePursesThatApply)
{
    AppDriver app;
    app.signInSocial();
    EXPECT_EQ(app.shownText("leaderBoardBtn"), "Leader board");
    // A reference to the app's own record, so the changes below show at the next tap without a
    // reload.
    UserInfo& user = app.main().getUser();
    user.chips = 123'456'789;
    user.chipsPitboss = 300;
    // Starts on the chips and taps until they come round again, so the chips balance ends each
    // list. The check follows the tap, as the loop would otherwise stop before its first step.
    const auto cycle = [&] {
        QStringList shown;
        do {
            app.tap("chipBtn");
            shown.append(app.headerBalance());
        } while (app.main().getHeader()->chipsMode() != Purse::Chips);
        return shown;
    };

    EXPECT_THAT(cycle(), ElementsAre("$5,000", "$123,456,789"));
    // A manager gets a purse of tokens, and the 300 of `chipsPitboss` stays out of sight until he
    // is no manager and has a casino.
    user.pitboss = {"Den", "", true};
    EXPECT_THAT(cycle(), ElementsAre("$5,000", "0 Tokens", "$123,456,789"));
    user.pitboss->manager = false;
    user.casino.emplace();
    EXPECT_THAT(cycle(), ElementsAre("$5,000", "$300", "$123,456,789"));

    app.hover("Profile.containerMC");
    app.advance(500ms);
    app.shot("shell-profile-menu");
    app.hover("FriendBtn");
    app.advance(500ms);
    app.main().showPurse(Purse::Room);
    app.shot("shell-settings-menu");
    EXPECT_FALSE(app.shown("PlayerMenuBox"));
}

TEST(Header, TheSoundSettingIsKeptAndAnIdleAppHasNoTimers)
{
    AppDriver app;
    app.signUp();
    app.tapSettingsMenu("SoundsBtn");
    app.restart();
    // The sound was turned off before the restart. The tap that turns it on again is still silent,
    // and the next one is heard.
    const qsizetype played = app.sounds().size();
    app.tapSettingsMenu("Sounds2Btn");
    EXPECT_EQ(app.sounds().size(), played);
    app.tap("RulesBtn");
    EXPECT_EQ(app.sounds().last(), "Utils/ButtonSound");

    app.advance(5s);
    // A timer that kept running after everything has come to rest would show up here.
    EXPECT_EQ(app.clock().pendingCount(), 0);
}

TEST(Phrases, FollowTheLanguageAndSurviveABadFile)
{
    const Script spanish = Script::raw(R"(var texts = {"app-main-sports":"Deportes","app-main-casino":"",
        "hello":"Hola {n}, {n}","app-sports-period-G":"Partido","app-button-back":"Retroceder"};)");
    // Locale and file have to be in place before the app starts, because it loads its phrases
    // while starting.
    AppDriver app({.beforeStart = [&](AppDriver& driver) {
        driver.device().locale = "es_MX";
        driver.peer().script("es_MX.json", spanish);
    }});
    EXPECT_EQ(app.text("SportsBtn"), "DEPORTES");
    // An empty phrase is a valid one and is not replaced by its key, unlike the missing phrase
    // below.
    EXPECT_EQ(app.text("CasinoBtn"), "");
    EXPECT_EQ(app.text("langBTN"), "EN");
    EXPECT_EQ(t("hello", {}, {{"{n}", "Ana"}}), "Hola Ana, Ana");
    EXPECT_EQ(t("absent"), "absent");
    EXPECT_EQ(periodName("G"), "Partido");
    // The Spanish word is too wide for the button, so the text is squeezed to fit.
    EXPECT_LT(app.root().child("backBtn.txtText").scaleX(), 1);

    // The file lacks `texts`, so the switch leaves the old phrases standing and must still take
    // the loading screen down. The choice of language is kept all the same, as the restart shows.
    app.peer().script("en.json", Script::raw("var other = {};"));
    app.tap("langBTN");
    EXPECT_EQ(app.text("SportsBtn"), "DEPORTES");
    EXPECT_FALSE(app.loading());

    app.restart();
    EXPECT_EQ(app.main().locale(), "en");
    EXPECT_EQ(app.text("SportsBtn"), "SPORTS");
    EXPECT_EQ(app.text("langBTN"), "ES");
    EXPECT_EQ(app.shownText("authBTN"), "Sign In");
}

TEST(Overlays, AMessageWaitsUnderTheOverlayAndOnlyTheNewestCallbackRuns)
{
    AppDriver app;
    QStringList closed;
    app.main().showLoadingScreen("One");
    // Loading screens are not counted: the single hide below ends both.
    app.main().showLoadingScreen("Two");
    app.main().showMessageBox("A", "first", false, [&] { closed.append("first"); });
    EXPECT_FALSE(app.tappable("ContinueBtn"));
    // Takes the place of the first message together with its callback, so "first" is never noted.
    app.main().showMessageBox("B", "<b>second</b>", true, [&] { closed.append("second"); });
    EXPECT_EQ(app.dismissMessage(), "<b>second</b>");
    EXPECT_THAT(closed, ElementsAre("second"));
    app.main().hideLoadingScreen();
    EXPECT_FALSE(app.loading());
}

TEST(Keypad, ServesOneFieldAtATimeAndLeavesWithIt)
{
    AppDriver app;
    Clip& root = app.main().root();
    Clip& page = root.add("shell_tests/AmountPage");
    QStringList done;
    for (const char* name : {"First", "Second"}) {
        auto& field = page.child<InputField>(name);
        app.main().attachKeypad(field, &page, [&] { done.append(field.objectName() + '=' + field.text()); });
    }

    // Keypad and keyboard feed the same field: 7, then 5 and 9 with the x ignored, gives 759, and
    // Backspace leaves 75.
    app.tap("First");
    app.tap("btn7");
    app.typeKeys("x59");
    app.key(Qt::Key_Backspace);
    app.shot("shell-keypad");
    // Moving to another field finishes the first one, which notes First=75, and shifts the app up
    // by 150.
    app.tap("Second");
    EXPECT_EQ(root.y(), -150);
    app.tap("btn1");
    app.advance(250ms);
    app.tapAt({60, 560});
    EXPECT_EQ(root.y(), 0);
    app.enterAmount("First", "1100");
    EXPECT_THAT(done, ElementsAre("First=75", "Second=1", "First=1100"));

    app.tap("Second");
    // The page goes while its keypad is open, so the keypad has to leave and the shift be undone
    // without a closing tap.
    page.remove();
    EXPECT_FALSE(app.shown("mcKeyboard"));
    EXPECT_EQ(root.y(), 0);
}

TEST(Zoom, ADoubleTapTogglesItAndADragPansWithinTheApp)
{
    AppDriver app;
    const Clip& root = app.main().root();
    // The second of waiting keeps the first tap from pairing with one made earlier.
    const auto twoTaps = [&](QPointF first, qreal distance, Millis pause) {
        app.advance(1s);
        app.StageDriver::tapAt(first);
        app.advance(pause);
        app.StageDriver::tapAt(first + QPointF(distance, 0));
        return root.scale();
    };
    app.drag({100, 720}, {50, 700});
    EXPECT_EQ(root.position(), QPointF());
    // The taps must be less than 50 apart and less than 300 ms: either limit alone spoils the
    // pair, and 49 with 299 ms passes.
    EXPECT_EQ(twoTaps({100, 720}, 50, 100ms), 1);
    EXPECT_EQ(twoTaps({100, 720}, 0, 300ms), 1);
    EXPECT_EQ(twoTaps({100, 720}, 49, 299ms), 2);
    // Minus half the place of the second tap, which is at (149, 720).
    EXPECT_EQ(root.position(), QPointF(-74.5, -360));

    app.drag({300, 760}, {900, 10});
    // The drag of (600, -750) would lead to (525.5, -1110), and is cut to the range that keeps the
    // doubled app over the whole view.
    EXPECT_EQ(root.position(), QPointF(0, -768));
    EXPECT_EQ(twoTaps({100, 720}, 0, 10ms), 1);
    EXPECT_EQ(root.position(), QPointF());
}

} // namespace
