/*
 * Credits rewards to users: a daily bonus granted while a user's details are put together, and
 * fixed rewards claimed by their source. Both are posted to the ledger as Reward entries. The
 * bonus keeps one row per user with the day and the streak, and from it works out both whether a
 * bonus is due and how large it is.
 */
#include "server/core/Calendar.h"
#include "server/core/Ledger.h"
#include "server/core/Registry.h"
#include "server/store/Store.h"

namespace server {
namespace {

constexpr const char* tables = R"(
    -- The last bonus of each user. `day` is a Julian day in Eastern time.
    CREATE TABLE daily_bonuses (
        user_id INTEGER PRIMARY KEY REFERENCES users,
        day     INTEGER NOT NULL,
        streak  INTEGER NOT NULL
    );
)";

constexpr Money firstDayBonus = Money::whole(1'000);
constexpr qint64 longestStreak = 7;

// `amount` is what gets credited and `text` is what the user reads, so the two must be changed
// together.
struct Reward {
    const char* source; ///< "video", or a touchpoint of the offer wall.
    Purse purse;
    qint64 amount;
    const char* task;
    const char* text;
};

constexpr std::array<Reward, 4> rewards{{
    {"video", Purse::Chips, 500, "Watch to the end to earn", "500 chips"},
    {"game_chips", Purse::Chips, 2'500, "Answer a survey about stadium snacks", "2,500 game chips"},
    {"tournament_chips", Purse::Tournament, 1'000, "Reach level 3 in a puzzle game",
     "1,000 tournament chips"},
    {"tokens_chips", Purse::Tokens, 25, "Try a newsletter about darts", "25 tokens"},
}};

void grantDailyBonus(Call& call, QJsonObject& reply)
{
    const Id user = call.user().id;
    // A Julian day makes yesterday `today - 1` even across the end of a month or year.
    const qint64 today = toEastern(call.now).date().toJulianDay();
    const auto last = call.db.one("SELECT * FROM daily_bonuses WHERE user_id = ?", {user});
    // `>=` rather than `==` also grants nothing if the clock has gone back behind the stored day.
    if (!call.options.dailyBonus || (last && last->integer("day") >= today))
        return;

    const bool returned = last && last->integer("day") == today - 1;
    // After a streak of 3 yesterday this gives 4, so 4,000 chips. A streak of 7 stays at 7, and a
    // missed day starts again at 1.
    const qint64 streak = returned ? std::min(last->integer("streak") + 1, longestStreak) : 1;
    const Money amount = firstDayBonus * streak;
    // The user is the primary key, so this overwrites the old row or creates the first one.
    call.db.run("REPLACE INTO daily_bonuses VALUES (?, ?, ?)", {user, today, streak});
    postEntry(call, {{user}, amount, EntryKind::Reward});
    const QJsonObject collected{{"index", streak}, {"amount", amount.chips()}};
    reply["bonuses"] = QJsonObject{{"daily_bonus", QJsonObject{{"collected", collected}}}};
}

QJsonObject listRewards(Call&)
{
    QJsonObject bySource;
    for (const Reward& reward : rewards)
        bySource.insert(reward.source, QJsonObject{{"task", reward.task}, {"text", reward.text}});
    return {{"rewards", bySource}};
}

// A network knows its users by their ids alone. As with the simulated store, anyone on this machine may ask.
QJsonObject claim(Call& call)
{
    const User user = getUser(call, call.form.id("user"));
    const QString source = call.form.text("source");
    const auto* reward =
        std::ranges::find_if(rewards, [&](const Reward& each) { return source == each.source; });
    // This must come before `reward` is dereferenced, because an unknown source leaves it at the
    // end of the table. House accounts get the same refusal.
    require(reward != rewards.end() && !user.house, "There is no such reward", Code::NotFound);
    postEntry(call, {{user.id, reward->purse}, Money::whole(reward->amount), EntryKind::Reward});
    return {{"amount", reward->amount}};
}

} // namespace

void addRewards(Registry& registry)
{
    registry.schema("rewards", {tables});
    registry.userDetails(grantDailyBonus);
    registry.userDetails([](Call&, QJsonObject& reply) {
        reply["settings"] = QJsonObject{{"autoStartAds", true}};
    });
    registry.get("/sim/rewards", listRewards, Access::Anyone);
    registry.post("/sim/rewards/claim", claim, Access::Anyone);
}

} // namespace server
