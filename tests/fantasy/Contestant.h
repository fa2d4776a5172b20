/*
 * Gives tests of the fantasy section short steps for opening it, filling in a contest, choosing a
 * lineup and scripting lists of contests. The steps go through named clips as a user would, so the
 * right screen must be showing before each call.
 */
#pragma once

#include "Utils/RowList.h"
#include "fantasy/rules/Tables.h"
#include "platform/Clock.h"
#include "support/app/AppDriver.h"

namespace fantasy {

/// A user of the fantasy section.
class Contestant : public testing::Test, protected AppDriver {
protected:
    static constexpr int NBA = 3;

    void openSection() { tap("FantasyBtn"); }
    void chooseSport(int index) { tap("Sport" + QString::number(index)); }
    // The button is named after the date on the test's clock, for example Day2027-03-11.
    void chooseDay(int daysFromToday)
    {
        tap("Day" + currentTime().date().addDays(daysFromToday).toString(Qt::ISODate));
    }
    // The cast to a reference throws if the container is not a RowList.
    int rowCount() const { return dynamic_cast<RowList&>(clip("DataContainer")).count(); }

    /// Fills the form for a basketball contest of today.
    void fillForm(const QString& name, const QString& fee)
    {
        tap("ContestCreateBtn");
        type("ContestNameText", name);
        chooseSport(NBA);
        chooseDay(0);
        enterAmount("FeeText", fee);
    }

    /// Takes the player in that row of each position's list.
    void pickLineup(int row = 0, const QString& sport = "BASKETBALL")
    {
        // A position with several slots comes up several times. A player who was taken leaves the
        // list, so the same row then holds another one.
        for (const Slot& slot : sportsTeams(sport)) {
            tap("TypeContainer." + slot.position);
            tap(QString("DataContainer.Row%1.AcceptButton").arg(row));
        }
        tap("TypeContainer.All");
    }
    void pickCheapLineup(int row = 0, const QString& sport = "BASKETBALL")
    {
        // One tap sorts from the cheapest up; a second would turn the order round, so the list
        // must be unsorted before.
        tap("SortSalaryButton");
        pickLineup(row, sport);
    }

    /// A contest as the server might send it, starting after that many seconds.
    static QJsonObject contest(const QString& name, int startsIn, const QJsonObject& changes = {})
    {
        QJsonObject json{{"id", name},
                         {"name", name},
                         {"sport", "BASKETBALL"},
                         {"league", "NBA"},
                         {"type", "contest"},
                         {"public", 1},
                         {"fee", 10},
                         {"size", 4},
                         {"status", "PENDING"},
                         {"dates", "2027-3-11"},
                         {"uDate", currentTime().toSecsSinceEpoch() + startsIn}};
        // A key in changes replaces the default or is added to it.
        for (const QString& key : changes.keys())
            json[key] = changes[key];
        return json;
    }
    void serve(const QString& path, const QJsonArray& contests)
    {
        peer().script(path, Script::reply({{"contests", contests}}));
    }
};

} // namespace fantasy
