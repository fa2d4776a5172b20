import Kavomark
import Kavomark.Widgets

TableRow {
    component Limit: LightField { y: 16; width: 180; height: Theme.control }

    Person { width: 330 }
    Cell { objectName: "txtType"; width: 130; size: Theme.small; fit: false; wrap: true; maxLines: 2; color: Theme.muted }
    Select { objectName: "selectType"; autoText: true; maxItems: 7; y: 16; width: 210 }
    Limit { objectName: "txtGameLimit" }
    Limit { objectName: "txtWeekLimit" }
    Button { objectName: "buttonEdit"; y: 16; width: 196; icon: "edit"; textSize: Theme.small }
}
