import Kavomark

Clip {
    objectName: "SportsContainer"

    AllSports {}
}
