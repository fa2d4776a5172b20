#pragma once

#include "server/betafriend/Bets.h"
#include "server/wagers/Book.h"

// The course of a bet, from its offer to its end: the stakes that move, and who is told what.

namespace server::betafriend {

/// How long after a personal bet has become active a house user judges it.
inline constexpr Seconds houseJudgingDelay = 3min;

/// Stores the bet, takes the bettor's stake and invites the others.
void offerBet(Context& context, Bet& bet);

/// Whether invitations can still be answered: until the result, or the start of the game.
bool takesAnswers(Context& context, const Bet& bet);
/// Refuses anybody but an invitee who has not answered yet.
void answerInvitation(Context& context, Bet& bet, Id user, bool accepts);

Wager placeSideBet(Context& context, const Bet& bet, const User& user, Camp camp, Money amount);

/// Settles every stake on an active bet.
void decide(Context& context, Bet& bet, Camp winner);
/// Returns every stake. `reason` ends the sentence that the participants read.
void cancel(Context& context, Bet& bet, const QString& reason);

} // namespace server::betafriend
