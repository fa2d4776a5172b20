/*
 * Handles the three requests with which a user creates a contest, enters one or changes an entry.
 * Input from the form is checked in full before the first write, so a refused contest or lineup
 * leaves nothing behind. Creating stores the contest, then its guests, then the early house users,
 * since both of the later steps need the contest's id. Entering and updating share
 * requestedLineup, which measures a lineup against the slate of the contest, and
 * requireNotStarted, which closes both once the first game begins.
 */
#include "server/fantasy/Entering.h"

#include "server/core/Calendar.h"
#include "server/fantasy/House.h"
#include "server/fantasy/Listing.h"
#include "server/wagers/Book.h"

namespace server::fantasy {
namespace {

// The message in requestedContest repeats this number, so the two must change together.
constexpr int longestName = 50;
constexpr int largestSize = 100;
/// A full pool of these still fits a purse.
constexpr qint64 highestFee = Money::limit().cents() / 100 / largestSize;
constexpr qint64 latestStart = 10'000'000'000;

// The start itself is already too late. settleDueContests starts contests with starts_at <= now,
// so no entry gets in at the moment a contest is started.
void requireNotStarted(const Call& call, const Slate& slate)
{
    require(call.now < slate.start(), "The contest has already started", Code::ContestStarted);
}

Slate requestedSlate(const Form& form)
{
    // A missing or zero hs_league means that the league is given by its code instead.
    const Id schoolLeague = form.optionalInteger("hs_league").value_or(0);
    const std::optional<Circuit> circuit =
        schoolLeague ? circuitOf(findLeague(schoolLeague)) : circuitNamed(form.text("league"));
    require(circuit && circuit->sport == form.raw("sport"), "There are no contests in this league");

    const Instant start(Seconds(form.integer("start_time", 0, latestStart)));
    Slate slate = Slate::next(*circuit->league, start);
    // Slate::next looks up to an hour ahead, so it can return a later slate than the one asked
    // for. With 19:00 requested and the first game at 19:05, the times differ and the request is
    // refused.
    require(slate.start() == start, "No game starts at this time");
    return slate;
}

// Reads the fields first and then checks the rules that involve more than one of them.
Contest requestedContest(Call& call)
{
    const Form& form = call.form;
    Contest contest{.creator = call.user().id,
                    .name = form.raw("name"),
                    .headToHead = form.raw("type") == "head",
                    .isPublic = form.flag("public"),
                    .multiple = form.flag("multiple"),
                    .size = int(form.integer("size", 2, largestSize)),
                    .fee = Money::whole(form.integer("fee", 1, highestFee)),
                    .winners = int(form.integer("winners", 1, fiftyFifty)),
                    .day = dayField(form, "date"),
                    .slate = requestedSlate(form)};
    require(!contest.name.isEmpty() && contest.name.size() <= longestName,
            "A contest needs a name of up to 50 characters");
    // headToHead is false for every type but "head", so an unknown type has to be refused here.
    require(contest.headToHead || form.raw("type") == "contest", "There is no such type of contest");
    require(!contest.headToHead || (contest.size == 2 && !contest.multiple),
            "A head-to-head contest has two entrants");
    require(isPrizeStructure(contest.winners), "There is no such prize structure");
    // Half of the entrants are paid: of 10 that is 5, but 7 has no half.
    require(contest.winners != fiftyFifty || contest.size % 2 == 0, "A 50/50 contest needs an even size");
    return contest;
}

/// Returns how many of the guests, the creator among them, are people.
int inviteGuests(Call& call, const Contest& contest)
{
    std::vector<Id> guests = call.form.ids("ids");
    require(!guests.empty(), "Invite at least one friend");
    // All guests are checked before the first row is written.
    for (const Id guest : guests)
        require(areFriends(call, contest.creator, guest), "You can invite only your friends",
                Code::Forbidden);
    guests.push_back(contest.creator);

    int people = 0;
    for (const Id guest : guests) {
        call.db.run("INSERT INTO contest_guests VALUES (?, ?)", {contest.id, guest});
        // Adds 1 for a person and 0 for a house user: a creator who invites one person and one
        // house user gets 2.
        people += !getUser(call, guest).house;
    }
    return people;
}

QJsonObject create(Call& call)
{
    Contest contest = requestedContest(call);
    requireNotStarted(call, contest.slate);
    storeContest(call, contest);
    // Until the start, house users keep out of the seats that people may want.
    const int reserved = contest.isPublic ? std::max(2, contest.size / 2) : inviteGuests(call, contest);
    // The last argument is a total, not a number to add. A public contest of 10 reserves 5 seats
    // and is filled up to 5, while one of 2 reserves both. If more people are invited than there
    // are seats, the total is negative and nobody is seated.
    seatHouseUsers(call, contest, contest.size - reserved);
    return {{"contest", QJsonObject{{"id", idText(contest.id)}}}};
}

/// Only the ids are taken from the request: positions and salaries are the server's own.
Lineup requestedLineup(const Form& form, const Slate& slate)
{
    const QJsonArray team = form.json("team").array();
    const QStringList positions = slate.positions();
    const std::vector<Athlete> athletes = slate.athletes();
    // Equal sizes keep positions[slot] within range in the loop below.
    require(team.size() == positions.size(), "The lineup must fill every position");

    Lineup lineup;
    int salaries = 0;
    for (int slot = 0; slot < team.size(); ++slot) {
        const Athlete* athlete = findAthlete(athletes, team[slot]["guid"].toString().toLongLong());
        require(athlete, "A player of the lineup does not play in this contest");
        // The array must come in slot order, as its index has to match pindex.
        require(team[slot]["pindex"] == slot && athlete->position == positions[slot],
                "A player of the lineup is out of position");
        require(std::ranges::count(lineup, athlete->id) == 0, "A player is in the lineup twice");
        lineup.push_back(athlete->id);
        salaries += athlete->salary;
    }
    require(salaries <= salaryCap, "The salary cap has been exceeded");
    return lineup;
}

Contest contestToEnter(Call& call)
{
    // With AUTOINCREMENT, SQLite keeps the highest id handed out in sqlite_sequence. If that is
    // 40, id 12 without a row was deleted, and the user hears that the contest has started; id 41
    // never existed and is left to getContest.
    const Id id = call.form.id("id");
    // A house contest that nobody entered is deleted when it starts.
    const bool deleted = call.db
                             .one("SELECT 1 FROM sqlite_sequence WHERE name = 'contests' AND ? BETWEEN 1 AND "
                                  "seq AND NOT EXISTS (SELECT 1 FROM contests WHERE id = ?)",
                                  {id, id})
                             .has_value();
    require(!deleted, "The contest has already started", Code::ContestStarted);

    Contest contest = getContest(call, id);
    require(admits(call, contest, call.user().id), "This contest is by invitation only", Code::Forbidden);
    requireNotStarted(call, contest.slate);
    return contest;
}

QJsonObject enter(Call& call)
{
    const Id user = call.user().id;
    const Contest contest = contestToEnter(call);
    const std::vector<Entrant> entrants = entrantsOf(call, contest.id);
    require(contest.multiple || std::ranges::count(entrants, user, &Entrant::user) == 0,
            "You have already entered this contest");
    require(std::ssize(entrants) < contest.size, "This contest is full");
    // Checked before the wager is placed, so that a bad lineup costs nothing.
    const Lineup lineup = requestedLineup(call.form, contest.slate);

    // toWin is the profit of first place, without the stake: in a 50/50 contest with a fee of 25
    // the prize is 50 and toWin is 25.
    Wager wager{.account = {user, Purse::Tournament},
                .category = Category::Fantasy,
                .type = "Fantasy",
                .risk = contest.fee,
                .toWin = contest.prize(1) - contest.fee,
                .title = contest.name,
                .lines = {"Starts " + displayTime(contest.slate.start())},
                .subject = contest.id,
                .dueAt = contest.slate.end()};
    // Must come before the insert, which stores the id of the wager.
    placeWager(call, wager);
    const Id entry =
        call.db.insert("INSERT INTO contest_entries (contest_id, user_id, wager_id) VALUES (?, ?, ?)",
                       {contest.id, user, wager.id});
    storeLineup(call, entry, lineup);
    return {{"entry_id", idText(entry)}, {"fee", contest.fee.chips()}};
}

// The slate comes from the entry's own contest, not from the request. The wager stays as it is,
// because only the lineup changes.
QJsonObject update(Call& call)
{
    const Entrant entrant = getOwnEntry(call, call.form.id("id"), call.user().id);
    const Slate slate = getContest(call, entrant.contest).slate;
    requireNotStarted(call, slate);
    storeLineup(call, entrant.id, requestedLineup(call.form, slate));
    return {};
}

} // namespace

void addEntering(Registry& registry)
{
    registry.post("fantasy/create", create);
    registry.post("fantasy/enter", enter);
    registry.post("fantasy/update", update);
}

} // namespace server::fantasy
