// Written by tools/art/casino/roulette.py, which also draws the felt beneath.
import Kavomark

Clip {
    NumberMarker { objectName: "nr00Marker"; x: 590; y: 398; width: 96; height: 162 }
    NumberMarker { objectName: "nr0Marker"; x: 590; y: 560; width: 96; height: 162 }
    NumberMarker { objectName: "nr1Marker"; x: 686; y: 614; width: 93; height: 108 }
    NumberMarker { objectName: "nr2Marker"; x: 686; y: 506; width: 93; height: 108 }
    NumberMarker { objectName: "nr3Marker"; x: 686; y: 398; width: 93; height: 108 }
    NumberMarker { objectName: "nr4Marker"; x: 779; y: 614; width: 93; height: 108 }
    NumberMarker { objectName: "nr5Marker"; x: 779; y: 506; width: 93; height: 108 }
    NumberMarker { objectName: "nr6Marker"; x: 779; y: 398; width: 93; height: 108 }
    NumberMarker { objectName: "nr7Marker"; x: 872; y: 614; width: 93; height: 108 }
    NumberMarker { objectName: "nr8Marker"; x: 872; y: 506; width: 93; height: 108 }
    NumberMarker { objectName: "nr9Marker"; x: 872; y: 398; width: 93; height: 108 }
    NumberMarker { objectName: "nr10Marker"; x: 965; y: 614; width: 93; height: 108 }
    NumberMarker { objectName: "nr11Marker"; x: 965; y: 506; width: 93; height: 108 }
    NumberMarker { objectName: "nr12Marker"; x: 965; y: 398; width: 93; height: 108 }
    NumberMarker { objectName: "nr13Marker"; x: 1058; y: 614; width: 93; height: 108 }
    NumberMarker { objectName: "nr14Marker"; x: 1058; y: 506; width: 93; height: 108 }
    NumberMarker { objectName: "nr15Marker"; x: 1058; y: 398; width: 93; height: 108 }
    NumberMarker { objectName: "nr16Marker"; x: 1151; y: 614; width: 93; height: 108 }
    NumberMarker { objectName: "nr17Marker"; x: 1151; y: 506; width: 93; height: 108 }
    NumberMarker { objectName: "nr18Marker"; x: 1151; y: 398; width: 93; height: 108 }
    NumberMarker { objectName: "nr19Marker"; x: 1244; y: 614; width: 93; height: 108 }
    NumberMarker { objectName: "nr20Marker"; x: 1244; y: 506; width: 93; height: 108 }
    NumberMarker { objectName: "nr21Marker"; x: 1244; y: 398; width: 93; height: 108 }
    NumberMarker { objectName: "nr22Marker"; x: 1337; y: 614; width: 93; height: 108 }
    NumberMarker { objectName: "nr23Marker"; x: 1337; y: 506; width: 93; height: 108 }
    NumberMarker { objectName: "nr24Marker"; x: 1337; y: 398; width: 93; height: 108 }
    NumberMarker { objectName: "nr25Marker"; x: 1430; y: 614; width: 93; height: 108 }
    NumberMarker { objectName: "nr26Marker"; x: 1430; y: 506; width: 93; height: 108 }
    NumberMarker { objectName: "nr27Marker"; x: 1430; y: 398; width: 93; height: 108 }
    NumberMarker { objectName: "nr28Marker"; x: 1523; y: 614; width: 93; height: 108 }
    NumberMarker { objectName: "nr29Marker"; x: 1523; y: 506; width: 93; height: 108 }
    NumberMarker { objectName: "nr30Marker"; x: 1523; y: 398; width: 93; height: 108 }
    NumberMarker { objectName: "nr31Marker"; x: 1616; y: 614; width: 93; height: 108 }
    NumberMarker { objectName: "nr32Marker"; x: 1616; y: 506; width: 93; height: 108 }
    NumberMarker { objectName: "nr33Marker"; x: 1616; y: 398; width: 93; height: 108 }
    NumberMarker { objectName: "nr34Marker"; x: 1709; y: 614; width: 93; height: 108 }
    NumberMarker { objectName: "nr35Marker"; x: 1709; y: 506; width: 93; height: 108 }
    NumberMarker { objectName: "nr36Marker"; x: 1709; y: 398; width: 93; height: 108 }
}
