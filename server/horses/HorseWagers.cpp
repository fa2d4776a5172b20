/*
 * Takes bets on horse races and pays them once the result is known. createWager checks the
 * selection against the race, prices it through Tote, and stores the common wager along with a row
 * of its own for pool, amount and combinations. gradeRuns later reads that row back, rebuilds the
 * race from its id and compares the same combinations with the winners. No result is stored
 * beforehand, so the race must come out the same at both times.
 */
#include "server/core/Calendar.h"
#include "server/core/Registry.h"
#include "server/horses/Horses.h"
#include "server/horses/Tote.h"
#include "server/wagers/Book.h"
#include "server/wagers/Funding.h"

#include <set>

namespace server {
namespace {

// The pool is kept as its enum number, so those numbers must not change while rows exist. The
// amount is for one combination, not the whole risk.
constexpr const char* tables = R"(
    CREATE TABLE horse_wagers (
        wager_id     INTEGER PRIMARY KEY REFERENCES wagers,
        pool         INTEGER NOT NULL,
        amount       INTEGER NOT NULL,
        combinations TEXT NOT NULL
    );
)";

constexpr Money leastRisk = Money::whole(20);
/// At the greatest dividend this still fits a purse.
constexpr Money greatestAmount = Money::whole(10'000'000);
constexpr int wonCode = 1;

Pool poolOf(const Call& call, const Race& race)
{
    const std::vector<Pool> pools = race.pools();
    const auto found = std::ranges::find(pools, call.form.text("bet_type"), poolName);
    require(found != pools.end(), "This race does not offer that bet");
    return *found;
}

// Reads "3-5|3-7" as {3, 5} and {3, 7}. It serves both the form and the stored row, so a change to
// the format must still read old rows. Text that is not a number becomes 0 and is left to
// tote.accepts.
std::set<Combination> readCombinations(const QString& text, Pool pool, const Tote& tote)
{
    std::set<Combination> combinations;
    for (const QString& part : text.split('|')) {
        Combination combination;
        for (const QString& value : part.split('-'))
            combination.push_back(value.toInt());
        // Order does not count in a quinella: "5-3" becomes 3-5, and is refused as a repeat if 3-5
        // is already there.
        if (pool == Pool::Quinella)
            std::ranges::sort(combination);
        require(tote.accepts(pool, combination) && combinations.insert(combination).second,
                "This selection does not fit the race");
    }
    return combinations;
}

/// Worded from what is graded, not from the app's own text: a room's owner reads it too.
QString describe(Pool pool, const std::set<Combination>& combinations, Money amount, const Tote& tote)
{
    const Combination& first = *combinations.begin();
    if (first.size() == 1)
        return QString("%1: %2 %3").arg(poolName(pool)).arg(first[0]).arg(tote.runner(first[0]).name);

    QStringList places;
    // Lists the different numbers at each place: 3-5 and 3-7 give "3 / 5, 7 (2 at ...)". The count
    // is needed because the places alone do not tell which combinations are held.
    for (size_t place = 0; place < first.size(); ++place) {
        std::set<int> values;
        for (const Combination& combination : combinations)
            values.insert(combination[place]);
        places += combinationText({values.begin(), values.end()}).replace('-', ", ");
    }
    return QString("%1: %2 (%3 at %4)")
        .arg(poolName(pool), places.join(" / "), QString::number(combinations.size()), amount.text());
}

// The dividend is what one chip returns, stake included: 10 chips at 3.40 return 34. The division
// loses nothing, as createWager accepts whole chips only.
Money returnOn(Money amount, Money dividend)
{
    return dividend * (amount.cents() / 100);
}

QJsonObject createWager(Call& call)
{
    const std::optional<Race> race = findRace(call.form.id("event_id"));
    // A race too far ahead gets the same answer as one that does not exist.
    require(race && race->start <= call.now + 48h, "There is no such race", Code::NotFound);
    require(call.now <= race->start, "This race has already started");

    const Tote tote(*race);
    const Pool pool = poolOf(call, *race);
    const QString selection = call.form.raw("bet_combos");
    const std::set<Combination> combinations = readCombinations(selection, pool, tote);
    require(combinationSize(pool) > 1 || combinations.size() == 1, "This bet is on one horse");

    const Money amount = call.form.stake("amount");
    require(amount.cents() % 100 == 0, "A stake is in whole chips");
    if (amount > greatestAmount)
        throw Refusal("The largest stake is " + greatestAmount.text());
    // Each combination is a bet of the full amount: 12 of them at 2 chips risk 24. The upper limit
    // applies to the amount, the lower one to this total.
    const Money risk = amount * std::ssize(combinations);
    require(call.form.stake("risk") == risk, "The risk does not match the selection");
    if (risk < leastRisk)
        throw Refusal("The smallest bet is " + leastRisk.text());

    // The possible win is shown for the best single combination, less the whole risk. Five
    // combinations at 10 chips with a best dividend of 4 return 40 against 50, which is held at
    // zero.
    Money best;
    for (const Combination& combination : combinations)
        best = std::max(best, tote.dividend(pool, combination));
    Wager wager{.account = fundingAccount(call, {Play::Horses, risk}),
                .category = Category::Horses,
                .type = "Horses",
                .risk = risk,
                .toWin = std::max(returnOn(amount, best) - risk, Money()),
                .title = QString("%1 - Race %2 - %3")
                             .arg(race->track->name, QString::number(race->number), displayTime(race->start)),
                .lines = {describe(pool, combinations, amount, tote)},
                .subject = race->id(),
                .dueAt = race->end()};
    // This has to come first, as the row below is keyed by the wager's id.
    placeWager(call, wager);
    call.db.run("INSERT INTO horse_wagers VALUES (?, ?, ?, ?)", {wager.id, pool, amount, selection});
    return {{"wager", QJsonObject{{"id", idText(wager.id)}}}};
}

void gradeRuns(Context& context)
{
    for (Wager& wager : dueWagers(context, Category::Horses)) {
        const Row row = context.db.one("SELECT * FROM horse_wagers WHERE wager_id = ?", {wager.id}).value();
        const Tote tote(findRace(wager.subject).value());
        const auto pool = row.as<Pool>("pool");
        const std::set<Combination> held = readCombinations(row.text("combinations"), pool, tote);

        Money payout;
        // A pool can have several winners, so the returns are added up. A bet that hits none is
        // settled with a payout of nothing.
        for (const Combination& winner : tote.winners(pool)) {
            if (held.contains(winner))
                payout += returnOn(row.money("amount"), tote.dividend(pool, winner));
        }
        // A bracket bet is graded on bracket numbers and shows those. The others show the
        // superfecta's order of finish, even at tracks that do not offer that pool.
        const Pool shown = pool == Pool::Bracket ? pool : Pool::Superfecta;
        wager.lines += "Result: " + combinationText(tote.winners(shown).front());
        saveWager(context, wager);
        settleWager(context, wager, payout);
        notifyGraded(context, wager, Topic::Horses, wonCode);
    }
}

} // namespace

void addHorseWagers(Registry& registry)
{
    registry.schema("horses", {tables});
    registry.post("horses/create_wager", createWager);
    registry.settlement(gradeRuns);
}

} // namespace server
