import Kavomark.Widgets

Select {
    maxItems: 8
}
