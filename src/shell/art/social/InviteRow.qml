import Kavomark

// Holds four InviteItems.
Clip {
    property int index

    height: 130
}
