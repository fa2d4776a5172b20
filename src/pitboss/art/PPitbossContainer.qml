import Kavomark
import "../sports"

Clip {
    objectName: "PPitbossContainer"

    AllSports {
        menuExtras: [
            KindTile { objectName: "CasinoBtn"; slot: 4; emblem: "Boxing"; picture.source: "pitboss/emblems/Casino" },
            KindTile { objectName: "MyAccountButton"; slot: 5; emblem: "Futures"; picture.source: "pitboss/emblems/Account" }
        ]
    }
    Clip { objectName: "CasinoMC" }
}
