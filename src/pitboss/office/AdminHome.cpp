/*
 * Builds the owner's hub and the small screen that leads to inviting or deleting players. One
 * table drives the hub: each row gives a tile its label and either the office screen that it opens
 * or null, which leaves it without a handler and greyed. The taps go through BackOffice::open, so
 * the screen names must be ones that the office has added.
 */
#include "pitboss/office/AdminHome.h"

namespace pitboss {

namespace {

struct Tile {
    const char* name;
    const char* key;
    const char* fallback;
    /// Null for a tile that is greyed.
    const char* screen;
};

// A new tile needs a clip of this name in the art. "btnDaily" opens "AdminDailyFigures", while
// "btnHandle" has a null screen, so the constructor skips it and greyInertTiles() disables it.
constexpr Tile TILES[] = {
    {"btnDaily", "app-pitboss-daily-figures", "Daily Figures", "AdminDailyFigures"},
    {"btnOpenWagers", "app-pitboss-open-wagers", "Open Wagers", "AdminOpenWagers"},
    {"btnLineEntry", "app-pitboss-line-entry", "Line Entry", "AdminLineEntry"},
    {"btnPlayerList", "app-pitboss-player-list", "Player List", "AdminPlayers"},
    {"btnAgentPosition", "app-pitboss-agent-position", "Agent Position", "AdminAgentPosition"},
    {"btnActionByPlayer", "app-pitboss-action-by-player", "Action By Player", "AdminActionByPlayer"},
    {"btnInvitePlayers", "app-pitboss-invite-delete-players", "INVITE/DELETE PLAYERS", "AdminInviteDelete"},
    {"btnHandle", "app-pitboss-handle", "Handle", nullptr},
    {"btnPlayerMaintenance", "app-pitboss-player-maintenance", "Player Maintenance", "AdminMaintenance"},
    {"btnTokenInventory", "app-pitboss-token-inventory", "Token Inventory", "AdminTokenInventory"},
    {"btnDeleteWagers", "app-pitboss-delete-wagers", "Delete Wagers", "AdminDeleteWagers"},
    {"btnBetTicker", "app-pitboss-bet-ticker", "Bet Ticker", nullptr},
};

} // namespace

AdminHome::AdminHome(Clip& holder, BackOffice& office)
    : OfficeScreen(holder, office)
{
    label(wordings());
    for (const Tile& tile : TILES) {
        // Capturing the tile by reference is fine because TILES has static storage and outlives
        // the buttons.
        if (tile.screen)
            onButton(child(tile.name), this, [&office, &tile] { office.open(tile.screen); });
    }
    greyInertTiles(clip());
}

Wordings AdminHome::wordings()
{
    Wordings wordings;
    for (const Tile& tile : TILES)
        wordings.push_back({tile.name, tile.key, tile.fallback, Wording::Upper});
    return wordings;
}

// Static and given the clip, so that it can work on tiles outside an AdminHome; the clip must hold
// the inert tiles under the same names.
void AdminHome::greyInertTiles(const Clip& tiles)
{
    for (const Tile& tile : TILES) {
        if (!tile.screen)
            disableButton(tiles.child(tile.name));
    }
}

void AdminHome::open()
{
    // The user must have a room of his own here. BackOffice::begin() checks that before it opens
    // this screen.
    showText(clip(), "TitleText", getMain().getUser().pitboss->name);
}

InviteDeleteScreen::InviteDeleteScreen(Clip& holder, BackOffice& office)
    : OfficeScreen(holder, office)
{
    label({{"TitleText", "app-pitboss-invite-delete-players", "INVITE/DELETE PLAYERS", Wording::Upper}});
    // Labelled apart from the title, because wordings() is public and covers just the two buttons.
    label(wordings());
    onButton(child("btnInvite"), this, [&office] { office.open("AdminInvite"); });
    onButton(child("btnDelete"), this, [&office] { office.open("AdminDelete"); });
}

Wordings InviteDeleteScreen::wordings()
{
    return {{"btnInvite", "app-pitboss-invite", "Invite Players", Wording::Upper},
            {"btnDelete", "app-pitboss-delete", "Delete Players", Wording::Upper}};
}

} // namespace pitboss
