/*
 * Shows one of three pages, Login, Register or Reset, and sends what was typed on it. The
 * constructor wires the buttons and fields once; after that showPage() just switches visibility
 * and empties fields. Submits from the three pages pass through wireForm() and share m_request, so
 * one at a time can be under way. A sign-in reply is handed to Session::begin(), which stores the
 * token and closes this box, while the Facebook button closes the box first and leaves the rest to
 * the session.
 */
#include "shell/session/SignInBox.h"

#include "Utils/Buttons.h"
#include "Utils/SimpleClipButton.h"
#include "platform/InputField.h"
#include "platform/SocialNetwork.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"
#include "shell/session/Session.h"

namespace {

// These are the names of the child clips and also the first part of the paths to what lies on
// them, as in "Login.EmailText".
const QStringList PAGES{"Login", "Register", "Reset"};
constexpr Millis LONG_PRESS = 20s;

} // namespace

SignInBox::SignInBox(Session& session)
    : View("shell/AuthScreens", getMain().root(), &session)
    , m_session(session)
{
    initializeI18N(this, [this] { fillTexts(); });

    onButton(child("CloseBTN"), this, [this] { close(); });
    onButton(child("LoginBTN"), this, [this] { showPage("Login"); });
    onButton(child("RegisterBTN"), this, [this] { showPage("Register"); });
    onButton(child("Login.ResetBTN"), this, [this] { showPage("Reset"); });
    onButton(child("FacebookBTN"), this, [this] {
        // The box does not wait for the outcome: if the login is cancelled or fails, the session
        // opens a new one.
        close();
        m_session.logInWithFacebook();
    });

    wireForm("Login", "EnterBTN", [this] { signIn(CasinoRemoteService::AUTH_LOGIN, credentials("Login")); });
    wireForm("Register", "EnterBTN", [this] {
        Params params = credentials("Register");
        params.insert("name", text("Register.NameText").text());
        signIn(CasinoRemoteService::AUTH_CREATE, params);
    });
    wireForm("Reset", "SendBTN", [this] { resetPassword(); });
    // Ticked once, here. showPage() empties input fields but leaves these boxes alone, so the
    // user's choice survives a change of page.
    child<SimpleClipButton>("Login.RememberCheck").setSelected(true);
    child<SimpleClipButton>("Register.RememberCheck").setSelected(true);

    armKeyHashTest();
    // Settles which page is visible before the dialog goes up.
    showPage("Login");
    getMain().showDialog(clip());
}

// Enter goes on to the next field, and from the last one submits.
void SignInBox::wireForm(const QString& page, const QString& button, const std::function<void()>& submit)
{
    // Guards the button and the Enter key alike: while a request is active, a second submit is
    // ignored instead of being sent again.
    const auto submitOnce = [this, submit] {
        if (!m_request.active())
            submit();
    };
    onButton(child(page).child(button), this, submitOnce);
    const QList<InputField*> fields = child(page).findChildren<InputField*>();
    for (InputField* field : fields) {
        // value() gives null for an index past the end. With three fields, the one at index 2 asks
        // for index 3, gets null and therefore submits. The order is the one in which
        // findChildren() returns the fields.
        InputField* next = fields.value(fields.indexOf(field) + 1);
        on(field, &InputField::submitted, this, [next, submitOnce] {
            if (next)
                next->setFocused(true);
            else
                submitOnce();
        });
    }
}

// A way for support to learn which key hash a build presents to the social network.
void SignInBox::armKeyHashTest()
{
    clip().listen(Pointer::Press, this, [this] { m_pressedAt = uptime(); });
    clip().listen(Pointer::Release, this, [this] {
        // Taking the time also clears it, so a release without a press of its own sends nothing.
        // The hold must be longer than 20 seconds; exactly 20 is not enough.
        const std::optional<Millis> pressedAt = std::exchange(m_pressedAt, std::nullopt);
        if (pressedAt && uptime() - *pressedAt > LONG_PRESS) {
            getMain().remote.call(getMain().server, CasinoRemoteService::TEST,
                                  {{"hash", m_session.socialNetwork().keyHash()}}, this, {});
        }
    });
}

void SignInBox::fillTexts()
{
    txt(text("FacebookBTN.txtText"), "app-auth-sign-in-with", "Sign In With");
    for (const char* label : {"LoginBTN.txtText", "Login.EnterBTN.txtText"})
        txt(text(label), "app-auth-sign-in", "Sign In");
    for (const char* label : {"RegisterBTN.txtText", "Register.EnterBTN.txtText"})
        txt(text(label), "app-auth-sign-up", "Sign Up");
    for (const QString& page : PAGES)
        txt(text(page + ".EmailLabel"), "app-auth-sign-label-email", "Email");
    // Reset is left out because it asks for an address only and has neither a password nor a tick
    // box to label.
    for (const QString& page : {QString("Login"), QString("Register")}) {
        txt(text(page + ".PasswordLabel"), "app-auth-sign-label-password", "Password");
        txt(text(page + ".RememberCheck.txtTextZ"), "app-auth-remember", "Remember Me");
    }
    txt(text("Login.txtHeaderText"), "app-auth-sign-in-email", "Sign In With Email");
    txt(text("Login.ResetBTN.txtTextZ"), "app-auth-forgot-pass", "Forgot Password?");
    txt(text("Register.txtHeaderText"), "app-auth-sign-up-email", "Sign Up With Email");
    txt(text("Register.NameLabel"), "app-auth-sign-label-name", "Name");
    txtU(text("Reset.txtTitleText"), "app-auth-reset-title", "Forgot your password?");
    txt(text("Reset.txtInstructionsText"), "app-auth-reset-instructions",
        "Please enter the email address you used to register. We will send you new password to that address");
    txt(text("Reset.SendBTN.txtText"), "app-auth-reset-pass", "Retrieve Password");
}

void SignInBox::showPage(const QString& name)
{
    for (const QString& page : PAGES)
        child(page).setVisible(page == name);
    // Emptied on arrival, so that a password typed on an earlier visit is not still waiting there.
    for (InputField* field : child(name).findChildren<InputField*>())
        field->setText({});
    // Login offers the way to Register, while the other two offer the way back. For "Reset", then,
    // RegisterBTN is hidden and LoginBTN shown.
    child("RegisterBTN").setVisible(name == "Login");
    child("LoginBTN").setVisible(name != "Login");
}

// The answer lets Session::stepBack() tell whether the back key has been used up here.
bool SignInBox::leaveResetPage()
{
    if (!child("Reset").isVisible())
        return false;
    showPage("Login");
    return true;
}

// Meant for Login and Register, whose controls carry the same names; the Register button adds the
// name itself. An unticked box is sent as an empty string and not left out.
Params SignInBox::credentials(const QString& page) const
{
    return {{"email", text(page + ".EmailText").text()},
            {"password", text(page + ".PasswordText").text()},
            {"remember", child<SimpleClipButton>(page + ".RememberCheck").selected() ? "1" : ""}};
}

void SignInBox::signIn(const RemoteAction& action, const Params& params)
{
    // Tying the call to m_request is what lets the active() test in wireForm() see it.
    Call(this, action, params)
        .loading(t("app-message-loading", "Loading…"))
        .latest(m_request)
        .send([this](const Reply& reply) {
            // If the reply holds a token, begin() closes this box. If not, it has told the user,
            // and the box stays open for another try.
            m_session.begin(reply, t("app-message-loading-profile", "Loading Profile…"));
        });
}

void SignInBox::resetPassword()
{
    // Uses the same m_request as signIn(), so a reset and a sign-in cannot be submitted side by
    // side.
    Call(this, CasinoRemoteService::USER_FIXPASS, {{"email", text("Reset.EmailText").text()}})
        .loading(t("app-message-loading", "Loading…"))
        .latest(m_request)
        .send([this](const Reply&) {
            // The user will need this page next; the switch also empties its fields.
            showPage("Login");
            getMain().showMessageBox("Success", t("app-message-please-check-inbox",
                                                  "Please check your inbox for reset password link"));
        });
}
