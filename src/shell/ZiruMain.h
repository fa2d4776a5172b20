#pragma once

#include "Utils/UserInfo.h"
#include "services/remote/RemoteService.h"

class Account;
class Clip;
class ExceptionLogger;
class InputField;
class Keypad;
class LeagueCache;
class Navigation;
class Overlays;
class Phrases;
class Session;
class Sounds;
class ZiruFacebook;
class ZiruHeader;
class ZiruNotifications;
struct AppSetup;
struct ShellServices;

/// The app's main object, and the front through which screens reach the shell. The work is done by
/// collaborators that own their own state. Game modules never see it.
class ZiruMain : public QObject {
    Q_OBJECT

public:
    static constexpr int SUSPENDED = 105;
    static constexpr int RIGHT_WITHDRAWN = 107;
    static constexpr int SESSION_EXPIRED = 400;

    /// Builds the main screen on the stage and starts the app.
    explicit ZiruMain(AppSetup setup);
    ~ZiruMain() override;

    RemoteService remote;
    RemoteServer server;
    /// The casino's modules by game number, without their file extension; empty where there is no game.
    const QStringList gameUrls;

    /// "ios", "android" or "facebook".
    const QString& getPlatform() const;
    const AppSetup& setup() const;
    /// The clip that holds every screen, dialog and overlay.
    Clip& root() const;
    /// The language of the phrases, sent as `into`.
    const QString& locale() const;

    // The user

    UserInfo& getUser() const;
    /// Null while nobody is signed in.
    ZiruHeader* getHeader() const;
    ZiruFacebook& getFacebookApi() const;
    /// False, after opening the sign-in box, when nobody is signed in.
    bool checkOrAskUser();
    double getChips(Purse kind = Purse::Chips) const;
    /// Also makes the header show that purse.
    void setChips(double value, Purse kind = Purse::Chips);
    /// Makes the header, if there is one, show that purse.
    void showPurse(Purse kind);
    /// After a balance has changed. The header stays on the purse that it shows: the user may have moved on.
    void redrawPurse();
    /// Returns the header to the game chips if it is showing one of those purses.
    void leavePurses(std::initializer_list<Purse> kinds);
    const QList<ZiruTokenData>& getTokenData() const;
    const ZiruTokenData* getToken(const QString& id) const;
    void loadUserDetails(bool full);
    void onUserDetailsReceived(const Reply& reply);

    // Failures. Call applies these by itself.

    /// Hides the loading overlay. True, after telling the user and acting on its code, for a failure reply.
    bool checkIfError(const Reply& reply);
    /// Hides the loading overlay and shows "Error" with a readable cause.
    void onRequestError(const Reply& reply);

    // Overlays

    void showMessageBox(const QString& title, const QString& text, bool aboveLoading = false,
                        std::function<void()> onClose = {});
    /// The message box with the title "Error".
    void showError(const QString& text);
    void hideMessageBox();
    void showLoadingScreen(const QString& text);
    void hideLoadingScreen();
    /// Shows a child of root() above everything but the loading overlay.
    void showDialog(Clip& dialog);
    void showVirtKeyboard(InputField& field);
    void hideVirtKeyboard();
    bool hasVirtualKeyboard(const InputField& field) const;
    /// Lets the keypad serve the field whenever it has the focus. `onDone` runs when the user has finished
    /// with it; to follow each key, listen to the field's edited().
    void attachKeypad(InputField& field, const QObject* owner, std::function<void()> onDone = {});
    /// A phone has no printable pages: this only logs.
    static void callPrintableVersion(const QString& path);

    // Sections

    /// Unless forced, a casino round under way asks first.
    void enableMainScreen(bool force = false);
    void pitbossTakeOutToLoginScreen(bool reload = true);
    void pitbossPlayerLobbyScreen();

    // Services

    /// To be called after an accepted wager, bet or contest entry: may show an interstitial.
    void onWagerPosted();
    /// Shares `type`/`id` for the kind "wager_bet", and the wager's result for any other.
    void doShareWager(const QString& id, const QString& kind, const QString& type);
    void doShareHorses(const QString& id);
    /// Invites through the social network if the user is on it, else by e-mail. `onInvited` gets the
    /// network's ids of those invited, while its owner lives.
    void clickInvites(const QString& kind = {}, const QString& title = {}, const QString& message = {},
                      Owner owner = {}, std::function<void(const QStringList&)> onInvited = {});
    void emailInvites(const QString& kind = {});
    ZiruNotifications& getNotifications() const;
    /// The app has been opened, or brought to the front, by a link or by a tap on a push message.
    void onInvokeHandler(const QStringList& arguments);

    // Collaborators

    Account& account() const;
    ExceptionLogger& errorReporter() const;
    LeagueCache& leagues() const;
    Navigation& navigation() const;
    Overlays& overlays() const;
    Phrases& phrases() const;
    ShellServices& services() const;
    Session& session() const;
    Sounds& sounds() const;

    void switchLanguage();

signals:
    /// A user-details reply has been applied.
    void connected(const Reply& reply);
    /// A sign-in is complete: the user's details are known and the header exists.
    void signedIn();
    /// The user has logged out, been replaced, or lost his session for good. Whatever was his must go.
    void userGone();
    void languageSwitched();
    /// The app is in the foreground again, and was not busy.
    void returnedToForeground();

private:
    struct Parts;

    void loadLocaleData();
    void onBackKey();
    void onActivated();

    std::unique_ptr<Parts> m_parts;
};

/// The one ZiruMain.
ZiruMain& getMain();
