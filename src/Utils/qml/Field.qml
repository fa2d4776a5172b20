import QtQuick
import Kavomark

// A one-line input. Its placeholder is the child named `placeholderName`, shown while it is empty and idle.
InputField {
    id: root

    property int size: Theme.body
    property int align: Text.AlignLeft
    property int padding: 14
    property bool password: false
    // Whether a phone raises its own keyboard when the field gets the focus.
    property bool softKeyboard: true
    // A text wider than the field shrinks, down to `smallest`, before it is cut off.
    property bool fit: false
    property int smallest: Theme.small
    property color ground: Theme.well
    property alias placeholder: hint.text
    property alias placeholderColor: hint.color
    property alias placeholderName: hint.objectName

    implicitWidth: 320
    implicitHeight: Theme.control
    family: Theme.font
    color: Theme.text
    radius: 8
    editor: input
    opacity: enabled ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.ground
        border.width: root.focused ? 2 : 1
        border.color: root.focused ? Theme.gold : root.hovered && root.enabled ? Theme.muted : Theme.line
    }
    Label {
        id: hint
        objectName: "Placeholder"
        anchors.fill: input
        size: root.size
        align: root.align
        color: Theme.muted
        fit: true
        visible: !root.focused && root.text === ""
    }
    TextMetrics {
        id: natural
        font { family: root.family; pixelSize: root.size; bold: root.bold }
        text: root.fit ? input.text : ""
    }
    TextInput {
        id: input

        function caretAt(point) { return positionAt(point.x, point.y) }

        anchors { fill: parent; leftMargin: root.padding; rightMargin: root.padding }
        clip: contentWidth > width
        color: root.color
        selectionColor: Theme.gold
        selectedTextColor: Theme.ink
        font {
            family: root.family
            pixelSize: natural.advanceWidth > width
                       ? Math.max(root.smallest, Math.floor(root.size * width / natural.advanceWidth)) : root.size
            bold: root.bold
            hintingPreference: Font.PreferNoHinting
        }
        horizontalAlignment: root.align
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        // No press gets this far, so all that this decides is the phone's keyboard.
        activeFocusOnPress: root.softKeyboard
    }
}
