#pragma once

#include "services/remote/RemoteService.h"
#include "sports/lines/rules/ZiruLineBet.h"

namespace sports {

/// One request of an upload. The uploader adds `room_id` while the user is in a room.
struct WagerRequest {
    enum class Charge {
        /// The risk is taken from the whole chips of the purse; its fraction is lost.
        Wager,
        /// The risk is taken once, after the last leg.
        Leg,
    };

    RemoteAction action;
    Params form;
    double risk = 0;
    Charge charge = Charge::Wager;
};

/// Exactly one of `complete`, `cancel` and `failed` ends an upload. Each may be left out.
struct UploadEvents {
    /// After each wager, with the id that the server gave it.
    std::function<void(const QString& id)> accepted;
    std::function<void()> complete;
    /// The purse or the room's limit refused a wager before it was sent. The user has not been told.
    std::function<void()> cancel;
    /// The user has been told. `refused` is false when it was the connection that failed.
    std::function<void(bool refused)> failed;
};

/// Sends the wagers one after another behind "Uploading Bets", and charges those that are accepted to the
/// purse in use now. In the friend-bet mode nothing is checked or charged.
///
/// The upload goes on if `owner` goes, which then hears no more of it, and ends if the user does.
void sendDataToDB(std::vector<WagerRequest> wagers, Owner owner, UploadEvents events);
void sendDataToDB(const BetList& bets, Owner owner, UploadEvents events);

/// Tells the user, who is in a room, that a bet is above its limit.
void showGameLimit();
/// False, after telling the user, when a risk is above the room's limit or their sum above the purse.
bool validateRisks(const std::vector<double>& risks);

} // namespace sports
