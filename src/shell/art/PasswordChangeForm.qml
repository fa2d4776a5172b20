import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    id: root

    objectName: "PasswordChangeForm"
    titleName: "txtHeaderText"
    closeName: "CloseBTN"
    panelWidth: 560
    panelHeight: 116 + form.height

    Column {
        id: form
        spacing: 20

        Clip {
            objectName: "OldPasswordContainer"
            width: root.bodyWidth
            height: Theme.control

            Field { objectName: "OldPasswordText"; width: root.bodyWidth; placeholderName: "OldPasswordLabel"; password: true }
        }
        Field { objectName: "NewPasswordText"; width: root.bodyWidth; placeholderName: "NewPasswordLabel"; password: true }
        Button { objectName: "SaveBTN"; width: root.bodyWidth; kind: "primary" }
    }
}
