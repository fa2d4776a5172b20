/*
 * Labels the three purse buttons and turns a click on one into a call of onChoice with its
 * StoreKind, leaving the consequences to the caller.
 */
#include "shell/store/PurseChoiceDialog.h"

#include "Utils/Buttons.h"

PurseChoiceDialog::PurseChoiceDialog(const QString& art, QObject* owner,
                                     const std::function<void(StoreKind)>& onChoice)
    : UserDialog(art, owner)
{
    showTexts({{"GameChipsBtn", "app-buy-game-chips", "Game Chips"},
               {"TournamentChipsBtn", "app-buy-tournament-chips", "Tournament Chips"},
               {"PitbossChipsBtn", "app-buy-pitboss-chips", "Pitboss Tokens"}});
    // Each handler keeps its own copy of onChoice, because the constructor's reference may be gone
    // by the time of the click.
    onButton(child("GameChipsBtn"), this, [onChoice] { onChoice(StoreKind::GameChips); });
    onButton(child("TournamentChipsBtn"), this, [onChoice] { onChoice(StoreKind::TournamentChips); });
    onButton(child("PitbossChipsBtn"), this, [onChoice] { onChoice(StoreKind::Tokens); });
}
