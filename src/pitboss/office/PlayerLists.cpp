/*
 * Two screens that list players from the shared roster: one shows limits, the other lets the owner
 * delete. Both load the roster on opening and build their rows from the filtered copy that
 * players() returns.
 */
#include "pitboss/office/PlayerLists.h"

#include "Utils/Amounts.h"

namespace pitboss {

PlayerList::PlayerList(Clip& holder, BackOffice& office)
    : OfficeScreen(holder, office)
{
    label({{"TitleText", "app-pitboss-player-list", "Player List", Wording::Upper},
           {"PlayerLabel", "app-pitboss-player", "Player", Wording::Upper},
           {"GameLabel", "app-pitboss-game-limit", "Game Limit", Wording::Upper},
           {"WeekLabel", "app-pitboss-week-limit", "Week Limit", Wording::Upper}});
}

void PlayerList::open()
{
    roster().loadPitbossPlayers([this] { renderPitbossPlayerList(); });
}

void PlayerList::renderPitbossPlayerList()
{
    showRows(roster().players(&Player::isMember), "pitboss/PlayerListLine",
             [](Clip& row, const Player& player) {
                 showPerson(row, player.name, player.photo);
                 showText(row, "txtGameLimit", formatNumbers(player.gameLimit));
                 showText(row, "txtWeekLimit", formatNumbers(player.weekLimit));
             });
}

DeletePlayers::DeletePlayers(Clip& holder, BackOffice& office)
    : OfficeScreen(holder, office)
{
    label({{"TitleText", "app-pitboss-delete-players", "DELETE PLAYERS", Wording::Upper},
           {"PlayerLabel", "app-pitboss-player-id", "Player Id", Wording::Upper},
           {"WeekLabel", "app-pitboss-week-total", "Week Total", Wording::Upper},
           {"DeleteLabel", "app-pitboss-delete", "Delete", Wording::Upper}});
}

void DeletePlayers::open()
{
    // The second argument asks the server to work out the week's totals, which the rows here show;
    // PlayerList does without them.
    roster().loadPitbossPlayers([this] { renderDeletePlayersList(); }, true);
}

void DeletePlayers::renderDeletePlayersList()
{
    showRows(roster().players(&Player::isListed), "pitboss/DeletePlayerLine",
             [this](Clip& row, const Player& player) {
                 showPerson(row, player.name, player.photo);
                 showText(row, "txtWeekTotal", formatNumbers(player.weekTotal));
                 txtU(row.text("DeleteBTN.txtText"), "app-button-delete", "Delete");
                 // The button keeps the player's id and not his row number, since the numbers
                 // shift when someone above him leaves the list.
                 onButton(row.child("DeleteBTN"), this,
                          [this, id = player.id] { onDeleteSelectedPlayer(id); });
             });
}

// Nothing is removed until the question is accepted.
void DeletePlayers::onDeleteSelectedPlayer(const QString& id)
{
    const QString question =
        t("app-pitboss-delete-confirm", "Are you sure you want to delete player from your Casino?");
    new Confirmation("DeletePlayerConfirmation", question, clip(), this, [this, id] {
        // remove() has to come before the redraw: it marks the player as leaving, so players()
        // already omits him and his row goes without waiting for the server. The callback redraws
        // only if the deletion fails, when he is listed again.
        roster().remove(id, [this] { renderDeletePlayersList(); });
        renderDeletePlayersList();
    });
}

} // namespace pitboss
