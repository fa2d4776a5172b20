import Kavomark

// A heading in the display face.
Label {
    family: Theme.displayFont
    bold: true
    size: Theme.title
    spacing: 0.5
}
