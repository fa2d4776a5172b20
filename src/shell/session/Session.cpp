/*
 * Turns a saved token, a Facebook login or a typed sign-in into a running session, and takes it
 * down again on expiry or logout. Successful sign-ins meet in begin(), which puts the token in the
 * server data for the running program and in m_saved for the next start. The start-up path tries
 * the saved token first and falls back on the Facebook one; expire() goes straight to that
 * fallback. Requests made through exchange() share the handle m_exchange, so a newer one, or a
 * begin() that finds a token, puts the earlier one out of play.
 */
#include "shell/session/Session.h"

#include "Utils/Log.h"
#include "platform/SocialNetwork.h"
#include "services/remote/CasinoRemoteService.h"
#include "shell/Phrases.h"
#include "shell/ShellServices.h"
#include "shell/ZiruMain.h"
#include "shell/session/Account.h"
#include "shell/session/PasswordForm.h"
#include "shell/session/SignInBox.h"

namespace {

// A QPointer turns null only when its view is destroyed, so a view that is retired but not yet
// deleted has to be ruled out separately.
template <typename T>
bool isOpen(const QPointer<T>& view)
{
    return view && !isRetired(view);
}

} // namespace

Session::Session(const QString& scope, SocialNetwork& socialNetwork)
    : m_socialNetwork(socialNetwork)
    , m_saved(scope)
{
}

// These requests judge their own replies. Only the newest counts: a sign-in by hand overtakes any of them.
void Session::exchange(const RemoteAction& action, const Params& params, RemoteService::Callback onReply,
                       std::function<void()> onLost)
{
    // The callback keeps the lease alive by itself, so it can still read the ended flag after
    // m_exchange has moved on to another request.
    const auto lease = std::make_shared<Lease>(Lease{this});
    m_exchange = Handle(lease);
    const auto finish = [lease, onReply = std::move(onReply),
                         onLost = std::move(onLost)](const Request& request, const Reply& reply) {
        // Sets the flag and reads its former value in one step: if the lease has ended already,
        // the reply goes unheard.
        if (std::exchange(lease->ended, true))
            return;
        if (!request.isError) {
            onReply(request, reply);
            return;
        }
        // Reached when the request itself went wrong. A refusal by the server is another matter:
        // it goes to onReply, where the token methods test reply.failed().
        if (onLost)
            onLost();
        getMain().hideLoadingScreen();
        getMain().showError("Something went wrong");
    };
    // One callback serves for both reply and error, and request.isError tells them apart.
    getMain().remote.call(getMain().server, action, params, this, finish, finish);
}

void Session::refreshToken()
{
    m_saved.open([this] {
        // A token that turned up while the saved data was being opened belongs to a newer sign-in
        // and is left alone.
        if (getMain().server.data.contains("authToken"))
            return;
        // With neither token saved, as on a first start, nothing is tried. Calling
        // tryFacebookToken() regardless would run its failure path and forget the account.
        if (m_saved.authToken().isEmpty()) {
            if (!m_saved.facebookToken().isEmpty())
                tryFacebookToken();
            return;
        }
        exchange(CasinoRemoteService::AUTH_TOKEN, {{"authToken", m_saved.authToken()}},
                 [this](const Request&, const Reply& reply) {
                     if (reply.failed())
                         tryFacebookToken();
                     else
                         begin(reply, std::nullopt);
                 });
    });
}

// A missing or refused token runs fail, which ends in onFailure. After a reply without a token, or
// a lost request, the account is forgotten but onFailure is not called, because begin() or
// exchange() tells the user in those cases.
void Session::tryFacebookToken(const std::function<void()>& onFailure)
{
    const auto fail = [onFailure] {
        getMain().hideLoadingScreen();
        getMain().account().forget();
        if (onFailure)
            onFailure();
    };
    if (m_saved.facebookToken().isEmpty()) {
        fail();
        return;
    }
    const auto onReply = [this, fail](const Request&, const Reply& reply) {
        if (reply.failed()) {
            // Dropped so that the refused token is not offered again at the next start. A lost
            // request leaves it saved, since nobody has refused it.
            m_saved.setFacebookToken({});
            fail();
        } else if (!begin(reply, t("app-message-loading-fb-profile", "Loading Facebook Profile…"))) {
            getMain().account().forget();
        }
    };
    exchange(CasinoRemoteService::AUTH_FACEBOOK, {{"token", m_saved.facebookToken()}}, onReply,
             [] { getMain().account().forget(); });
}

bool Session::begin(const Reply& reply, const std::optional<QString>& loadingText)
{
    ZiruMain& main = getMain();
    // Tested before anything is touched, so a reply without a token leaves the box, the saved
    // token and the server data as they were.
    const QString token = reply["authToken"].text();
    if (token.isEmpty()) {
        main.onRequestError(reply);
        return false;
    }
    // An exchange still under way must not replace this session with its late reply.
    m_exchange.stop();
    if (isOpen(m_signInBox))
        m_signInBox->close();
    if (loadingText)
        main.showLoadingScreen(*loadingText);
    main.server.data["authToken"] = token;
    m_saved.setAuthToken(token);
    main.loadUserDetails(!main.getHeader());
    return true;
}

void Session::askFacebookLogin()
{
    if (isOpen(m_signInBox))
        m_signInBox->close();
    m_signInBox = new SignInBox(*this);
}

void Session::logInWithFacebook()
{
    m_socialNetwork.logIn(
        {"public_profile", "user_friends", "email"}, this, [this](const SocialNetwork::Login& login) {
            if (login.outcome == SocialNetwork::Login::Succeeded) {
                // Has to be saved first, because tryFacebookToken() takes the token from m_saved
                // and not from an argument.
                m_saved.setFacebookToken(login.accessToken);
                tryFacebookToken();
                return;
            }
            Utils::debug(login.outcome == SocialNetwork::Login::Cancelled ? "onLoginCanceled" : login.error);
            // The sign-in box closed itself before the login began, so the user needs a new one to
            // try again.
            askFacebookLogin();
        });
}

void Session::expire()
{
    ZiruMain& main = getMain();
    main.showLoadingScreen("");
    main.account().suspend();
    // The expired token leaves both places before the fallback starts. If the Facebook token is
    // accepted, begin() fills both again.
    main.server.data.remove("authToken");
    m_saved.setAuthToken({});
    // The message appears when there is no Facebook token or it is refused; fail has taken the
    // loading screen down by then.
    tryFacebookToken([&main] {
        main.showMessageBox(t("app-label-error", "Error"),
                            t("app-message-session-expired-relogin", "Session is expired. Please relogin"),
                            true);
    });
}

void Session::onLogout()
{
    // Both saved tokens go at once, so that the next start finds nothing to sign in with, however
    // the requests below turn out. The live token in the server data stays until doLogout() has
    // its reply.
    m_saved.setAuthToken({});
    m_saved.setFacebookToken({});
    getMain().enableMainScreen(true);
    getMain().services().push.withdrawToken([this] { doLogout(); });
}

void Session::doLogout()
{
    getMain().showLoadingScreen("");
    exchange(CasinoRemoteService::AUTH_LOGOUT, {}, [](const Request&, const Reply&) {
        ZiruMain& main = getMain();
        main.hideLoadingScreen();
        main.server.data.remove("authToken");
        main.account().forget();
    });
}

void Session::showPasswordForm(const QString& code)
{
    if (isOpen(m_passwordForm))
        m_passwordForm->close();
    m_passwordForm = new PasswordForm(code, this);
}

bool Session::stepBack()
{
    // One call undoes one thing: with both views open, the password form goes first and the reset
    // page waits for the next press.
    if (isOpen(m_passwordForm)) {
        m_passwordForm->close();
        return true;
    }
    return isOpen(m_signInBox) && m_signInBox->leaveResetPage();
}
