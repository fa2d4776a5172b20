Sheet {
    Tile { objectName: "btnInvite"; x: 150; y: 180; width: 520; height: 480; labelHeight: 110; textSize: 36; emblem: "Invite"; tone: "#1a708f" }
    Tile { objectName: "btnDelete"; x: 696; y: 180; width: 520; height: 480; labelHeight: 110; textSize: 36; emblem: "DeletePlayer"; tone: "#9e2833" }
}
