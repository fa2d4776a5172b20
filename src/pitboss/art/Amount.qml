import QtQuick
import Kavomark
import Kavomark.Widgets

Cell { size: Theme.large; bold: true; align: Text.AlignRight }
