import Kavomark

GameAgentListSummaryLine {
    color: Theme.raised
    first { objectName: "TeamText"; bold: true; color: Theme.gold }
    second.objectName: "AmountLabel"
}
