import Kavomark.Widgets

Avatar {}
