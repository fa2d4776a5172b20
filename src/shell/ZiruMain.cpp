/*
 * Builds the app's collaborators, starts them, and forwards the screens' calls to whichever of
 * them owns the work. They all live in one Parts struct, reached through m_parts, while a global
 * pointer gives the rest of the shell the one instance. Failed replies go through checkIfError,
 * which turns them into a message and, for some codes, a change of section. Phrases are loaded at
 * the start and after each change of language, and a late answer to an older load is ignored.
 */
#include "shell/ZiruMain.h"

#include "Utils/ExceptionLogger.h"
#include "Utils/Log.h"
#include "Utils/Sounds.h"
#include "platform/Device.h"
#include "platform/InputField.h"
#include "platform/Platform.h"
#include "platform/SocialNetwork.h"
#include "platform/Stage.h"
#include "shell/AppSetup.h"
#include "shell/LeagueCache.h"
#include "shell/Phrases.h"
#include "shell/ShellServices.h"
#include "shell/ZiruFacebook.h"
#include "shell/ZiruHeader.h"
#include "shell/sections/MainMenu.h"
#include "shell/sections/Navigation.h"
#include "shell/session/Account.h"
#include "shell/session/Session.h"
#include "shell/social/Sharing.h"
#include "shell/ui/Keypad.h"
#include "shell/ui/Overlays.h"
#include "shell/ui/Viewport.h"

#include <QCoreApplication>

namespace {

// Set at the start of the constructor's body and cleared at the end of the destructor. getMain
// dereferences it without a test, so it may be called only in between.
ZiruMain* theMain = nullptr;

QString platformKind()
{
    const QString version = Platform::current().device().runtimeVersion().toLower();
    // A runtime version of "Android 12" is lowered to "android 12" and matches "and"; one that
    // matches neither test counts as "facebook".
    return version.contains("ios") ? "ios" : version.contains("and") ? "android" : "facebook";
}

QString readableCause(const Reply& reply)
{
    // The cause of a transport failure is not shown to the user, except for a security error; one
    // of the two phrases below stands in for it. A server reply without a cause gets the last
    // phrase too.
    const bool raw = reply.fromTransport() && reply.code() != Reply::SECURITY_ERROR;
    if (!raw && !reply.cause().isEmpty())
        return reply.cause();
    if (reply.fromTransport() && reply.code() == Reply::NO_CONNECTION)
        return t("app-message-no-connection",
                 "The server could not be reached. Please check your connection.");
    return t("app-message-bad-reply", "The server's answer could not be understood. Please try again later.");
}

} // namespace

// In the order they are built; the open section is the first to go.
struct ZiruMain::Parts {
    // Later members are built from earlier ones: the keypad from root and viewport, the session
    // and the services from setup, the menu from phrases. A member moved above one that it uses
    // would get an object that does not exist yet.
    AppSetup setup;
    QString platform = platformKind();
    Sounds sounds;
    Phrases phrases{Platform::current().device().language()};
    ExceptionLogger errorReporter;
    // Parts owns the clip that add returns. The members below refer to it, so they must be
    // destroyed before it, which their place after it ensures.
    std::unique_ptr<Clip> root{&Stage::current().root().add("shell/Main")};
    Overlays overlays{*root};
    Viewport viewport{*root};
    Keypad keypad{*root, viewport};
    LeagueCache leagues;
    ZiruFacebook facebook;
    Account account{root->child("MainMC")};
    Session session{setup.settings.sessionScope, *setup.socialNetwork};
    ShellServices services{setup};
    MainMenu menu{*root, phrases};
    Navigation navigation{root->child("MainMC"), setup.sections};
    Handle phraseRequest;
};

ZiruMain& getMain()
{
    return *theMain;
}

ZiruMain::ZiruMain(AppSetup setup)
    : server{setup.settings.serverAddress, {}, Utils::jsDebug}
    , gameUrls{"", "_games/BlackJack", "_games/AmericanRoulette", "_games/VideoPoker", "",
               "", "_games/Baccarat",  "_games/DevezarazAzive",   "_games/ClassicSlot"}
{
    // DeepLinks calls getMain in its constructor, so the pointer must be set before the parts are
    // built. Until the reset below has finished, m_parts is still null: a part under construction
    // can connect to this object's signals but cannot use the accessors that go through m_parts.
    theMain = this;
    // Not make_unique: an aggregate's defaults need braces.
    m_parts.reset(new Parts{std::move(setup)}); // NOLINT(modernize-make-unique)
    Utils::debugInfo("APP Started on", getPlatform());
    Utils::debugWarn("Localize into ", phrases().deviceLocale());
    errorReporter().init(server.path + "/flogger.php", "-10");

    connect(&Stage::current(), &Stage::backKeyPressed, this, &ZiruMain::onBackKey);
    connect(&Stage::current(), &Stage::activated, this, &ZiruMain::onActivated);

    Utils::debugWarn("Begin Initialization");
    showLoadingScreen(t("app-message-begin-init", "Begin Initialization"));
    loadLocaleData();
    services().interstitials.initInterstitialAds();
    services().rewards.initRewardedVideo();
    services().push.initFirebase();
    m_parts->setup.socialNetwork->start(m_parts->setup.settings.socialAppId);
    session().refreshToken();
    services().links.initializeDeepLinks();
}

ZiruMain::~ZiruMain()
{
    // The collaborators must all be there while the section closes, and hear nothing while they go.
    navigation().cleanUpGameModule();
    hideVirtKeyboard();
    Stage::current().clearFocus();
    // Objects waiting for deleteLater are deleted now, while the parts they may refer to still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Reset by hand, before the pointer is cleared, so that getMain still answers while the parts
    // are destroyed. The accessors no longer do, as m_parts is already null by then.
    m_parts.reset();
    theMain = nullptr;
}

const QString& ZiruMain::getPlatform() const
{
    return m_parts->platform;
}

const AppSetup& ZiruMain::setup() const
{
    return m_parts->setup;
}

Clip& ZiruMain::root() const
{
    return *m_parts->root;
}

const QString& ZiruMain::locale() const
{
    return phrases().locale();
}

UserInfo& ZiruMain::getUser() const
{
    return account().user();
}

ZiruHeader* ZiruMain::getHeader() const
{
    return account().header();
}

ZiruFacebook& ZiruMain::getFacebookApi() const
{
    return m_parts->facebook;
}

bool ZiruMain::checkOrAskUser()
{
    if (!getUser().signedIn())
        session().askFacebookLogin();
    return getUser().signedIn();
}

double ZiruMain::getChips(Purse kind) const
{
    return getUser().purse(kind);
}

void ZiruMain::setChips(double value, Purse kind)
{
    // The balance must be stored first, because the header reads it back through getChips.
    getUser().purse(kind) = value;
    showPurse(kind);
}

void ZiruMain::showPurse(Purse kind)
{
    if (ZiruHeader* header = getHeader())
        header->setChipsMode(kind);
}

void ZiruMain::redrawPurse()
{
    if (ZiruHeader* header = getHeader())
        header->redraw();
}

void ZiruMain::leavePurses(std::initializer_list<Purse> kinds)
{
    // With {Room} and a header that shows Tokens the count is 0, and the user keeps the purse he
    // chose.
    if (getHeader() && std::ranges::count(kinds, getHeader()->chipsMode()) > 0)
        showPurse(Purse::Chips);
}

const QList<ZiruTokenData>& ZiruMain::getTokenData() const
{
    return account().tokenData();
}

const ZiruTokenData* ZiruMain::getToken(const QString& id) const
{
    const auto found = std::ranges::find(getTokenData(), id, &ZiruTokenData::id);
    return found == getTokenData().end() ? nullptr : &*found;
}

void ZiruMain::loadUserDetails(bool full)
{
    account().loadUserDetails(full);
}

void ZiruMain::onUserDetailsReceived(const Reply& reply)
{
    if (!checkIfError(reply))
        account().apply(reply);
}

bool ZiruMain::checkIfError(const Reply& reply)
{
    hideLoadingScreen();
    if (!reply.failed())
        return false;
    // An expired session is left to Session alone: no error box from here and no change of
    // section.
    if (reply.code() == SESSION_EXPIRED) {
        session().expire();
        return true;
    }

    // A reply with "errors" gets this text whatever its code, but the code still decides the move
    // below.
    if (reply.has("errors"))
        showError(t("app-message-wrong-email", "Wrong email or password!"));
    else if (reply.code() == SUSPENDED)
        showError(t("app-pitboss-message-disabled",
                    "Wagering has been suspended. Please contact your Pitboss for more information."));
    else
        showError(readableCause(reply));

    // SUSPENDED leads to the pitboss room list, RIGHT_WITHDRAWN to the room the user is in. Other
    // codes leave him where he is.
    if (reply.code() == SUSPENDED)
        pitbossTakeOutToLoginScreen();
    else if (reply.code() == RIGHT_WITHDRAWN)
        pitbossPlayerLobbyScreen();
    return true;
}

void ZiruMain::onRequestError(const Reply& reply)
{
    hideLoadingScreen();
    showError(readableCause(reply));
}

void ZiruMain::showMessageBox(const QString& title, const QString& text, bool aboveLoading,
                              std::function<void()> onClose)
{
    overlays().showMessageBox(title, text, aboveLoading, std::move(onClose));
}

void ZiruMain::showError(const QString& text)
{
    showMessageBox(t("app-label-error", "Error"), text);
}

void ZiruMain::hideMessageBox()
{
    overlays().hideMessageBox();
}

void ZiruMain::showLoadingScreen(const QString& text)
{
    overlays().showLoadingScreen(text);
}

void ZiruMain::hideLoadingScreen()
{
    overlays().hideLoadingScreen();
}

void ZiruMain::showDialog(Clip& dialog)
{
    overlays().showDialog(dialog);
}

void ZiruMain::showVirtKeyboard(InputField& field)
{
    m_parts->keypad.show(field);
}

void ZiruMain::hideVirtKeyboard()
{
    m_parts->keypad.hide();
}

bool ZiruMain::hasVirtualKeyboard(const InputField& field) const
{
    return m_parts->keypad.serves(field);
}

void ZiruMain::attachKeypad(InputField& field, const QObject* owner, std::function<void()> onDone)
{
    on(&field, &InputField::focusIn, owner, [this, &field] { showVirtKeyboard(field); });
    on(&field, &InputField::focusOut, owner, [this, &field, onDone = std::move(onDone)] {
        // Losing the focus while the keypad still serves the field does not count as finished, so
        // onDone is held back.
        if (onDone && !hasVirtualKeyboard(field))
            onDone();
    });
}

void ZiruMain::callPrintableVersion(const QString& path)
{
    Utils::debugWarn("callPrintableVersion", path);
}

void ZiruMain::enableMainScreen(bool force)
{
    navigation().enableMainScreen(force);
}

void ZiruMain::pitbossTakeOutToLoginScreen(bool reload)
{
    if (PitbossSection* pitboss = navigation().openPitboss())
        pitboss->takeMeIntoPitbossRoomList(reload);
}

void ZiruMain::pitbossPlayerLobbyScreen()
{
    if (!getUser().casino)
        return;
    // Closing the present section clears the room.
    const QString roomId = getUser().casino->id;
    if (PitbossSection* pitboss = navigation().openPitboss())
        pitboss->takeMeIntoRoom(roomId);
}

void ZiruMain::onWagerPosted()
{
    services().interstitials.onWagerPosted();
}

void ZiruMain::doShareWager(const QString& id, const QString& kind, const QString& type)
{
    // For the id 42 and the type "wager", the kind "wager_bet" shares "wager/42" and any other
    // kind "status/42". Another type turns the latter into "mstatus/42".
    const QString result = type == "wager" ? "status" : "mstatus";
    doShareLink((kind == "wager_bet" ? type : result) + '/' + id);
}

void ZiruMain::doShareHorses(const QString& id)
{
    doShareLink("hstatus/" + id);
}

void ZiruMain::clickInvites(const QString& kind, const QString& title, const QString& message, Owner owner,
                            std::function<void(const QStringList&)> onInvited)
{
    services().invitations.clickInvites({kind, std::move(owner), std::move(onInvited)}, title, message);
}

void ZiruMain::emailInvites(const QString& kind)
{
    services().invitations.showCustomInvitePopup({kind});
}

ZiruNotifications& ZiruMain::getNotifications() const
{
    return services().notifications;
}

void ZiruMain::onInvokeHandler(const QStringList& arguments)
{
    services().links.onInvokeHandler(arguments);
}

Account& ZiruMain::account() const
{
    return m_parts->account;
}

ExceptionLogger& ZiruMain::errorReporter() const
{
    return m_parts->errorReporter;
}

LeagueCache& ZiruMain::leagues() const
{
    return m_parts->leagues;
}

Navigation& ZiruMain::navigation() const
{
    return m_parts->navigation;
}

Overlays& ZiruMain::overlays() const
{
    return m_parts->overlays;
}

Phrases& ZiruMain::phrases() const
{
    return m_parts->phrases;
}

ShellServices& ZiruMain::services() const
{
    return m_parts->services;
}

Session& ZiruMain::session() const
{
    return m_parts->session;
}

Sounds& ZiruMain::sounds() const
{
    return m_parts->sounds;
}

void ZiruMain::switchLanguage()
{
    // The locale must change first, because loadLocaleData builds the file name from it. The
    // league cache is emptied before the signal, so that listeners who reload do not meet old
    // entries.
    phrases().switchLanguage();
    loadLocaleData();
    leagues().clear();
    emit languageSwitched();
}

void ZiruMain::loadLocaleData()
{
    showLoadingScreen("Loading locale…");
    // The new handle takes the place of the earlier load's, and the lease lets the callback see
    // whether its own load is still wanted. After two quick changes of language the first answer
    // must not overwrite the second.
    const auto lease = std::make_shared<Lease>(Lease{this});
    m_parts->phraseRequest = Handle(lease);
    // The time makes each address different, so that a cached copy of an older file is not used.
    const QString file = QString("%1/files/configs/i18n/%2.json?t=%3")
                             .arg(server.path, locale(), QString::number(currentTime().toMSecsSinceEpoch()));
    // The value of loadingShowing is taken after the call to showLoadingScreen above. If it has
    // changed when the answer comes, another loading screen has gone up since, and that one must
    // stay.
    Platform::current().http().get(
        file, this, [this, lease, showing = overlays().loadingShowing()](const HttpResult& result) {
            if (showing == overlays().loadingShowing())
                hideLoadingScreen();
            if (lease->live() && result.ok())
                phrases().read(result.body);
        });
}

void ZiruMain::onBackKey()
{
    // Each step runs only if the one before did not take the key: the back button, then the
    // session, and last the app quits.
    if (!navigation().backButton().press() && !session().stepBack())
        Platform::current().device().quit();
}

void ZiruMain::onActivated()
{
    if (!account().loaded() || overlays().isLoading())
        return;
    emit returnedToForeground();
    if (getUser().signedIn())
        loadUserDetails(false);
}
