import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    List { objectName: "List"; x: Theme.margin; y: contentTop; width: contentWidth; height: contentBottom - y }
}
