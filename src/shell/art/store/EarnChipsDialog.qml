import Kavomark.Widgets

Dialog {
    objectName: "EarnChipsDialog"
    titleName: "txtTitleText"
    panelWidth: 776
    panelHeight: 396

    PurseChoice {}
}
