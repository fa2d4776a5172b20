#pragma once

#include "pitboss/office/BackOffice.h"

namespace pitboss {

/// The owner's hub of twelve tiles.
class AdminHome : public OfficeScreen {
public:
    AdminHome(Clip& holder, BackOffice& office);

    static Wordings wordings();
    void open() override;
};

/// The choice between inviting players and deleting them.
class InviteDeleteScreen : public OfficeScreen {
public:
    InviteDeleteScreen(Clip& holder, BackOffice& office);

    static Wordings wordings();
};

} // namespace pitboss
