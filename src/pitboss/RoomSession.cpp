/*
 * Enters a room through the server, keeps the reply as the user's current room and watches the
 * time left in that room's week. A successful entry stores the room's end as an uptime() value and
 * starts a one-second timer, and each tick compares the two. Leaving drops a pending entry, stops
 * the timer and clears the user's casino, without which a tick stops the timer by itself.
 */
#include "pitboss/RoomSession.h"

#include "Utils/Log.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace pitboss {

namespace {

// Before the week's end.
constexpr Millis WARNING = 10min;
constexpr Millis TAKE_OUT = 3min;

void warn(const QString& text)
{
    getMain().showMessageBox(t("app-label-warning", "Warning"), text);
}

} // namespace

void RoomSession::enter(const QString& roomId, const std::function<void()>& onEntered)
{
    Call(this, CasinoRemoteService::PITBOSS_ENTER, {{"room_id", roomId}})
        .loading(t("app-pitboss-loading-room", "Loading Pitboss Room"))
        .latest(m_entering)
        .send([this, roomId, onEntered](const Reply& reply) {
            onRoomEntered(roomId, reply);
            onEntered();
        });
}

void RoomSession::onRoomEntered(const QString& roomId, const Json& reply)
{
    const Json player = reply["player"];
    PitbossCasinoInfo room;
    room.id = roomId;
    room.name = reply["casino"]["name"].text();
    room.readRights(player);
    // Without a countdown the sum is no number, which gives an end that has long passed.
    room.nextWeekTimerValue =
        std::chrono::milliseconds(toInteger(uptime().count() + player["secondsLeft"].number() * 1000));
    Utils::debugError("GAME LIMIT", room.gameLimit, room.weekLimit);

    getMain().getUser().casino = room;
    getMain().setChips(player["chips"].numberOr(0), Purse::Room);
    m_alarmed = false;
    m_timer = every(this, 1s, [this] { onTimerTickFunction(); });
}

void RoomSession::leave()
{
    m_entering.stop();
    m_timer.stop();
    getMain().getUser().casino.reset();
}

void RoomSession::onTimerTickFunction()
{
    const auto& room = getMain().getUser().casino;
    if (!room)
        return m_timer.stop();
    const Millis remaining = room->nextWeekTimerValue - uptime();
    // A room without a countdown ends up here on its ticks, so it neither warns nor takes the
    // player out.
    if (remaining <= 0ms)
        return;

    // The shorter limit is tested first, because 2 minutes left is below both. With 9 minutes left
    // the second branch runs: std::exchange sets m_alarmed while reading its old value, so the
    // ticks that follow stay silent until less than 3 minutes remain.
    if (remaining < TAKE_OUT) {
        m_timer.stop();
        warn(t("app-message-maintenance",
               "Site under maintenance for a short time. Will be back online shortly"));
        getMain().pitbossTakeOutToLoginScreen(false);
    } else if (remaining < WARNING && !std::exchange(m_alarmed, true)) {
        warn(t("app-message-maintenance-shortly", "Site is going for maintenance shortly"));
    }
}

} // namespace pitboss
