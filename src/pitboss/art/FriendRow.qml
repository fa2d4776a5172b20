import Kavomark

// Four friends side by side.
Clip {
    property int index

    height: 117
}
