import Kavomark.Widgets

Sheet {
    tools: [
        ToolLabel { objectName: "WagerLabel" },
        Select { objectName: "SelectType"; autoText: true; width: 280 }
    ]

    WagersTable {}
}
