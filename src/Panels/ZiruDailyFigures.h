#pragma once

#include "Panels/AccountPanel.h"
#include "Panels/rules/Reports.h"

namespace panels {

/// A week's net results, by kind of play and by day. A tap on any amount shows the wagers behind it.
class ZiruDailyFigures : public AccountPanel {
public:
    explicit ZiruDailyFigures(QObject* owner);

    void loadDailyFigures(Week week);

private:
    void fillGrid(const Json& reply);
    void fillRow(const QString& prefix, const WeekFigures& figures);
    void loadDetails(const QString& type, const QString& day);

    Week m_week = Week::This;
    Handle m_detailsRequest;
};

} // namespace panels
