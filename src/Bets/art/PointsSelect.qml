import Kavomark.Widgets

Select {
    maxItems: 8
    bold: true
}
