#pragma once

#include "Panels/rules/Reports.h"
#include "shell/ui/UserDialog.h"

namespace panels {

/// The pop-up with the particulars of graded wagers. It opens when it is made, and leaves out balance resets.
class WagerDetails : public UserDialog {
public:
    WagerDetails(std::vector<HistoryEntry> history, QObject* owner);

private:
    /// A wager's block, or one of its further lines.
    struct Row {
        const HistoryEntry* entry;
        const HistoryEntry::Line* line;
    };

    const std::vector<HistoryEntry> m_history;
    std::vector<Row> m_rows;
};

} // namespace panels
