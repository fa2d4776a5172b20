TableRow {
    height: 89

    Person { width: 640 }
    Amount { objectName: "txtGameLimit"; width: 290 }
    Amount { objectName: "txtWeekLimit"; width: 290 }
}
