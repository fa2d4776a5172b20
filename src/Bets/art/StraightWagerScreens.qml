import Kavomark

Clip {
    property alias school: lines.school

    PlaceBets { id: lines }
    ConfirmBets { another: true }
}
