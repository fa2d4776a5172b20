/*
 * Draws the casino's tiles and its leave warning, and turns clicks into signals without deciding
 * what follows. The owner answers gameChosen() and leaveConfirmed(), and in return tells the lobby
 * when to cover the tiles or show the warning. The level on view is kept nowhere but in the label
 * of the "Tiles" clip.
 */
#include "casino/Lobby.h"

#include "Utils/Buttons.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"

namespace casino {

namespace {

struct TileLabel {
    const char* tile;
    const char* key;
    const char* fallback;
};

constexpr TileLabel TILE_LABELS[] = {
    {"Game0Btn", "app-casino-holdem", "Hold em"},       {"Game1Btn", "app-casino-blackjack", "Black Jack"},
    {"Game2Btn", "app-casino-roulette", "Roulette"},    {"Game3Btn", "app-casino-videopoker", "Video Poker"},
    {"Game4Btn", "app-casino-paigov", "Pai Gov Poker"}, {"Game5Btn", "app-casino-craps", "Craps"},
    {"Game6Btn", "app-casino-baccarat", "Baccarat"},    {"GameSlotsBtn", "app-casino-slots", "Slots"},
};
// Counts Game0Btn to Game8Btn. The last two have no entry in TILE_LABELS, so fillPhrases() leaves
// their texts alone.
constexpr int GAME_TILES = 9;

} // namespace

Lobby::Lobby(Clip& parent, QObject* owner, const QStringList& gameUrls)
    : View("casino/CasinoContainer", parent, owner)
{
    // These two only hide the warning, so the play goes on and the owner hears nothing.
    for (const char* button : {"WarningDialog.CloseBTN", "WarningDialog.CancelBTN"})
        onButton(child(button), this, [this] { setWarningShown(false); });
    onButton(child("WarningDialog.ContinueBTN"), this, [this] {
        // The warning is gone before the owner acts on the signal.
        setWarningShown(false);
        emit leaveConfirmed();
    });

    for (int index = 0; index < GAME_TILES; ++index) {
        Clip& tile = child(QString("Game%1Btn").arg(index));
        // value() gives an empty string past the end of a short list, so a tile without an entry
        // is disabled like one with an empty path.
        setButtonEnabled(tile, !gameUrls.value(index).isEmpty());
        tile.onClick(this, [this, index] { emit gameChosen(index); });
    }
    onButton(child("GameSlotsBtn"), this, [this] { showSlots(true); });
}

void Lobby::fillPhrases()
{
    txtU(text("Tiles.TitleText"), "app-main-casino", "Casino");
    for (const TileLabel& label : TILE_LABELS)
        txtU(child(label.tile).text("txtText"), label.key, label.fallback);
    txt(text("WarningDialog.txtMessage"), "app-casino-message-leave",
        "By leaving this game in the middle of your casino play, you will forfeit the money you placed to "
        "make "
        "the current wager and any possible winnings that may come from it.");
    txt(text("WarningDialog.txtTitle"), "app-label-warning", "Warning");
    txtU(text("WarningDialog.CancelBTN.txtText"), "app-button-cancel", "Cancel");
    txtU(text("WarningDialog.ContinueBTN.txtText"), "app-button-continue", "Continue");
}

bool Lobby::showsSlots() const
{
    // The label must be spelled as in showSlots(), since this is how Back learns which level to
    // leave.
    return child("Tiles").label() == "slots";
}

void Lobby::showSlots(bool shown)
{
    child("Tiles").gotoAndStop(shown ? "slots" : "main");
}

Clip& Lobby::gameHolder() const
{
    return child("GameHolder");
}

void Lobby::setCovered(bool covered)
{
    // Only the tiles are hidden; the game holder and the warning are separate clips and can still
    // be seen.
    child("Tiles").setVisible(!covered);
}

void Lobby::setWarningShown(bool shown)
{
    child("WarningDialog").setVisible(shown);
}

} // namespace casino
