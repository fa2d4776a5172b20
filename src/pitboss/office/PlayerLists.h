#pragma once

#include "pitboss/office/BackOffice.h"

namespace pitboss {

/// The room's members and their limits.
class PlayerList : public OfficeScreen {
public:
    PlayerList(Clip& holder, BackOffice& office);

    void open() override;

private:
    void renderPitbossPlayerList();
};

/// Members and invitees alike, each with a Delete button.
class DeletePlayers : public OfficeScreen {
public:
    DeletePlayers(Clip& holder, BackOffice& office);

    void open() override;

private:
    void renderDeletePlayersList();
    void onDeleteSelectedPlayer(const QString& id);
};

} // namespace pitboss
