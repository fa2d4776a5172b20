/*
 * Draws a month as a grid of 42 day cells and lets the user pick one. The arrows and the selection
 * both go through setCalendarDate(), which moves to the first of the month and has render()
 * rebuild the cells. Browsing leaves the selection alone, and a second after the pointer leaves,
 * the view turns back to the selected month.
 */
#include "Utils/SimpleCalendarControl.h"

#include "platform/Clock.h"
#include "platform/TextField.h"

namespace {

constexpr int COLUMNS = 7;
constexpr int ROWS = 6;

QDate firstOfMonth(QDate date)
{
    return date.addDays(1 - date.day());
}

} // namespace

void SimpleCalendarControl::componentComplete()
{
    Clip::componentComplete();
    m_calendarDate = firstOfMonth(currentTime().date());
    child("btnArrowLeft").onClick(this, [this] { setCalendarDate(m_calendarDate.addMonths(-1)); });
    child("btnArrowRight").onClick(this, [this] { setCalendarDate(m_calendarDate.addMonths(1)); });

    listen(Pointer::RollOver, this, [this] { m_returnTimer.stop(); });
    listen(Pointer::RollOut, this, [this] {
        m_returnTimer = after(this, 1s, [this] {
            if (m_selectedDate.isValid())
                setCalendarDate(m_selectedDate);
        });
    });
}

void SimpleCalendarControl::setCalendarDate(QDate date)
{
    m_calendarDate = firstOfMonth(date.isValid() ? date : currentTime().date());
    render();
}

void SimpleCalendarControl::setSelectedDate(QDate date)
{
    // Set before the month, because render() reads it to mark the selected cell.
    m_selectedDate = date;
    setCalendarDate(date);
}

QString SimpleCalendarControl::kindOf(QDate day) const
{
    // Checked first, so today still gets cellDay2Class when it falls in a neighbouring month's
    // cell.
    if (day.month() != m_calendarDate.month())
        return cellDay2Class;
    return day == currentTime().date() && !cellDay3Class.isEmpty() ? cellDay3Class : cellDayClass;
}

void SimpleCalendarControl::render()
{
    // Nothing is drawn until both arts are set; m_calendarDate is kept for the next render().
    if (cellDayClass.isEmpty() || cellDay2Class.isEmpty())
        return;
    text("txtMonth").setText(QLocale::c().toString(m_calendarDate, "MMMM yyyy"));

    Clip& grid = child("Days");
    grid.removeChildren();
    const QSizeF pitch(grid.width() / COLUMNS, grid.height() / ROWS);
    // Sunday is day 7, so a month that starts on one is preceded by a whole week.
    const QDate firstCell = m_calendarDate.addDays(-m_calendarDate.dayOfWeek());
    // March 2027 begins on a Monday, day 1, so its cells run from 28 February to 10 April. Even
    // after a whole leading week the longest month fits: 7 + 31 = 38 of 42.
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        const QDate day = firstCell.addDays(i);
        const int row = i / COLUMNS;
        Clip& cell = grid.add(kindOf(day), {{"date", day.startOfDay()},
                                            {"text", QString::number(day.day())},
                                            {"selected", day == m_selectedDate}});
        cell.setObjectName("Day" + day.toString(Qt::ISODate));
        cell.setSize(pitch);
        cell.setPosition({i % COLUMNS * pitch.width(), row * pitch.height()});
        cell.setHandCursor(true);
        cell.onClick(this, [this, day] {
            setSelectedDate(day);
            emit change();
        });
    }
}
