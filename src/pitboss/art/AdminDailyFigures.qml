import Kavomark
import Kavomark.Widgets

Sheet {
    tools: [
        ToolLabel { objectName: "PeriodLabel" },
        Select { objectName: "SelectPeriod"; autoText: true; maxItems: 7; width: 320 },
        Button { objectName: "PrintBtn"; width: Theme.control; icon: "print" }
    ]

    DaysTable { list { height: 444; step: 105 } }
    TableRow {
        objectName: "Totals"
        x: 16; y: 644; width: 1326; height: 92
        color: Theme.raised
        spacing: 4
        visible: false

        Title { objectName: "TotalLabel"; width: 166; height: parent.height; size: 26; color: Theme.gold; fit: true }
        DayAmounts { sums: true }
    }
}
