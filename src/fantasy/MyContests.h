#pragma once

#include "fantasy/EntryList.h"

namespace fantasy {

/// Every entry of the user, with the button that its state calls for.
class MyContests : public EntryList {
    Q_OBJECT

public:
    MyContests(Clip& holder, QObject* section);

    void load();
    void resume() override { load(); }

signals:
    void detailsLoaded(const fantasy::EntryDetails& details);
    void resultsWanted();

private:
    /// Tells whether any contest has started since the last time.
    bool noteStarts();
    void renderMyList();
    void fillRow(Clip& row, const FantasyContest& contest);

    std::vector<FantasyContest> m_contests;
};

} // namespace fantasy
