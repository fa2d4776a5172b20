import Kavomark.Widgets

Sheet {
    tools: [
        Select { objectName: "SelectSport"; autoText: true; width: 260; maxItems: 9 },
        Select { objectName: "SelectDays"; autoText: true; width: 220 }
    ]

    Table { list { y: 8; height: 588; spacing: 0; step: 104 } }
}
