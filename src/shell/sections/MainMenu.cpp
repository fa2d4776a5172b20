/*
 * Connects the home screen's buttons to the shell and fills in their captions. Taps go straight to
 * the navigation, the overlays or the main object, which are looked up at the moment of the tap,
 * so the menu keeps no state about what is open. Captions come from one method that can run again
 * at any time, which is how a language change reaches them.
 */
#include "shell/sections/MainMenu.h"

#include "Utils/Buttons.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"
#include "shell/sections/Navigation.h"
#include "shell/ui/Overlays.h"

MainMenu::MainMenu(Clip& root, const Phrases& phrases)
    : m_root(root)
    , m_options(root.child("MainMC.mainOptions"))
    , m_phrases(phrases)
{
    // The names are relative to the options clip; the sign-in and header buttons sit directly
    // under the root and are wired separately below.
    const auto wire = [this](const char* name, auto action) {
        onButton(m_options.child(name), this, action);
    };
    wire("SportsBtn", [] { getMain().navigation().openSports(MODE_SPORTS); });
    // The same section as Sports, told apart only by the mode it is opened with.
    wire("TournamentsBtn", [] { getMain().navigation().openSports(MODE_TOURNAMENT); });
    wire("BetAFriendBtn", [] { getMain().navigation().openBetAFriend(); });
    wire("FantasyBtn", [] { getMain().navigation().openFantasy(); });
    wire("PitbossBtn", [] { getMain().navigation().openPitboss(); });
    wire("CasinoBtn", [] { getMain().navigation().openCasino(); });
    wire("RulesBtn", [] { getMain().overlays().showRulesBox(); });
    wire("langBTN", [this] {
        // The switch comes first, because fillTexts() reads the phrases of the language then in
        // force.
        getMain().switchLanguage();
        fillTexts();
    });
    // Decided once, here: a device set to "en_US" or "EN" never shows the language button, while
    // one set to "sq_AL" does.
    m_options.child("langBTN").setVisible(!phrases.deviceLocale().startsWith("en", Qt::CaseInsensitive));

    onButton(root.child("authBTN"), this, [] { getMain().checkOrAskUser(); });
    onButton(
        root.child("HeaderFake.HeaderBtn"), this, [] { getMain().enableMainScreen(); }, "BackSound");
    initializeI18N(this, [this] { fillTexts(); });
}

void MainMenu::fillTexts()
{
    txtU(m_options.text("BetAFriendBtn.txtText"), "app-main-betafriend", "Rar e Rivevi");
    txtU(m_options.text("SportsBtn.txtText"), "app-main-sports", "Sports");
    txtU(m_options.text("PitbossBtn.txtText"), "app-main-pitboss", "Fantasy Dad Ozur");
    txtU(m_options.text("CasinoBtn.txtText"), "app-main-casino", "Casino");
    txtU(m_options.text("TournamentsBtn.txtText"), "app-main-tournaments", "Tournaments");
    txtU(m_options.text("FantasyBtn.txtText"), "app-main-fantasy", "Fantasy Sports");
    txtU(m_options.text("RulesBtn.txtText"), "app-main-rules", "Betting types and sportbook rules");
    txt(m_root.text("authBTN.txtText"), "app-main-sign-in", "Sign In");
    // Names the language that a tap would switch to, so it is asked of the phrases directly and
    // has no key of its own.
    m_options.text("langBTN.txtText").setText(m_phrases.otherLanguage());
}
