#pragma once

#include "pitboss/office/BackOffice.h"
#include "shell/ZiruFacebook.h"

namespace pitboss {

/// The owner's friends, to be ticked and invited, and the ways to people who do not have the app yet.
class InviteScreen : public OfficeScreen {
public:
    InviteScreen(Clip& holder, BackOffice& office);

    static Wordings wordings();
    void open() override;

private:
    void renderFriendsInviteList();
    void addTile(Clip& row, const Friend& person, int column);
    void onDoInvitePeople();
    void onDoExtInvitePeople();
    /// `field` says whose ids they are: the app's or the social network's.
    void invite(const QString& field, const QStringList& ids);

    std::vector<Friend> m_friends;
    QSet<QString> m_ticked;
};

} // namespace pitboss
