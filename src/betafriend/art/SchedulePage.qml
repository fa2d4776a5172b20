import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    property int rowHeight

    titleName: "TitleText"

    List { objectName: "DataContainer"; x: Theme.margin; y: contentTop; width: contentWidth; height: contentBottom - y; spacing: 10; step: rowHeight }
}
