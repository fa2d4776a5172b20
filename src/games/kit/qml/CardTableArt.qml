import QtQuick
import Kavomark
import Kavomark.Kit

// What kit::CardTable works with. A game adds its felt and its three bet places; its other children lie
// above the cards and chips.
Clip {
    property alias felt: felt.source
    property alias places: places.data

    width: 1920
    height: 1080

    Picture { id: felt; width: 1920; height: 1080 }
    // The shoe and the house's chips, below the app's header.
    Picture { objectName: "shoe"; x: 1470; y: 95; source: "kit/table/Shoe" }
    Picture { objectName: "rack"; x: 696; y: 92; source: "kit/table/Rack" }
    Clip { objectName: "coinPlaceArea"; x: 220; y: 380; width: 1480; height: 480 }
    Item { id: places }
    Clip { objectName: "cards" }
    Clip {
        objectName: "cardsTop"

        Picture { x: 1490; y: 150; source: "kit/table/ShoeLid" }
        Picture { x: 90; y: 210; source: "kit/table/Discards" }
    }
    Clip { objectName: "stacks" }
    Clip { objectName: "tags" }

    Plate { x: 20; y: 884; width: 586; height: 120; radius: 60; color: "#0d1222"; borderColor: "#8a7034"; borderWidth: 2.5 }
    RoundButton { objectName: "leftArrow"; x: 36; y: 914; icon: "left" }
    RoundButton { objectName: "rightArrow"; x: 534; y: 914; icon: "right" }
    Clip {
        objectName: "chipSelector"
        x: 94; y: 888; width: 438; height: 112
        clip: true

        Clip {
            objectName: "cnt"

            Repeater {
                model: [1, 5, 10, 50, 100, 500]

                Picture {
                    objectName: "chipSelector" + modelData
                    x: 19 + 146 * index; y: 2; width: 108; height: 108
                    source: "kit/chips/Top" + modelData
                }
            }
        }
    }

    TableButton { objectName: "clearBetsBtn"; x: 626; y: 908; width: 230; text: "CLEAR BETS" }
    TableButton { objectName: "dealBtn"; x: 1660; y: 908; width: 236; text: "DEAL"; primary: true }
    TableButton { objectName: "newBetBtn"; x: 1408; y: 908; width: 236; text: "NEW BET" }
    TableButton { objectName: "rebetBtn"; x: 1660; y: 908; width: 236; text: "REBET"; primary: true }

    MoneyBar {
        RoundButton { objectName: "soundsOnBtn"; x: 1840; y: 5; icon: "sound" }
        RoundButton { objectName: "soundsOffBtn"; x: 1840; y: 5; icon: "mute" }
    }
}
