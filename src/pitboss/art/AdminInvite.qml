import QtQuick
import Kavomark
import Kavomark.Widgets

Sheet {
    // The screen opens with the caret in the field, and so without its placeholder.
    tools: Field {
        objectName: "txtFilter"
        width: 420
        padding: 48
        placeholderName: "txtFilterDemo"

        Icon { x: 14; y: 14; name: "search"; tint: Theme.muted }
    }

    Panel {
        x: Theme.margin; y: 140; width: 1318; height: 540

        List { objectName: "DataContainer"; x: 12; y: 12; width: 1302; height: 516; spacing: 12 }
    }
    Row {
        x: Theme.margin
        y: 692
        spacing: Theme.gap

        Button { objectName: "ExternalBtn"; width: 280; icon: "users" }
        Button { objectName: "EmailBtn"; width: 300; icon: "mail" }
    }
    Button { objectName: "SubmitBtn"; x: 1142; y: 692; kind: "primary" }
}
