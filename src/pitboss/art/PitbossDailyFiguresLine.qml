TableRow {
    height: 101

    Person { width: 232 }
    DayAmounts {}
}
