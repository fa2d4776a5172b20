import Kavomark

// One line of such a list.
Clip {
    property int index

    height: 158
}
