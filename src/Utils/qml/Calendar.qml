import QtQuick
import Kavomark
import Kavomark.Widgets

// A month to pick a day from. The code calls render() once.
SimpleCalendarControl {
    id: root

    width: 7 * 48 + 24
    height: 100 + 6 * 46 + 12
    cellDayClass: "Utils/DayCell"
    cellDay2Class: "Utils/OtherMonthCell"
    cellDay3Class: "Utils/TodayCell"

    Panel { anchors.fill: parent }
    IconButton { objectName: "btnArrowLeft"; x: 12; y: 12; icon: "left" }
    Title { objectName: "txtMonth"; x: 60; y: 12; width: root.width - 120; height: 44; size: Theme.large; align: Text.AlignHCenter }
    IconButton { objectName: "btnArrowRight"; x: root.width - 56; y: 12; icon: "right" }
    Row {
        x: 12
        y: 68
        Repeater {
            model: ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"]
            Caption { width: days.width / 7; height: 28; align: Text.AlignHCenter; text: modelData }
        }
    }
    Clip { id: days; objectName: "Days"; x: 12; y: 100; width: root.width - 24; height: root.height - 112 }
}
