import Kavomark

// One of the line icons in art/icons.
Picture {
    property string name
    property int size: 24

    source: name ? "platform/icons/" + name : ""
    tint: Theme.text
    width: size
    height: size
}
