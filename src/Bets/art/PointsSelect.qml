import Kavomark.Widgets

Select {
    autoText: true
    maxItems: 8
    bold: true
}
