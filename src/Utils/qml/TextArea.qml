import QtQuick
import Kavomark

// An input that wraps over several lines and scrolls to keep the caret in view.
InputField {
    id: root

    property alias placeholder: hint.text
    property alias placeholderName: hint.objectName

    implicitWidth: 480
    implicitHeight: 140
    family: Theme.font
    color: Theme.text
    radius: 8
    editor: input

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.well
        border.width: root.focused ? 2 : 1
        border.color: root.focused ? Theme.gold : Theme.line
    }
    Item {
        id: window
        anchors { fill: parent; margins: 12 }
        clip: true

        Label {
            id: hint
            objectName: "Placeholder"
            width: window.width
            wrap: true
            color: Theme.muted
            visible: !root.focused && root.text === ""
        }
        TextEdit {
            id: input

            function caretAt(point) { return positionAt(point.x, point.y) }

            y: Math.min(0, window.height - cursorRectangle.y - cursorRectangle.height)
            width: window.width
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: root.color
            selectionColor: Theme.gold
            selectedTextColor: Theme.ink
            font { family: root.family; pixelSize: Theme.body; hintingPreference: Font.PreferNoHinting }
        }
    }
}
