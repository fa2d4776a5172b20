#pragma once

#include "pitboss/office/BackOffice.h"

namespace pitboss {

/// The pending wagers of all the room's players.
class WagerList : public OfficeScreen {
public:
    void open() override;

protected:
    WagerList(Clip& holder, BackOffice& office);

    /// See filterAdmits().
    void renderPitbossWagersList(const QString& filter);
    virtual void wireRow(Clip& /*row*/, const QString& /*wagerId*/) {}

private:
    Json m_pending;
};

/// To read, with a filter by kind of wager.
class OpenWagers : public WagerList {
public:
    OpenWagers(Clip& holder, BackOffice& office);

    void open() override;
};

/// To pick one from, which the server then deletes and refunds.
class DeleteWagers : public WagerList {
public:
    DeleteWagers(Clip& holder, BackOffice& office);

private:
    void wireRow(Clip& row, const QString& wagerId) override;
    void onAcceptDeleteWager(const QString& wagerId);
};

} // namespace pitboss
