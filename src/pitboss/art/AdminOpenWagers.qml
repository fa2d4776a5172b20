import Kavomark.Widgets

Sheet {
    tools: [
        ToolLabel { objectName: "WagerLabel" },
        Select { objectName: "SelectType"; width: 280 }
    ]

    WagersTable {}
}
