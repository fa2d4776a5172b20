import QtQuick
import Kavomark
import Kavomark.Widgets

// "My Account", and beside it the name of the panel.
Dialog {
    titleName: ""

    Row {
        y: -78
        spacing: 8

        Title { objectName: "txtTitleText"; height: 44; size: 28; color: Theme.muted }
        Icon { y: 8; name: "right"; tint: Theme.muted }
        Title { objectName: "txtTitle2Text"; height: 44; size: 28; color: Theme.gold }
    }
}
