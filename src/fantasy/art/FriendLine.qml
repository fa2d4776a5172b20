import QtQuick
import Kavomark

// A row for four friends.
Clip {
    property int index: 0

    height: 129
}
