#pragma once

#include "pitboss/office/BackOffice.h"

namespace pitboss {

/// The owner's hub of twelve tiles.
class AdminHome : public OfficeScreen {
public:
    AdminHome(Clip& holder, BackOffice& office);

    static Wordings wordings();
    /// Greys the tiles that lead nowhere: in the office, and in any picture of it.
    static void greyInertTiles(const Clip& tiles);
    void open() override;
};

/// The choice between inviting players and deleting them.
class InviteDeleteScreen : public OfficeScreen {
public:
    InviteDeleteScreen(Clip& holder, BackOffice& office);

    static Wordings wordings();
};

} // namespace pitboss
