#pragma once

#include "platform/View.h"

class InviteDialog;

/// What an invitation is for, and who wants to hear of it.
struct Invitation {
    /// "pitboss", or empty for the app itself.
    QString kind;
    Owner owner;
    std::function<void(const QStringList&)> onInvited;

    /// Tells the caller and the server which friends at the social network have been invited.
    void report(const QStringList& ids) const;
};

/// Inviting friends, by e-mail or through the social network.
class Invitations : public QObject {
public:
    /// An empty title or message is the app's own.
    void clickInvites(const Invitation& invitation, const QString& title, const QString& message);
    void showCustomInvitePopup(const Invitation& invitation);

private:
    QPointer<View> m_dialog;
};
