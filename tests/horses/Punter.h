#pragma once

#include "Utils/RowList.h"
#include "platform/Clock.h"
#include "support/app/AppDriver.h"

namespace horses {

/// A user of the horses section.
class Punter : public AppDriver {
public:
    /// From the main menu.
    void openSection()
    {
        tap("SportsBtn");
        tap("HorsesBtn");
    }
    /// From the section's menu to the track whose race is next. The origins are rows 1 to 3.
    void openTrack(int origin = 1)
    {
        tap(QString("Horses%1Btn").arg(origin));
        tap("DataContainer.Row0");
    }

    RowList& list(const QString& path) const { return dynamic_cast<RowList&>(clip(path)); }
    int betCount() const { return list("BetDataContainer").count(); }

    /// Ticks a column's box of the runners with those numbers.
    void tick(const QString& box, const QList<int>& numbers)
    {
        for (const int number : numbers) {
            list("RaceBlock.DataContainer").reveal(number - 1);
            tap(QString("RaceBlock.Row%1.%2").arg(number - 1).arg(box));
        }
    }
    void add(const QString& stake = {})
    {
        if (!stake.isEmpty())
            enterAmount("Stake.BetValue", stake);
        tap("AddButton");
    }

    /// A race as the server might send it, starting after that many seconds.
    static QJsonObject race(int number, int startsIn, const QJsonArray& betTypes, int runners = 5)
    {
        QJsonArray entries;
        for (int horse = 1; horse <= runners; ++horse)
            entries += QJsonObject{
                {"horseNumber", horse}, {"pp", horse}, {"horseName", QString("<b>Horse</b> %1").arg(horse)}};
        return {{"id", number},
                {"raceNumber", number},
                {"uDate", currentTime().toSecsSinceEpoch() + startsIn},
                {"betTypes", betTypes},
                {"entries", entries}};
    }
    void serveRaces(const QJsonArray& races)
    {
        peer().script("horses/schedule", Script::reply({{"races", races}}));
    }
};

} // namespace horses
