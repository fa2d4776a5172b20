import Kavomark.Widgets

Slider {}
