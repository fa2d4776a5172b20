#pragma once

#include "fantasy/EntryList.h"

namespace fantasy {

/// The user's finished contests, with a pop-up for an entry's lineup and one for its ranking.
class HistoryScreen : public EntryList {
    Q_OBJECT

public:
    HistoryScreen(Clip& holder, QObject* section);

    void load();

private:
    Clip& addDialog(const QString& name);
    void onI18N();
    void fillRow(Clip& row, const FantasyContest& contest);
    void showLineUp(const QString& entryId);
    void showRanks(const QString& entryId);

    Clip& m_lineUpDialog;
    Clip& m_rankDialog;
};

} // namespace fantasy
