/*
 * Shows a dialog for setting a new password, proved either by the old password or by a code. Which
 * one applies is fixed at construction by whether the code is empty, and both the visible fields
 * and the request follow from it.
 */
#include "shell/session/PasswordForm.h"

#include "Utils/Buttons.h"
#include "platform/TextField.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

PasswordForm::PasswordForm(QString code, QObject* owner)
    : View("shell/PasswordChangeForm", getMain().root(), owner)
    , m_code(std::move(code))
{
    initializeI18N(this, [this] { fillTexts(); });
    // Must agree with the test in save(): the old password is asked for exactly when it will be
    // sent.
    child("OldPasswordContainer").setVisible(m_code.isEmpty());
    onButton(child("CloseBTN"), this, [this] { close(); });
    onButton(child("SaveBTN"), this, [this] { save(); });
    // The dialog belongs to the user who opened it and must not stay up for the next one.
    on(&getMain(), &ZiruMain::userGone, this, [this] { close(); });
    getMain().showDialog(clip());
}

void PasswordForm::fillTexts()
{
    txtU(text("txtHeaderText"), "app-change-pass-title", "UPDATE PROFILE");
    txt(text("OldPasswordLabel"), "app-change-pass-oldpass", "Old Password");
    txt(text("NewPasswordLabel"), "app-change-pass-newpass", "New Password");
    txt(text("SaveBTN.txtText"), "app-change-pass-save", "Save");
}

void PasswordForm::save()
{
    Params params{{"password", text("NewPasswordText").text()}};
    if (m_code.isEmpty())
        params.insert("old_password", text("OldPasswordText").text());
    else
        params.insert("code", m_code);

    // The form closes only from the reply handler, so the typed text is still there while the
    // request is under way.
    Call(this, CasinoRemoteService::CHANGE, params)
        .loading(t("app-message-saving", "Saving…"))
        .send([this](const Reply&) { close(); });
}
