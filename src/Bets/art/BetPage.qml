import Kavomark
import Kavomark.Widgets

// A page of a bet screen: a list between two sets of buttons.
Page {
    id: root

    property int listTop: contentTop
    property bool cancel: false
    property bool another: false

    List { objectName: "BetData"; x: Theme.margin; y: root.listTop; width: root.contentWidth; height: 684 - y }
    Actions { copy: 1; cancel: root.cancel; another: root.another }
    Actions { copy: 2; cancel: root.cancel; another: root.another }
}
