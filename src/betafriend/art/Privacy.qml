import QtQuick
import Kavomark
import Kavomark.Widgets

Clip {
    objectName: "Privacy"
    width: 350
    height: Theme.control

    PrivacyBox { objectName: "PublicCheck"; labelName: "PublicLabel" }
    PrivacyBox { objectName: "PrivateCheck"; labelName: "PrivateLabel"; x: 180 }
}
