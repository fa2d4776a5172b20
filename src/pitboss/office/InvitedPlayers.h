#pragma once

#include "pitboss/office/BackOffice.h"

namespace pitboss {

/// Gives each player who has not yet answered his invitation the package that he will play under.
class InvitedPlayers : public OfficeScreen {
public:
    InvitedPlayers(Clip& holder, BackOffice& office);

    static Wordings wordings();
    void open() override;

private:
    void showPackageTable();
    void renderPitbossInvitedList();
    void linesInvitesChanged();
    void onAdminUpdatePlayerInvites();

    std::vector<Player> m_invited;
};

} // namespace pitboss
