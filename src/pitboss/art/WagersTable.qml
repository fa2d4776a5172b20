import QtQuick

Table {
    list.step: 98

    Head { objectName: "IdLabel"; width: 220 }
    Head { objectName: "AcceptedLabel"; width: 140 }
    Head { objectName: "TypeLabel"; width: 130 }
    Head { objectName: "DescriptionLabel"; width: 420 }
    Head { objectName: "RiskLabel"; width: 142; align: Text.AlignRight }
    Head { objectName: "ToWinLabel"; width: 142; align: Text.AlignRight }
}
