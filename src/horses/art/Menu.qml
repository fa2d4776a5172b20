import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    id: page

    Column {
        x: Theme.margin
        y: page.contentTop
        spacing: 14

        OriginRow { row: 1; origin: "us" }
        OriginRow { row: 2; origin: "uk" }
        OriginRow { row: 3; origin: "jp" }
    }
}
