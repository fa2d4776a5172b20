import QtQuick
import Kavomark

// The root of the app. Dialogs are added on top of it when they are first needed.
Clip {
    objectName: "App"
    width: Theme.stageWidth
    height: Theme.stageHeight
    solid: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#101d40" }
            GradientStop { position: 1; color: "#080e20" }
        }
    }

    Clip {
        objectName: "MainMC"
        anchors.fill: parent

        MainOptions { objectName: "mainOptions" }
        Clip {
            id: modules
            objectName: "moduleContainer"
            anchors.fill: parent

            Clip { objectName: "moduleContainer"; anchors.fill: parent }
            HeaderStrip { inset: back.x + back.width + 16 }
            Button {
                id: back
                objectName: "backBtn"
                x: 12; y: 10; width: 108; height: 44
                labelName: ""

                Icon { x: 10; y: 11; size: 22; name: "left"; tint: Theme.gold }
                Label { objectName: "txtText"; x: 40; height: 44; size: Theme.small; bold: true; transformOrigin: Item.Left }
            }
        }
        HeaderStrip { visible: !modules.visible }
        Clip {
            objectName: "HeaderFake"
            HomeArea { objectName: "HeaderBtn" }
        }
        Button { objectName: "authBTN"; x: 1182; y: 10; width: 160; height: 44; kind: "primary"; icon: "user" }
    }

    LoadingScreen { objectName: "LoadingScreen" }
}
