import Kavomark

// A heading in the display face.
Label {
    family: Theme.displayFont
    bold: true
    size: Theme.title
    spacing: 0.5
    // A long name in a heading is cut short rather than shrunk past reading.
    smallest: Math.min(size, Theme.small)
}
