import QtQuick
import Kavomark

Cell { size: Theme.large; bold: true; align: Text.AlignRight }
