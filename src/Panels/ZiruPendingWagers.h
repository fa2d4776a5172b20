#pragma once

#include "Panels/AccountPanel.h"

namespace panels {

/// The wagers that are placed and not yet graded.
class ZiruPendingWagers : public AccountPanel {
public:
    explicit ZiruPendingWagers(QObject* owner);

    void loadPendingWagers();
};

} // namespace panels
