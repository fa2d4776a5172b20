import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    titleName: "TitleText"
    panelWidth: 617
    panelHeight: 526

    ColumnHeading { objectName: "RankLabel"; x: 8; y: -12; width: 80 }
    ColumnHeading { objectName: "NameLabel"; x: 100; y: -12; width: 300; align: Text.AlignLeft }
    Clip { objectName: "DataContainer"; y: 32 }
}
