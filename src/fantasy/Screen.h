#pragma once

#include "fantasy/rules/FantasyContest.h"
#include "platform/View.h"
#include "shell/Wording.h"

class RowList;

namespace fantasy {

/// What the screens behind the start screen have in common.
class Screen : public View {
    Q_OBJECT

public:
    /// `holder` is the section's empty screen of that name, and the art has the same one.
    Screen(Clip& holder, QObject* section);

    /// Back has left the screen: its start check stops, and the reply that it waits for is dropped.
    virtual void leave();
    /// Back has arrived at the screen.
    virtual void resume() {}

protected:
    /// The art of a grid's rows and of the tiles in them, which place themselves by their `column`.
    struct Grid {
        QString line;
        QString tile;
        int columns;
        int leastLines = 0;
    };

    RowList& rows() const;
    /// Empties the rows, without calling the list empty.
    void clearRows() const;
    /// Shows one row a contest, from the top. The rows keep their own copy of the list, and have its names.
    void showContests(std::vector<FantasyContest> contests, const QString& art,
                      std::function<void(Clip& row, const FantasyContest&)> fill);
    /// Shows `count` tiles, named "Tile0", "Tile1" and so on, from the top.
    void showGrid(const Grid& grid, int count, std::function<void(Clip& tile, int index)> fill);
    /// Runs the check every second. One that is running goes on unchanged.
    void watchStart(std::function<void()> check);
    /// Fills the banner at the top. `lead` is the figure before the fee: "EntriesText" or "RankText".
    void showBanner(const FantasyContest& contest, const QString& lead, qint64 part, qint64 whole);
    /// The captions of the banner, its lead aside.
    void labelBanner() const;

    Handle m_request;
    Handle m_startCheck;

private:
    QPointer<Clip> m_leagueIcon;
};

/// Fills the "FeeText", "TotalText" and "StartText" of a row or a banner.
void showTerms(const Clip& parent, const FantasyContest& contest);
/// "3/10"
QString fractionText(qint64 part, qint64 whole);

} // namespace fantasy
