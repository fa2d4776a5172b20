#pragma once

#include "support/app/AppDriver.h"

/// The ways in which a request can go wrong, by name.
const std::vector<std::pair<const char*, Script>>& faults();

/// "The Den" of the user of profile `owner`, with the user of profile `player` in it under the first
/// package, arranged behind the app's back. The user of profile `after` is signed in afterwards.
void arrangeRoom(AppDriver& app, int owner, int player, int after = 0);

/// What must hold whenever the app is at rest, whatever has gone wrong before.
void expectUsable(AppDriver& app);
/// Sends the request to the server again with each field in turn left out or hostile. It may be refused or
/// even carried out, but the server must not stumble.
void expectHostileVariantsHandled(AppDriver& app, const Heard& request);
/// Goes home, reloads the user's details and compares his purses with the server's ledger, and the purse of
/// the room that he is in, or was in when `room` is given, with the room's.
void expectPursesAgree(AppDriver& app, std::optional<PitbossCasinoInfo> room = std::nullopt);
