import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    titleName: "TitleText"

    Panel {
        x: 175
        y: contentTop
        width: 1016
        height: 524

        Field { objectName: "TitleTxt"; placeholderName: "PlaceHolderTitle"; x: 32; y: 32; width: 952; height: 60; size: Theme.large; bold: true; maxChars: 60 }
        Clip {
            objectName: "Description"
            x: 32
            y: 112

            TextArea { objectName: "DescriptionTxt"; placeholderName: "PlaceHolderDescription"; width: 952; height: 154; maxChars: 200 }
        }
        OddsPicker { x: 32; y: 290 }
        OddsPicker { x: 516; y: 290; side: 1 }
        WagerAmount { placeholderName: "PlaceHolderAmount"; x: 32; y: 432; width: 468; height: 60 }
        Privacy { x: 585; y: 436 }
    }
    Button { objectName: "StartBetBtn"; x: 533; y: 684; width: 300; height: 60; kind: "primary"; textSize: Theme.large }
}
