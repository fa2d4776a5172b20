import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: row

    height: 46

    SaddleCloth { objectName: "PN"; x: 6; y: 5 }
    Figure { objectName: "PPText"; x: 48; width: 36; color: Theme.muted }
    Clip { objectName: "Boxes"; x: 88 }
    Label { objectName: "RunnerText"; x: 304; y: 2; width: 196; height: 22; size: Theme.small; bold: true }
    Label { objectName: "JockeyText"; x: 304; y: 22; width: 196; height: 22; size: Theme.small; color: Theme.muted }
    Label { objectName: "TrainerText"; x: 504; width: 166; height: row.height; size: Theme.small; wrap: true; maxLines: 2; color: Theme.muted }
    Figure { objectName: "WeightText"; x: 672; width: 68 }
    Figure { objectName: "PriceText"; x: 742; width: 64 }
    Figure { objectName: "OddsText"; x: 808; width: 62; bold: true; color: Theme.gold }
}
