TableRow {
    component Kind: Money { width: 140 }

    height: 96

    Person { width: 200 }
    Kind { objectName: "TextStraight" }
    Kind { objectName: "TextParlay" }
    Kind { objectName: "TextTeaser" }
    Kind { objectName: "TextReverse" }
    Kind { objectName: "TextHorses" }
    Kind { objectName: "TextCasino" }
    Money { objectName: "TextTotal"; width: 160; sum: true }
}
