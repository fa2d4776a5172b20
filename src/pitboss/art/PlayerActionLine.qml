TableRow {
    component Kind: Money { width: 132 }

    height: 96

    Person { width: 268 }
    Kind { objectName: "TextStraight" }
    Kind { objectName: "TextParlay" }
    Kind { objectName: "TextTeaser" }
    Kind { objectName: "TextReverse" }
    Kind { objectName: "TextHorses" }
    Kind { objectName: "TextCasino" }
    Money { objectName: "TextTotal"; width: 150; sum: true }
}
