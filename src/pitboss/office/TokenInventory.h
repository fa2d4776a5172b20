#pragma once

#include "pitboss/office/BackOffice.h"

namespace pitboss {

/// The packages in use week by week, what they cost, and the owner's tokens.
class TokenInventory : public OfficeScreen {
public:
    TokenInventory(Clip& holder, BackOffice& office);

    void open() override;

private:
    void renderTokenInventoryPage(const QString& period);

    /// The package counts of every period.
    Json m_inventory;
};

} // namespace pitboss
