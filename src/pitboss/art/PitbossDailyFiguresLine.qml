TableRow {
    height: 101
    spacing: 4

    Person { width: 166; pictureSize: 44 }
    DayAmounts {}
}
