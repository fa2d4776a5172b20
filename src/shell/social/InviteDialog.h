#pragma once

#include "shell/ZiruFacebook.h"
#include "shell/social/Invitations.h"
#include "shell/ui/UserDialog.h"

class InputField;

/// Five fields for e-mail addresses or, for a user of the social network, a grid of his friends there.
class InviteDialog : public UserDialog {
public:
    InviteDialog(Invitation invitation, QObject* owner);

private:
    void fillTexts();

    void showEmailForm();
    void sendEmails();
    void markRefused(const Json& addresses);

    void loadFriends();
    void fillFriendRow(Clip& row, int index);
    void inviteChosenFriends();

    Invitation m_invitation;
    QList<InputField*> m_fields;
    std::vector<Friend> m_friends;
    /// The ticked friends, which stay ticked as their rows come and go.
    QStringList m_chosen;
};
