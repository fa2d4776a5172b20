import QtQuick
import Kavomark
import Kavomark.Widgets

Sheet {
    component Legend: Label { height: Theme.control; size: Theme.small; color: Theme.muted }
    component Swatch: Box { y: 14; width: 24; height: 24; radius: 5; borderColor: Theme.text }

    tools: [
        ToolLabel { objectName: "SportLabel" },
        Select { objectName: "SelectSport"; autoText: true; maxItems: 7; width: 220 },
        ToolLabel { objectName: "PeriodLabel" },
        Select { objectName: "SelectPeriod"; autoText: true; maxItems: 7; width: 200 },
        Button { objectName: "InstructionsBtn"; width: 340; kind: "quiet"; icon: "help"; textSize: Theme.small }
    ]

    Table { height: 540; list { y: 8; height: 524 } }
    Row {
        x: Theme.margin + 8
        y: 692
        spacing: 24

        Legend { objectName: "RemoveLineText" }
        Legend { objectName: "RemoveShadeText" }
        Swatch { color: "#808183" }
        Legend { objectName: "SoftShadeText" }
        Swatch { color: "#231f20" }
        Legend { objectName: "HardShadeText" }
    }
    Button { objectName: "ContinueBtn"; x: 1142; y: 692; kind: "primary" }
}
