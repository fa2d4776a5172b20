import QtQuick
import Kavomark

Clip {
    width: 1045
    height: topics.height

    component Topic: Row {
        property alias name: heading.text
        property alias text: body.text

        spacing: 20
        Title { id: heading; width: 215; size: 22; color: Theme.gold; wrap: true; y: 2 }
        Label { id: body; width: 800; wrap: true; lineHeight: 1.15 }
    }

    Column {
        id: topics
        spacing: 22

        Topic {
            name: "Play chips"
            text: "Everything here is played for chips that have no cash value. Sports, horses, friend bets and the casino use your game chips. Tournaments and fantasy contests use tournament chips, and a private room has chips of its own. Tap the balance at the top to see each purse."
        }
        Topic {
            name: "Prices"
            text: "A minus price is what you risk to win 100: at -150 you risk 150. A plus price is what 100 wins: at +130 you win 130. On a minus price the amount you type is the amount to win; on a plus price it is the amount you risk. Risk and win are whole chips."
        }
        Topic {
            name: "Straight wagers"
            text: "Money line: pick the winner. Spread: your team's score plus its points must beat the other's. Total: pick whether both scores together end over or under the number. A result exactly on the number is a push, and your risk comes back. In soccer the draw is a pick of its own. Overtime counts for the whole game, but not for a half, quarter or period."
        }
        Topic {
            name: "Buying points"
            text: "In football and basketball you can move a spread or a total your way by up to three and a half points. Each half point moves the price by 10."
        }
        Topic {
            name: "Parlays"
            text: "Two or more picks on one ticket, with their prices multiplied. One lost pick loses the ticket. A pushed pick drops out, and the rest are paid at their own prices."
        }
        Topic {
            name: "Teasers"
            text: "A fixed number of football or basketball picks, each moved your way by the teaser's points, at one fixed price. All must win; a pushed pick pushes the ticket."
        }
        Topic {
            name: "Start times"
            text: "A wager must be placed before its game, period or race begins, and cannot be changed once it is accepted. It is graded when its last period ends, and you get a notification."
        }
        Topic {
            name: "Horses"
            text: "Win pays for first, place for the first two, show for the first three. Exacta, trifecta and superfecta name the first two, three or four in order; a quinella names the first two in either order, and a bracket their brackets in order. A box covers every order of your horses, and a key fixes the winner. Each combination costs the stake, and a bet is at least 20 chips. Results show what one chip returned."
        }
        Topic {
            name: "Rar e Rivevi"
            text: "Bet your friends on anything, with referees to name the winner, or on a game line, which the score decides. Each player stakes the risk of his side when he makes or accepts the bet, and wins its reward. Stakes are returned if the bet is declined, is not accepted in time or ends in a tie. Other friends can place side bets on a public bet. To choose friends, sign in with Facebook."
        }
        Topic {
            name: "Fantasy contests"
            text: "Fill every position of a lineup under the salary cap, and change it as you like until the contest starts. The lineups with the most points share the prizes. A contest that does not fill is cancelled and its fees are returned."
        }
        Topic {
            name: "Private rooms"
            text: "A Pitboss invites players to a room, pays tokens for each of them, sets their limits and rights, and may shade the lines. Figures are kept by the week."
        }
        Topic {
            name: "Casino"
            text: "Each table and machine shows its own pay table. Leaving in the middle of a round forfeits the stake."
        }
    }
}
