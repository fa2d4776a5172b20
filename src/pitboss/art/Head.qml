import Kavomark.Widgets

Caption { height: 52; wrap: text.includes(" ") }
