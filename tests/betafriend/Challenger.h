#pragma once

#include "shell/sections/Navigation.h"
#include "support/app/AppDriver.h"

namespace betafriend {

/// The four simulated profiles, which are friends of each other and start with 10,000 chips.
enum Profile { Alex, Billie, Casey, Devon };
inline const QString BILLIE = "Billie Navarro", CASEY = "Casey Lindqvist", DEVON = "Devon Achebe";

/// Alex, signed in, who knows his way around Rar e Rivevi.
class Challenger : public testing::Test, protected AppDriver {
protected:
    Challenger() { signInSocial(Alex); }

    QString currentScreen() const
    {
        const ZiruContainer* section = main().navigation().section();
        return section ? section->currentScreen() : "main menu";
    }

    void become(Profile profile)
    {
        main().enableMainScreen();
        logOut();
        signInSocial(profile);
    }

    void open(const QString& menuButton)
    {
        main().enableMainScreen();
        tap("BetAFriendBtn");
        tap(menuButton);
    }

    void invite(const QStringList& names)
    {
        for (const QString& name : names)
            tapText(name);
        tap("InviteFriendsBtnMC");
    }

    /// Against Billie, with Casey to judge.
    void openForm()
    {
        open("betAFriendBtn");
        tap("PersonalButton");
        invite({});
        invite({BILLIE});
        invite({CASEY});
    }

    /// At -110 against +100.
    void fillForm(const QString& amount)
    {
        type("TitleTxt", "Race to the lake");
        type("DescriptionTxt", "I reach the jetty first on Saturday, on foot and without a head start.");
        for (const char* button : {"YourDown", "YourDown", "OppUp"})
            tap(button);
        enterAmount("WagerAmountTxt", amount);
        advance(500ms);
    }

    void createPersonalBet(const QString& amount)
    {
        openForm();
        fillForm(amount);
        tap("StartBetBtn");
        tap("ConfirmBtn");
    }

    /// To the lines of the NFL, against Billie.
    void openLines()
    {
        jump(2min);
        open("betAFriendBtn");
        tap("SportsButton");
        invite({});
        invite({BILLIE});
        for (const char* button : {"SportsFBallBtn", "SubmitBtn", "League101", "SubmitBtn2"})
            tap(button);
    }

    /// `link` is what follows "betafriend/".
    void follow(const QString& link)
    {
        main().onInvokeHandler({"kavomark://betafriend/" + link});
        settle();
    }

    /// Taps OK on the one notification that has the button.
    void followNotification()
    {
        tapSettingsMenu(shown("FriendBtn.Notifications") ? "Notifications2Btn" : "NotificationsBtn");
        tap("ButtonOK");
    }

    /// The next reply for that path is a schedule of these bets.
    void scriptSchedule(const QString& path, const QJsonArray& bets)
    {
        peer().script(path, Script::reply({{"schedule", bets}}));
    }
};

} // namespace betafriend
