#pragma once

#include "services/remote/RemoteService.h"
#include "shell/session/AuthData.h"

class PasswordForm;
class SignInBox;
class SocialNetwork;

/// How the user gets a session, keeps it from one run to the next, and loses it.
class Session : public QObject {
public:
    Session(const QString& scope, SocialNetwork& socialNetwork);

    /// At start-up: exchanges the saved token for a fresh one, or else tries the social network's.
    void refreshToken();
    /// Opens the sign-in box, which offers every way of signing in.
    void askFacebookLogin();
    void logInWithFacebook();
    /// Takes the token from an accepted sign-in and loads the user's details. False, after telling the user,
    /// if the reply has none.
    bool begin(const Reply& reply, const std::optional<QString>& loadingText);
    /// The server no longer accepts the token.
    void expire();
    void onLogout();

    /// With the code of a link it asks for a new password only; with an empty one, for the old as well.
    void showPasswordForm(const QString& code);
    /// The back key: closes the password form or leaves the reset page. False when neither is shown.
    bool stepBack();

    SocialNetwork& socialNetwork() const { return m_socialNetwork; }

private:
    void exchange(const RemoteAction& action, const Params& params, RemoteService::Callback onReply,
                  std::function<void()> onLost = {});
    void tryFacebookToken(const std::function<void()>& onFailure = {});
    void doLogout();

    SocialNetwork& m_socialNetwork;
    AuthData m_saved;
    QPointer<SignInBox> m_signInBox;
    QPointer<PasswordForm> m_passwordForm;
    Handle m_exchange;
};
