import Kavomark

Clip {
    property int index

    height: 56

    GameAgentListGamesLine {
        y: 10; width: parent.width; height: 46
        color: Theme.raised
        heading: true
        names: ["TicketLabel", "PlayerLabel", "DescriptionLabel", "RiskLabel", "ToWinLabel"]
    }
}
