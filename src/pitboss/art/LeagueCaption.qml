import Kavomark

Clip {
    property int index

    height: 62

    Title { objectName: "Name"; x: 12; y: 12; width: parent.width - 24; height: 46; size: 26; color: Theme.gold; fit: true }
}
