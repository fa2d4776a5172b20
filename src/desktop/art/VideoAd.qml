import QtQuick
import Kavomark
import Kavomark.Widgets

SimulatedChoice {
    id: root

    // From 0 to 1.
    property real progress: 0

    objectName: "VideoAd"
    title: "REWARDED VIDEO"
    explanation: "This video is simulated. On a phone it would come from an ad network."
    cancelText: "Skip"
    panelHeight: 596

    Commercial { y: contentTop; width: bodyWidth; height: 280; progress: root.progress }
    Rectangle { y: contentTop + 280; width: bodyWidth; height: 8; color: Theme.well }
    Rectangle { y: contentTop + 280; width: bodyWidth * root.progress; height: 8; color: Theme.gold }
    Label { objectName: "Task"; y: contentTop + 298; width: 380; height: 36; fit: true }
    Label { objectName: "Reward"; x: 392; y: contentTop + 298; width: 200; height: 36; bold: true; fit: true; color: Theme.gold; align: Text.AlignRight }
}
