// Written by tools/art/casino/roulette.py, which also draws the felt beneath.
import Kavomark

Clip {
    TrackCell { objectName: "mc00"; centre: Qt.point(746, 144); rotation: 0 }
    TrackCell { objectName: "mc27"; centre: Qt.point(799, 144); rotation: 0 }
    TrackCell { objectName: "mc10"; centre: Qt.point(852, 144); rotation: 0 }
    TrackCell { objectName: "mc25"; centre: Qt.point(905, 144); rotation: 0 }
    TrackCell { objectName: "mc29"; centre: Qt.point(958, 144); rotation: 0 }
    TrackCell { objectName: "mc12"; centre: Qt.point(1011, 144); rotation: 0 }
    TrackCell { objectName: "mc8"; centre: Qt.point(1064, 144); rotation: 0 }
    TrackCell { objectName: "mc19"; centre: Qt.point(1117, 144); rotation: 0 }
    TrackCell { objectName: "mc31"; centre: Qt.point(1170, 144); rotation: 0 }
    TrackCell { objectName: "mc18"; centre: Qt.point(1223, 144); rotation: 0 }
    TrackCell { objectName: "mc6"; centre: Qt.point(1276, 144); rotation: 0 }
    TrackCell { objectName: "mc21"; centre: Qt.point(1329, 144); rotation: 0 }
    TrackCell { objectName: "mc33"; centre: Qt.point(1382, 144); rotation: 0 }
    TrackCell { objectName: "mc16"; centre: Qt.point(1433.35, 147.27); rotation: 15 }
    TrackCell { objectName: "mc4"; centre: Qt.point(1476.38, 172.12); rotation: 45 }
    TrackCell { objectName: "mc23"; centre: Qt.point(1501.23, 215.15); rotation: 75 }
    TrackCell { objectName: "mc35"; centre: Qt.point(1501.23, 264.85); rotation: 105 }
    TrackCell { objectName: "mc14"; centre: Qt.point(1476.38, 307.88); rotation: 135 }
    TrackCell { objectName: "mc2"; centre: Qt.point(1433.35, 332.73); rotation: 165 }
    TrackCell { objectName: "mc0"; centre: Qt.point(1382, 336); rotation: 0 }
    TrackCell { objectName: "mc28"; centre: Qt.point(1329, 336); rotation: 0 }
    TrackCell { objectName: "mc9"; centre: Qt.point(1276, 336); rotation: 0 }
    TrackCell { objectName: "mc26"; centre: Qt.point(1223, 336); rotation: 0 }
    TrackCell { objectName: "mc30"; centre: Qt.point(1170, 336); rotation: 0 }
    TrackCell { objectName: "mc11"; centre: Qt.point(1117, 336); rotation: 0 }
    TrackCell { objectName: "mc7"; centre: Qt.point(1064, 336); rotation: 0 }
    TrackCell { objectName: "mc20"; centre: Qt.point(1011, 336); rotation: 0 }
    TrackCell { objectName: "mc32"; centre: Qt.point(958, 336); rotation: 0 }
    TrackCell { objectName: "mc17"; centre: Qt.point(905, 336); rotation: 0 }
    TrackCell { objectName: "mc5"; centre: Qt.point(852, 336); rotation: 0 }
    TrackCell { objectName: "mc22"; centre: Qt.point(799, 336); rotation: 0 }
    TrackCell { objectName: "mc34"; centre: Qt.point(746, 336); rotation: 0 }
    TrackCell { objectName: "mc15"; centre: Qt.point(694.65, 332.73); rotation: 195 }
    TrackCell { objectName: "mc3"; centre: Qt.point(651.62, 307.88); rotation: 225 }
    TrackCell { objectName: "mc24"; centre: Qt.point(626.77, 264.85); rotation: 255 }
    TrackCell { objectName: "mc36"; centre: Qt.point(626.77, 215.15); rotation: 285 }
    TrackCell { objectName: "mc13"; centre: Qt.point(651.62, 172.12); rotation: 315 }
    TrackCell { objectName: "mc1"; centre: Qt.point(694.65, 147.27); rotation: 345 }
}
