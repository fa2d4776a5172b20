import Kavomark

Label { height: parent.height; fit: true }
