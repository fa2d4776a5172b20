#pragma once

#include "platform/Clip.h"

#include <QDate>

/// Six weeks from a Sunday, for picking one day; Calendar draws it. A cell kind is art with the properties
/// `date`, `text` and `selected`. Cells are named after their day: "Day2027-03-10".
class SimpleCalendarControl : public Clip {
    Q_OBJECT
    /// The days of the month shown.
    Q_PROPERTY(QString cellDayClass MEMBER cellDayClass)
    /// The days of the months before and after.
    Q_PROPERTY(QString cellDay2Class MEMBER cellDay2Class)
    /// Today, in the month shown. Optional.
    Q_PROPERTY(QString cellDay3Class MEMBER cellDay3Class)

public:
    using Clip::Clip;

    void render();
    /// The first day of the month shown.
    QDate calendarDate() const { return m_calendarDate; }
    /// Shows the date's month; an invalid date, the current one.
    void setCalendarDate(QDate date);
    QDate selectedDate() const { return m_selectedDate; }
    /// Also shows the date's month. An invalid date selects nothing.
    void setSelectedDate(QDate date);

    QString cellDayClass;
    QString cellDay2Class;
    QString cellDay3Class;

signals:
    /// Only for a tap on a day.
    void change();

protected:
    void componentComplete() override;

private:
    QString kindOf(QDate day) const;

    QDate m_calendarDate;
    QDate m_selectedDate;
    Handle m_returnTimer;
};
