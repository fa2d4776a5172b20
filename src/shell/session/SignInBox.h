#pragma once

#include "platform/Clock.h"
#include "platform/View.h"
#include "services/remote/RemoteService.h"

class Session;

/// Sign in, sign up and password reset. Nothing is checked here: the server judges what was typed.
class SignInBox : public View {
public:
    explicit SignInBox(Session& session);

    /// Back to the sign-in page. False when the reset page is not the one shown.
    bool leaveResetPage();

private:
    void wireForm(const QString& page, const QString& button, const std::function<void()>& submit);
    void armKeyHashTest();
    void fillTexts();
    void showPage(const QString& name);
    Params credentials(const QString& page) const;
    void signIn(const RemoteAction& action, const Params& params);
    void resetPassword();

    Session& m_session;
    std::optional<Millis> m_pressedAt;
    Handle m_request;
};
