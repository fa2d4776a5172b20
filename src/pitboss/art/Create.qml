import Kavomark

Clip {
    width: Theme.stageWidth
    height: Theme.stageHeight

    Picture { x: 90; y: 170; width: 504; height: 420; source: "pitboss/emblems/Create" }
    CreateForm { x: 620; y: 230 }
}
