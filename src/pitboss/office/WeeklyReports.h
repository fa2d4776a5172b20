#pragma once

#include "Utils/SimpleSelect.h"
#include "pitboss/office/BackOffice.h"
#include "pitboss/rules/Reports.h"

namespace pitboss {

/// From a reply's `intervals`.
QList<SelectItem> periodItems(const Json& intervals);
/// Shows the item with that value, or else the first.
void choosePeriod(SimpleSelect& select, const QString& value);

/// A line for each player, for the week that a select chooses.
class WeeklyReport : public OfficeScreen {
public:
    void open() override { loadWeek(""); }

protected:
    WeeklyReport(Clip& holder, BackOffice& office, const RemoteAction& action);

    virtual QString loadingText() const = 0;
    virtual void render(const Json& people) = 0;
    /// The week of the lines, as it was asked for.
    const QString& week() const { return m_week; }
    SimpleSelect& periodSelect() const { return child<SimpleSelect>("SelectPeriod"); }

private:
    void loadWeek(const QString& week);

    RemoteAction m_action;
    QString m_week;
};

/// Each player's result day by day. A result opens the wagers behind it.
class DailyFigures : public WeeklyReport {
public:
    DailyFigures(Clip& holder, BackOffice& office);

private:
    QString loadingText() const override;
    void render(const Json& people) override;
    void LoadPlayerAccountHistory(const QString& userId, int day);
    void onPrintPlayerDailyFigures();
};

/// Each player's result by kind of wager.
class ActionByPlayer : public WeeklyReport {
public:
    ActionByPlayer(Clip& holder, BackOffice& office);

private:
    QString loadingText() const override;
    void render(const Json& people) override;
};

} // namespace pitboss
