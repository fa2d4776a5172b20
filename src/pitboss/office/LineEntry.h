#pragma once

#include "pitboss/office/BackOffice.h"
#include "pitboss/rules/EntryLine.h"
#include "sports/lines/ZiruLinesHandler.h"

namespace pitboss {

/// The games of one sport and period, with ten fields each in which the owner overrides their lines.
class LineEntry : public OfficeScreen {
public:
    LineEntry(Clip& holder, BackOffice& office);

    void open() override;

private:
    struct Row {
        enum Kind { League, NoResults, Game };

        Kind kind;
        QString title;
        /// A game's place in m_games and m_forms.
        size_t game = 0;
    };

    void fillLegend();
    void fillSports();
    void showInstructions();
    /// Makes the selects say what the rows are.
    void showChoice();
    void onLineEntrySportChanged();
    void LoadLines(const QString& period);
    void HandleLines(const QString& sportId);
    void clearRows();
    void fillRow(Clip& row, int index);
    void fillGame(Clip& row, size_t game);
    void onLineEntrySave();

    /// The model of the rows, and that of a sport which is still loading.
    sports::HighSchoolLinesHandler* m_lines = nullptr;
    sports::HighSchoolLinesHandler* m_coming = nullptr;
    QString m_sportId;
    std::vector<Row> m_rows;
    std::vector<sports::ZiruLine> m_games;
    std::vector<EntryForm> m_forms;
};

} // namespace pitboss
