import QtQuick

Sheet {
    Table {
        list.step: 87

        Head { objectName: "IdLabel"; width: 140 }
        Head { objectName: "DateLabel"; width: 230 }
        Head { objectName: "DescriptionLabel"; width: 340 }
        Head { objectName: "AmountLabel"; width: 160; align: Text.AlignRight }
        Head { objectName: "BalanceLabel"; width: 160; align: Text.AlignRight }
        Head { objectName: "DetailsLabel"; width: 196; align: Text.AlignRight }
    }
}
