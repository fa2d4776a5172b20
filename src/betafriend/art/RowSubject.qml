import QtQuick
import Kavomark
import Kavomark.Widgets

// The head of a list's row: what the bet is about, and who judges it.
Item {
    id: root

    property int descriptionWidth: width

    x: 16
    y: 6
    height: 86

    Label { objectName: "TitleTxt"; width: root.width - 490; height: 36; size: Theme.large; bold: true; color: Theme.gold; fit: true }
    Label { objectName: "RefName"; x: root.width - width; width: 480; height: 36; size: Theme.small; color: Theme.muted; align: Text.AlignRight; fit: true }
    Label { objectName: "DescriptionTxt"; y: 38; width: root.descriptionWidth; height: 48; size: Theme.small; verticalAlign: Text.AlignTop; wrap: true; fit: true }
}
