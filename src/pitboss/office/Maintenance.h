#pragma once

#include "pitboss/office/BackOffice.h"
#include "pitboss/rules/MemberForm.h"

namespace pitboss {

/// Every member's next package and limits (page A) and permissions (page B), saved together.
class Maintenance : public OfficeScreen {
public:
    Maintenance(Clip& holder, BackOffice& office);

    void open() override;
    bool stepBack() override;
    /// Fills both pages from the roster as it stands.
    void render();

private:
    void showPermissions(bool shown);
    void fillLimitsRow(Clip& row, int index);
    void fillPermissionsRow(Clip& row, int index);
    void showLimits(int index);
    bool allValid() const;
    void linesChanged();
    void onAdminUpdatePlayerMaint();

    std::vector<MemberForm> m_forms;
};

} // namespace pitboss
