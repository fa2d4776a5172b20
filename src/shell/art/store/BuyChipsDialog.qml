import Kavomark.Widgets

StoreDialog {
    objectName: "BuyChipsDialog"
    panelWidth: 776
    panelHeight: list.visible ? 500 : 396

    PurseChoice { objectName: "Kinds" }
    List { id: list; objectName: "DataContainer"; width: 744; height: 384; spacing: 8; visible: false }
}
