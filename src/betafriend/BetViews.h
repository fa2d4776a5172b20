#pragma once

#include "betafriend/rules/FriendBet.h"

class Clip;

// The parts of a bet, drawn alike wherever it is shown. `parent` is a screen or a row.

namespace betafriend {

/// The name of a side's child: "Photo%1" gives "Photo0" or "Photo1".
QString numbered(const char* pattern, Side side);

/// The title, the description and the two pictures.
void showSubject(const Clip& parent, const FriendBet& bet);
void showTeams(const Clip& parent, const FriendBet& bet);
void showOdds(const Clip& parent, const FriendBet& bet);
void showReferee(const Clip& parent, const QString& refName);
/// The marks of winner and loser, and the time of the decision.
void showOutcome(const Clip& parent, const FriendBet& bet);

/// The captions of a Matchup, and its figures: odds or lines, risks and rewards.
void labelMatchup(const Clip& parent);
void showFigures(const Clip& parent, const FriendBet& bet);

} // namespace betafriend
