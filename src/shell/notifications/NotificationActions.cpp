/*
 * Turns a pressed button into its effect and into a decision about the notification.
 * DoNotificationAction calls act, which picks a handler by category and code; the handler
 * navigates, calls the server or shares, and returns an Outcome. Its `del` flag then removes the
 * notification on the server and from the local records, and its `hide` flag becomes the return
 * value.
 */
#include "shell/notifications/NotificationActions.h"

#include "shell/AccountPanels.h"
#include "shell/Call.h"
#include "shell/ShellServices.h"
#include "shell/ZiruMain.h"
#include "shell/sections/Navigation.h"

namespace {

using enum NotificationButton;
using enum KNotification::Code;

struct Outcome {
    bool hide;
    bool del;
};
constexpr Outcome DISMISSED{.hide = false, .del = true};
constexpr Outcome FOLLOWED{.hide = true, .del = true};
// For a request whose form has only been opened: the list closes, but the notification must stay
// until the user has really answered.
constexpr Outcome STILL_TO_ANSWER{.hide = true, .del = false};
// For sharing: the row stays in the open list, so its other buttons can still be used.
constexpr Outcome UNTOUCHED{.hide = false, .del = false};

Navigation& navigation()
{
    return getMain().navigation();
}

// The parameters of the method and the arguments of the call are deduced as separate packs, so the
// two need not match exactly, as with a `const QString&` parameter and a QString. A null section
// skips the call, and the result is still FOLLOWED.
template <typename Section, typename... Params, typename... Args>
Outcome steer(Section* section, void (Section::*entry)(Params...), const Args&... args)
{
    if (section)
        (section->*entry)(args...);
    return FOLLOWED;
}

Outcome answer(const RemoteAction& action, const KNotification& notification)
{
    // The reply is not awaited: the notification is dismissed as soon as the answer is on its way.
    Call(&getMain(), action, {{"id", notification.eventId}}).send();
    return DISMISSED;
}

Outcome onPitboss(const KNotification& notification, NotificationButton button)
{
    if (button == Accept || button == Decline)
        return answer(button == Accept ? CasinoRemoteService::PITBOSS_ACCEPT
                                       : CasinoRemoteService::PITBOSS_DECLINE,
                      notification);
    // Accept and Decline have returned above. Of the other buttons only OK and Yes lead somewhere;
    // No, for example, just deletes the notification.
    if (button != OK && button != Yes)
        return DISMISSED;

    switch (notification.betCode) {
    case PITBOSS_ACCEPTED:
        return steer(navigation().openPitboss(), &PitbossSection::takeMeToAdminMaintenance);
    case PITBOSS_FIGURES:
        return steer(navigation().openPitboss(), &PitbossSection::takeMeIntoFigures, notification.eventId);
    case PITBOSS_WAGER_DELETED:
        return steer(navigation().openPitboss(), &PitbossSection::takeMeIntoOpenWagers, notification.eventId);
    case PITBOSS_ADMIN_NO_TOKENS:
    case PITBOSS_ADMIN_LOW_TOKENS: getMain().services().store.startBuyTokens(); return FOLLOWED;
    default: return DISMISSED;
    }
}

Outcome onBetAFriend(const KNotification& notification, NotificationButton button)
{
    using Role = BetAFriendSection::Role;
    static const QMap<qint64, Role> requests{{BET_A_FRIEND_BET_REQUEST, Role::Opponent},
                                             {BET_A_FRIEND_TEAM_REQUEST, Role::Team},
                                             {BET_A_FRIEND_REF_REQUEST, Role::Ref}};
    // For a request, Cancel declines it on the server, and any other button opens the form in the
    // role that belongs to the code.
    if (requests.contains(notification.betCode)) {
        if (button == Cancel)
            return answer(CasinoRemoteService::BET_DECLINE, notification);
        // The FOLLOWED that steer returns is dropped on purpose, as it would delete a request that
        // is still open.
        steer(navigation().openBetAFriend(), &BetAFriendSection::InitFriendAccept, notification.eventId,
              requests[notification.betCode]);
        return STILL_TO_ANSWER;
    }
    if (button == OK && notification.betCode == BET_A_FRIEND_SCORE)
        return steer(navigation().openBetAFriend(), &BetAFriendSection::takeMeToRefScreen);
    return DISMISSED;
}

void share(const KNotification& notification)
{
    if (notification.betType == KNotification::HORSES) {
        getMain().doShareHorses(notification.eventId);
        return;
    }
    static constexpr std::array results{"wager_win", "wager_lose", "wager_pushed"};
    const bool multiple =
        notification.isBetween(KNotification::SPORTS, SPORTS_PARLAY_WIN, SPORTS_TEASER_PUSHED);
    // Relies on the codes running in threes from 1, in the order win, lose, pushed: code 1 gives
    // index 0, code 5 gives 4 % 3 = 1, "wager_lose", and code 6 gives 2, "wager_pushed". A code
    // below 1 would make the index negative, and at() would throw.
    getMain().doShareWager(notification.eventId, results.at((notification.betCode - 1) % 3),
                           multiple ? "multiple" : "wager");
}

Outcome onGradedWager(const KNotification& notification, NotificationButton button)
{
    if (button == Share) {
        share(notification);
        return UNTOUCHED;
    }
    if (button != OK)
        return DISMISSED;
    // A wager graded in somebody's room comes from him, and its event is the room.
    if (!notification.senderId.isEmpty() && notification.senderId != getMain().getUser().id)
        return steer(navigation().openPitboss(), &PitbossSection::takeMeIntoFigures, notification.eventId);
    // Reached for the user's own wager, which has no sender or names himself.
    getMain().setup().panels->loadAccountHistory();
    return FOLLOWED;
}

Outcome act(const KNotification& notification, NotificationButton button)
{
    if (notification.betType == KNotification::PITBOSS)
        return onPitboss(notification, button);
    if (notification.betType == KNotification::BET_A_FRIEND)
        return onBetAFriend(notification, button);
    if (notification.isBetween(KNotification::SPORTS, SPORTS_WAGER_WIN, SPORTS_FUTURES_PUSHED) ||
        notification.isBetween(KNotification::HORSES, HORSES_WAGER_WIN, HORSES_WAGER_PUSHED))
        return onGradedWager(notification, button);
    if (button == OK &&
        notification.is(KNotification::FANTASY, {FANTASY_CONTEST_OVER, FANTASY_CONTEST_CANCELLED}))
        return steer(navigation().openFantasy(), &FantasySection::takeMeIntoResults);
    // What no branch above has claimed, unknown categories included: Share leaves the row alone,
    // any other button deletes it.
    return button == Share ? UNTOUCHED : DISMISSED;
}

} // namespace

bool DoNotificationAction(const KNotification& notification, NotificationButton button)
{
    const Outcome outcome = act(notification, button);
    if (outcome.del) {
        // Keep remNotification last: it emits NotificationsRetrieved, on which an open list draws
        // its rows anew, and nothing reads `notification` after it.
        getMain().getNotifications().deleteNotification(notification);
        getMain().getNotifications().remNotification(notification);
    }
    return outcome.hide;
}
