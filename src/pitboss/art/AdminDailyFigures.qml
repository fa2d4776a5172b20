import Kavomark
import Kavomark.Widgets

Sheet {
    tools: [
        ToolLabel { objectName: "PeriodLabel" },
        Select { objectName: "SelectPeriod"; width: 320 },
        Button { objectName: "PrintBtn"; width: Theme.control; icon: "print" }
    ]

    DaysTable { list { height: 444; step: 105 } }
    TableRow {
        objectName: "Totals"
        x: 32; y: 644; width: 1290; height: 92
        color: Theme.raised
        visible: false

        Title { objectName: "TotalLabel"; width: 232; height: parent.height; size: 26; color: Theme.gold; fit: true }
        DayAmounts { sums: true }
    }
}
