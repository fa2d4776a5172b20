#pragma once

#include "platform/View.h"

/// Sets a new password, on the strength of a link's code or, without one, of the old password.
class PasswordForm : public View {
public:
    PasswordForm(QString code, QObject* owner);

private:
    void fillTexts();
    void save();

    QString m_code;
};
