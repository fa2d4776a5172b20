import Kavomark

Clip {
    property alias school: lines.school

    PlaceBets { id: lines }
    RiskScreen { objectName: "ParlayRiskScreen"; another: true }
    ConfirmBets {}
}
