Sheet {
    Table {
        list.step: 50

        Head { objectName: "NameLabel"; width: 560 }
        Head { objectName: "AdminLabel"; width: 490 }
    }
}
