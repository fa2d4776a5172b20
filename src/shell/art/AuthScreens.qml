import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    id: root

    objectName: "AuthScreens"
    title: "WELCOME"
    closeName: "CloseBTN"
    panelWidth: 920
    panelHeight: 520

    component Heading: Label { width: 480; height: 36; size: Theme.large; bold: true; align: Text.AlignHCenter; fit: true }
    component Entry: Field { width: 480; maxChars: 200 }
    component Submit: Button { y: 352; width: 480; kind: "primary" }

    Clip {
        objectName: "Pages"

        Picture { x: 112; y: 8; width: 120; height: 120; source: "shell/emblem" }
        Title { y: 140; width: 344; size: 36; spacing: 3; align: Text.AlignHCenter; text: "KAVOMARK" }
        Label {
            y: 188; width: 344
            size: Theme.small; color: Theme.muted; align: Text.AlignHCenter; wrap: true
            text: "Sports, horses and casino games.\nPlay chips only, never real money."
        }
        Button {
            objectName: "FacebookBTN"
            y: 288; width: 344
            color: "#2757b8"
            labelName: ""

            Row {
                anchors.centerIn: parent
                spacing: 8
                Icon { name: "users" }
                Row {
                    spacing: 5  // a word space: the phrase and the network's name read as one label
                    Label { objectName: "txtText"; bold: true }
                    Label { bold: true; text: "Facebook" }
                }
            }
        }
        Button { objectName: "RegisterBTN"; y: 352; width: 344 }
        Button { objectName: "LoginBTN"; y: 352; width: 344 }
        Rectangle { x: 368; width: 1; height: root.bodyHeight; color: Theme.line }

        Clip {
            objectName: "Login"
            x: 392

            Heading { objectName: "txtHeaderText"; y: 8 }
            Entry { objectName: "EmailText"; y: 96; placeholderName: "EmailLabel" }
            Entry { objectName: "PasswordText"; y: 164; placeholderName: "PasswordLabel"; password: true }
            CheckBox { objectName: "RememberCheck"; x: -8; y: 236; labelName: "txtTextZ" }
            Button { objectName: "ResetBTN"; x: 260; y: 236; width: 220; height: 44; kind: "quiet"; labelName: "txtTextZ"; textSize: Theme.small; textColor: Theme.info }
            Submit { objectName: "EnterBTN" }
        }
        Clip {
            objectName: "Register"
            x: 392

            Heading { objectName: "txtHeaderText"; y: 8 }
            Entry { objectName: "NameText"; y: 72; placeholderName: "NameLabel" }
            Entry { objectName: "EmailText"; y: 140; placeholderName: "EmailLabel" }
            Entry { objectName: "PasswordText"; y: 208; placeholderName: "PasswordLabel"; password: true }
            CheckBox { objectName: "RememberCheck"; x: -8; y: 280; labelName: "txtTextZ" }
            Submit { objectName: "EnterBTN" }
        }
        Clip {
            objectName: "Reset"
            x: 392

            Heading { objectName: "txtTitleText"; y: 8 }
            Label { objectName: "txtInstructionsText"; y: 68; width: 480; height: 100; wrap: true; fit: true; color: Theme.muted; align: Text.AlignHCenter }
            Entry { objectName: "EmailText"; y: 196; placeholderName: "EmailLabel" }
            Submit { objectName: "SendBTN" }
        }
    }
}
