import QtQuick
import Kavomark.Widgets

Sheet {
    component Kind: Head { width: 140; align: Text.AlignHCenter }

    tools: [
        ToolLabel { objectName: "PeriodLabel" },
        Select { objectName: "SelectPeriod"; autoText: true; maxItems: 7; width: 320 }
    ]

    Table {
        list.step: 100

        Head { objectName: "PlayerLabel"; width: 200 }
        Kind { objectName: "StraightLabel" }
        Kind { objectName: "ParlayLabel" }
        Kind { objectName: "TeaserLabel" }
        Kind { objectName: "ReverseLabel" }
        Kind { objectName: "HorsesLabel" }
        Kind { objectName: "CasinoLabel" }
        Kind { objectName: "WeekLabel"; width: 160 }
    }
}
