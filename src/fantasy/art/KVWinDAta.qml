import QtQuick
import Kavomark
import Kavomark.Widgets

Clip {
    height: 34

    Cell { id: key; objectName: "KeyText"; width: Math.max(implicitWidth, 50); color: Theme.muted; bold: true; fit: false }
    Cell { objectName: "ValueText"; x: key.width + 10; width: 350 - x; size: Theme.large; bold: true; color: Theme.gold }
}
