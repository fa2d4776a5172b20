/*
 * Reads a notification from the server's JSON and tells by category and code which buttons it
 * calls for. The button methods rest on is, for single codes, and isBetween, for a run of them;
 * both compare the category first, so a code counts only within its own.
 */
#include "shell/rules/KNotification.h"

#include <algorithm>

KNotification KNotification::fromJson(const Json& entry)
{
    const QString senderId = entry["sender_id"].text();
    // Sender details without an id are ignored; name and photo are then read from an empty Json.
    const Json sender = senderId.isEmpty() ? Json() : entry["sender"];
    return {.id = entry["id"].integer(),
            .betType = entry["bet_type"].text(),
            .betCode = entry["bet_code"].integer(),
            .eventId = entry["event_id"].text(),
            .read = entry["read"].truthy(),
            .senderId = senderId,
            .senderName = sender["name"].text(),
            .senderPhoto = sender["photo"].text(),
            .message = entry["message"].text().replace("\r\n", "\n")};
}

bool KNotification::buttonsAcceptDecline() const
{
    return is(PITBOSS, {PITBOSS_INVITE});
}

bool KNotification::buttonsYesNo() const
{
    return is(PITBOSS,
              {PITBOSS_FIGURES, PITBOSS_WAGER_DELETED, PITBOSS_ADMIN_NO_TOKENS, PITBOSS_ADMIN_LOW_TOKENS});
}

bool KNotification::buttonsOK() const
{
    // A list of exceptions: whatever it does not name gets an OK button, unknown categories and
    // codes included.
    return !is(PITBOSS, {PITBOSS_DECLINED, PITBOSS_DELETED, PITBOSS_PLAYER_SUSPENDED}) &&
           !isBetween(BET_A_FRIEND, BET_A_FRIEND_BET_DECLINED, BET_A_FRIEND_ACTIVE) &&
           !is(BET_A_FRIEND, {BET_A_FRIEND_WIN, BET_A_FRIEND_LOSE}) &&
           !isBetween(BET_A_FRIEND, BET_A_FRIEND_TEAM_ACCEPTED, BET_A_FRIEND_CANCELLED);
}

bool KNotification::is(QLatin1String category, std::initializer_list<Code> codes) const
{
    return betType == category && std::ranges::count(codes, Code(betCode)) > 0;
}

bool KNotification::isBetween(QLatin1String category, Code first, Code last) const
{
    // Both ends belong to the range, so a code added between them is covered too.
    return betType == category && betCode >= first && betCode <= last;
}
