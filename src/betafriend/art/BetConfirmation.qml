import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    titleName: "TitlePersonal"

    Title { objectName: "TitleSports"; x: Theme.margin; y: 76; width: 900; height: Theme.control; fit: true }
    Privacy { x: 1012; y: 76 }
    Subject { y: contentTop; height: 180 }
    Matchup { x: Theme.margin; y: 344; width: contentWidth; height: 310; leader: true; photoSize: 75 }
    Button { objectName: "CancelBtn"; x: 373; y: 684; width: 300; height: 60; textSize: Theme.large }
    Button { objectName: "ConfirmBtn"; x: 693; y: 684; width: 300; height: 60; kind: "primary"; textSize: Theme.large }
    Question {
        objectName: "CancelBetCreate"
        title: "CANCEL BET"
        message: "Are you sure you want to cancel? This will take you back to the main screen and you will lose all data."
    }
    Success {}
}
