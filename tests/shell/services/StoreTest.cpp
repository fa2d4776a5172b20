/*
 * Buys chips and tokens, earns rewards and bonuses, and counts advertisements, checking that the
 * balance in the app and the one on the server agree. Scripted replies spoil single requests,
 * mostly the validation that turns a payment into chips. Restarts then show what the app
 * remembers, and jumps of the clock bring the next day. Sign-up gives 10,000 chips, the base for
 * the sums below.
 */
#include "Utils/Log.h"
#include "platform/AdNetworks.h"
#include "support/app/AppDriver.h"

namespace {

// Closes a chips dialog left open first, so a test can call this again at will. Opening the shop
// is also what makes the app validate a paid but unfinished purchase once more, which several
// tests rely on.
void openChips(AppDriver& app, const QString& kind = "GameChipsBtn")
{
    if (app.shown("BuyChipsDialog"))
        app.tap("BuyChipsDialog.CloseBtn");
    app.tap("buyChipsBtn");
    app.tap(kind);
}

TEST(Store, SellsEachKindOnEitherPlatform)
{
    for (const QString version : {"AND 9", "IOS 17"}) {
        // One of them against a server that leaves `success` out.
        AppDriver app({.beforeStart = [&](AppDriver& driver) { driver.device().version = version; },
                       .leanReplies = version == "IOS 17"});
        app.signUp();
        app.tap("buyChipsBtn");
        app.shot("store-kinds");
        app.tap("GameChipsBtn");
        app.shot("store-chips");
        app.tap("Row1.BuyBtn");
        app.shot("store-payment");
        app.tap("PaymentSheet.ConfirmBtn");
        // 10,000 from the sign-up and 60,000 from the pack in Row1.
        EXPECT_EQ(app.headerBalance(), "$70,000");
        const Heard validation = app.peer().last("payments/validate");
        EXPECT_EQ(validation.field("order_id").isEmpty(), version == "IOS 17");
        EXPECT_FALSE(Utils::getDebugTrace().contains(validation.field("details")));

        openChips(app, "TournamentChipsBtn");
        app.tap("Row0.BuyBtn");
        app.tap("PaymentSheet.ConfirmBtn");
        openChips(app, "PitbossChipsBtn");
        app.shot("store-tokens");
        EXPECT_EQ(app.text("SelectPack"), "100 TOKENS FOR $1.99");
        app.tap("NextBtn");
        app.tap("PaymentSheet.ConfirmBtn");
        EXPECT_EQ(app.main().getChips(Purse::Tournament), 10'000);
        EXPECT_EQ(app.main().getChips(Purse::Tokens), 100);
        EXPECT_EQ(app.peer().requests("payments/validate").size(), 3);

        app.tap("buyChipsBtn");
        EXPECT_FALSE(app.shown("BuyTokensDialog") || app.shown("BuyChipsDialog"));
    }
}

TEST(Store, PaidChipsArriveExactlyOnceWhateverBecomesOfTheValidation)
{
    AppDriver app;
    app.signUp();
    double expected = 10'000;
    // Nobody knows whether any of these was credited, so the purchase is validated again.
    for (const Script& mishap :
         {Script::dropBefore(), Script::dropAfter(), Script::garble("<html>"),
          Script::garble(R"({"success": tr)"),
          Script::raw(R"({"success": false, "cause": "The server could not do that", "code": 2})", 500)}) {
        openChips(app);
        app.peer().script("payments/validate", mishap);
        app.tap("Row0.BuyBtn");
        app.tap("PaymentSheet.ConfirmBtn");
        EXPECT_FALSE(app.loading());
        EXPECT_NE(app.dismissMessage(), "");
        EXPECT_EQ(app.main().getChips(), expected);

        app.restart();
        app.peer().forget();
        // The first opening after the restart validates again and the second finds nothing left,
        // hence one request. Each round adds exactly 10,000, so the five mishaps end at 60,000 in
        // the app and on the server.
        openChips(app);
        openChips(app);
        expected += 10'000;
        EXPECT_EQ(app.peer().requests("payments/validate").size(), 1);
        EXPECT_EQ(app.main().getChips(), expected);
        EXPECT_EQ(app.serverChips(), expected);
    }
}

TEST(Store, ABareAnswerFinishesThePurchase)
{
    AppDriver app;
    app.signUp();
    // Neither body gives a cause for refusal, and both count as a finished purchase. Two packs on
    // top of 10,000 make 30,000, and after the restart nothing is left to validate.
    for (const QByteArray& bare : {QByteArray("{}"), QByteArray(R"({"success": 0})")}) {
        openChips(app);
        app.peer().script("payments/validate", Script::garble(bare));
        app.tap("Row0.BuyBtn");
        app.tap("PaymentSheet.ConfirmBtn");
        EXPECT_FALSE(app.shown("MessageBox"));
    }
    EXPECT_EQ(app.main().getChips(), 30'000);

    app.restart();
    app.peer().forget();
    openChips(app);
    EXPECT_TRUE(app.peer().requests("payments/validate").isEmpty());
    EXPECT_EQ(app.serverChips(), 30'000);
}

TEST(Store, ARefusedReceiptIsToldOnceAndAnExpiredSignInJudgesNothing)
{
    AppDriver app;
    app.signUp();
    openChips(app);
    // This refusal settles the purchase for good: after the restart no validation is sent and no
    // message comes back.
    app.peer().script("payments/validate", Script::refuse("The app store did not confirm this purchase"));
    app.tap("Row0.BuyBtn");
    app.tap("PaymentSheet.ConfirmBtn");
    app.shot("store-refused");
    EXPECT_EQ(app.dismissMessage(), "The app store did not confirm this purchase");

    app.restart();
    app.peer().forget();
    openChips(app);
    openChips(app);
    EXPECT_TRUE(app.peer().requests("payments/validate").isEmpty());
    EXPECT_FALSE(app.shown("MessageBox"));
    EXPECT_EQ(app.serverChips(), 10'000);

    // An expired session says nothing about the receipt, so the purchase is kept. The next opening
    // after signing in validates it, and 10,000 becomes 20,000.
    app.peer().script("payments/validate", Script::refuse("Expired", ZiruMain::SESSION_EXPIRED));
    app.tap("Row0.BuyBtn");
    app.tap("PaymentSheet.ConfirmBtn");
    EXPECT_EQ(app.dismissMessage(), "Session is expired. Please relogin");
    app.signIn();
    openChips(app);
    EXPECT_EQ(app.serverChips(), 20'000);
    EXPECT_EQ(app.headerBalance(), "$20,000");
}

TEST(Store, AnUnfinishedPurchaseWaitsForTheUserWhoPaid)
{
    AppDriver app;
    app.signUp("Ann");
    openChips(app);
    app.peer().script("payments/validate", Script::dropBefore());
    app.tap("Row0.BuyBtn");
    app.tap("PaymentSheet.ConfirmBtn");
    app.dismissMessage();
    app.tap("BuyChipsDialog.CloseBtn");
    app.logOut();

    app.signUp("Bob");
    // Bob's visit must not validate Ann's purchase, which would pay him; it waits until she opens
    // the shop again.
    openChips(app);
    EXPECT_EQ(app.serverChips(), 10'000);
    app.tap("BuyChipsDialog.CloseBtn");
    app.logOut();

    app.signIn("Ann");
    openChips(app);
    EXPECT_EQ(app.headerBalance(), "$20,000");
}

TEST(Store, SurvivesWhatIsMissing)
{
    AppDriver app;
    app.peer().script("users/details", Script::reply({{"player", QJsonObject{{"id", "11"}}},
                                                      {"tokens", QJsonArray{QJsonObject{{"amount", 5}}}}}));
    app.signUp();

    // 5e9 does not fit a 32-bit integer, whose largest value is 2,147,483,647, so the title below
    // shows whether the amount survives whole.
    const auto product = [](const char* code) {
        return QJsonObject{{"code", code}, {"amount", 5e9}, {"price", 7}};
    };
    app.peer().script(
        "v1/payments",
        Script::reply({{"store", QJsonArray{product("chips.3"), product("unknown"), product("chips.1")}}}));
    openChips(app);
    // The unknown code is skipped without leaving a gap: chips.3 is Row0 and chips.1 is Row1. The
    // cost shown is not the 7 from the reply.
    EXPECT_EQ(app.text("Row0.Title"), "5,000,000,000");
    EXPECT_EQ(app.text("Row1.Cost"), "$0.99");
    EXPECT_FALSE(app.shown("Row2"));

    app.tap("Row0.BuyBtn");
    app.tap("PaymentSheet.FailBtn");
    EXPECT_FALSE(app.loading() || app.shown("MessageBox"));
    EXPECT_TRUE(app.peer().last("flogger.php").field("message").contains("PURCHASE FAIL"));

    app.peer().script("store/products", Script::dropBefore());
    openChips(app);
    EXPECT_EQ(app.dismissMessage(), "Payments are not available at a moment");

    app.peer().script("v1/payments", Script::reply({}));
    openChips(app, "PitbossChipsBtn");
    // The user details scripted at the top hold one token pack, of 5, so there is no second price.
    // With no products in the reply, NextBtn cannot be tapped.
    EXPECT_EQ(app.text("txtPrice1"), "5");
    EXPECT_FALSE(app.loading() || app.shown("txtPrice2") || app.tappable("NextBtn"));
}

TEST(Rewards, AVideoPaysOnlyAtItsEndAndAnOfferPaysWhoeverIsSignedIn)
{
    AppDriver app;
    app.signUp();
    // Cancelling a video or having it fail pays nothing, and the five seconds after the loop give
    // a late reward time to show.
    for (const QString button : {"CancelBtn", "FailBtn"}) {
        app.tap("ButtonDeals");
        app.advance(3s);
        app.shot("video");
        app.tap("VideoAd." + button);
    }
    app.advance(5s);
    EXPECT_EQ(app.serverChips(), 10'000);
    app.tap("ButtonDeals");
    app.advanceUntil([&] { return !app.shown("VideoAd"); });
    app.settle();
    EXPECT_EQ(app.headerBalance(), "$10,500");

    app.logOut();
    app.signUp("Bob");
    app.tap("earnChipsBtn");
    app.shot("earn-chips");
    app.tap("TournamentChipsBtn");
    app.shot("offer-wall");
    app.tap("OfferWall.ConfirmBtn");
    EXPECT_EQ(app.main().getChips(Purse::Tournament), 6'000);
    EXPECT_TRUE(app.shown("EarnChipsDialog"));
}

TEST(DailyBonus, ComesOnceADayAndGrowsWithTheStreak)
{
    AppDriver app({.dailyBonus = true});
    app.signUp();
    EXPECT_EQ(app.headerBalance(), "$10,000");
    app.tap("Collect");
    EXPECT_EQ(app.headerBalance(), "$11,000");
    EXPECT_EQ(app.sounds().last(), "Utils/CashSound");
    app.restart();
    EXPECT_FALSE(app.shown("DailyBonus"));

    // Pairs of days away and the streak expected: one day continues it, two days break it back to
    // 1. With 1,000 for each day of the streak, 11,000 + 2,000 + 3,000 + 1,000 gives the 17,000
    // below. The first pair is spelled out because the braced ones take their type from it.
    for (const auto& [daysAway, streak] : {std::pair(1, 2), {1, 3}, {2, 1}}) {
        app.jump(daysAway * 24h);
        app.returnToForeground();
        EXPECT_EQ(app.clip("MCDays").frame(), streak);
        app.shot("daily-bonus-" + QString::number(streak));
        // A reload before Collect already holds the bonus.
        if (streak == 2)
            app.returnToForeground();
        app.tap("Collect");
        EXPECT_EQ(app.main().getChips(), app.serverChips());
    }
    EXPECT_EQ(app.headerBalance(), "$17,000");
}

// Reports itself ready at once, has an advertisement for any placement and writes one letter per
// showing: E for the default placement, W for any other.
struct CountingAds : InterstitialAds {
    void start(const QString&, const QString&) override { emit initialized(); }
    bool hasInterstitial(Placement) const override { return true; }
    void showInterstitial(Placement placement) override
    {
        shown.append(placement == Placement::Default ? 'E' : 'W');
    }

    QString shown;
};

TEST(Interstitials, OneOnEntryEachDayAndOneAfterEveryWager)
{
    const auto ads = std::make_shared<CountingAds>();
    AppDriver app({.beforeStart = [](AppDriver& driver) { driver.device().version = "AND 9"; },
                   .adjustSetup = [&](AppSetup& setup) { setup.interstitials = ads; }});
    const auto enter = [&] {
        app.restart();
        app.advance(1s);
    };
    app.advance(2s);
    app.signUp();
    EXPECT_EQ(ads->shown, "");
    app.advance(1s);
    enter();
    EXPECT_EQ(ads->shown, "E");

    app.jump(24h);
    app.peer().script("users/details", Script::reply({{"player", QJsonObject{{"id", "11"}}},
                                                      {"settings", QJsonObject{{"autoStartAds", false}}}}));
    // A new day would bring another E, but the scripted reply turns the entry advertisement off.
    // The wagers still add WW, and the next entry, without that reply, adds the E not yet used
    // that day.
    enter();
    app.main().onWagerPosted();
    app.main().onWagerPosted();
    enter();
    EXPECT_EQ(ads->shown, "EWWE");
}

TEST(Interstitials, TheStandInSparesANewcomer)
{
    AppDriver app({.interstitials = true});
    app.signUp();
    app.advance(2s);
    app.main().onWagerPosted();
    EXPECT_FALSE(app.shown("Interstitial"));

    // A wager in the first seconds brings nothing. After thirty minutes one does, and another
    // wager right after it does not.
    app.jump(30min);
    app.main().onWagerPosted();
    app.shot("interstitial");
    app.tap("Interstitial.ConfirmBtn");
    app.main().onWagerPosted();
    EXPECT_FALSE(app.shown("Interstitial"));
}

} // namespace
