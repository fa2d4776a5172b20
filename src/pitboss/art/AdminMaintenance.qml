import QtQuick
import Kavomark

Sheet {
    component Middle: Head { width: 130; align: Text.AlignHCenter }

    Table {
        objectName: "APage"
        height: 540

        Head { objectName: "PlayerLabel"; width: 330 }
        Middle { objectName: "LoadLabel"; width: 348 }
        Middle { objectName: "GameLabel"; width: 180 }
        Middle { objectName: "WeekLabel"; width: 180 }
    }
    Table {
        objectName: "BPage"
        height: 540
        visible: false

        Head { objectName: "PlayerLabel"; width: 300 }
        Middle { objectName: "SportsLabel" }
        Middle { objectName: "CasinoLabel" }
        Middle { objectName: "HorsesLabel" }
        Middle { objectName: "ParlaysLabel" }
        Middle { objectName: "TeasersLabel" }
        Middle { objectName: "FuturesLabel" }
        Middle { objectName: "HSLabel" }
    }
    Button { objectName: "ContinueBTN"; x: 1142; y: 692; kind: "primary" }
}
