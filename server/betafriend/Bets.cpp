/*
 * Keeps bets and their participants in the database and rebuilds them as Bet values, and answers
 * questions about who takes part on which side. A Bet is a copy of its rows: changing one has no
 * effect on the database until insertBet stores it for the first time or updateBet saves its later
 * changes. The order of the participants matters, because the first one is taken to be the bettor,
 * and getBet restores it from the seat column.
 */
#include "server/betafriend/Bets.h"

#include "server/core/Refusal.h"

namespace server::betafriend {
namespace {

Participant toParticipant(const Row& row)
{
    // The row joins bet_participants with users, so it holds the user's columns as well as the
    // role and answer.
    return {toUser(row), row.as<Role>("role"), row.as<Answer>("answer")};
}

Bet toBet(const Row& row)
{
    // The participants stay empty here; getBet fills them in. A NULL pick or due time becomes an
    // empty optional.
    return {.id = row.id(),
            .title = row.text("title"),
            .description = row.text("description"),
            .amount = row.money("amount"),
            .teamOdds = row.as<int>("team_odds"),
            .opponentOdds = row.as<int>("opponent_odds"),
            .isPublic = row.flag("public"),
            .pickWager = row.isNull("pick_wager") ? std::nullopt : std::optional(row.id("pick_wager")),
            .status = row.as<BetStatus>("status"),
            .winner = row.as<Camp>("winner"),
            .createdAt = row.instant("created_at"),
            .closedAt = row.instant("closed_at"),
            .dueAt = row.isNull("due_at") ? std::nullopt : std::optional(row.instant("due_at"))};
}

} // namespace

// The unique pick_wager keeps one draft from serving two bets, while personal bets may share NULL
// there. The unique pair of bet and user gives a person one role per bet. The camp stands beside
// the wager's id in bet_stakes, where the settling code reads which side the wager is on.
const char* const betTables = R"(
    CREATE TABLE bets (
        id            INTEGER PRIMARY KEY,
        title         TEXT NOT NULL,
        description   TEXT NOT NULL,
        amount        INTEGER NOT NULL,
        team_odds     INTEGER NOT NULL,
        opponent_odds INTEGER NOT NULL,
        public        INTEGER NOT NULL,
        pick_wager    INTEGER UNIQUE REFERENCES wagers,
        status        INTEGER NOT NULL,
        winner        INTEGER NOT NULL,
        created_at    INTEGER NOT NULL,
        closed_at     INTEGER,
        due_at        INTEGER
    );
    CREATE INDEX bets_due ON bets (due_at);

    CREATE TABLE bet_participants (
        seat    INTEGER PRIMARY KEY,
        bet_id  INTEGER NOT NULL REFERENCES bets,
        user_id INTEGER NOT NULL REFERENCES users,
        role    INTEGER NOT NULL,
        answer  INTEGER NOT NULL,
        UNIQUE (bet_id, user_id)
    );
    CREATE INDEX bet_participants_by_user ON bet_participants (user_id, answer);

    -- The wagers that ride on a bet: those of its players, and side bets.
    CREATE TABLE bet_stakes (
        wager_id INTEGER PRIMARY KEY REFERENCES wagers,
        bet_id   INTEGER NOT NULL REFERENCES bets,
        camp     INTEGER NOT NULL
    );
    CREATE INDEX bet_stakes_by_bet ON bet_stakes (bet_id);
)";

std::optional<Camp> Participant::camp() const
{
    if (role == Role::Referee)
        return std::nullopt;
    // The bettor and the team mates share a side.
    return role == Role::Opponent ? Camp::Opponents : Camp::Team;
}

const Participant* Bet::participant(Id user) const
{
    const auto found =
        std::ranges::find(participants, user, [](const Participant& one) { return one.user.id; });
    // The pointer leads into the participants vector, so adding or removing participants can
    // invalidate it. It is null for someone who takes no part.
    return found == participants.end() ? nullptr : &*found;
}

std::vector<Participant> Bet::remaining(Role role) const
{
    // Works on a copy, so changes to the result do not reach the bet. Those still waiting count:
    // of three opponents who are waiting, accepted and declined, two remain.
    std::vector<Participant> found = participants;
    std::erase_if(found,
                  [&](const Participant& one) { return one.role != role || one.answer == Answer::Declined; });
    return found;
}

bool Bet::hasAccepted(Role role) const
{
    return std::ranges::count(remaining(role), Answer::Accepted, &Participant::answer) > 0;
}

QString campCode(Camp camp)
{
    return camp == Camp::Team ? "team" : "opponent";
}

Camp readCamp(const Form& form, const char* field)
{
    // Compares with the output of campCode, so that reading and writing use the same words.
    for (const Camp camp : {Camp::Team, Camp::Opponents}) {
        if (form.raw(field) == campCode(camp))
            return camp;
    }
    Form::reject(field);
}

Bet getBet(Context& context, Id id)
{
    std::optional<Bet> bet = context.db.one(toBet, "SELECT * FROM bets WHERE id = ?", {id});
    require(bet.has_value(), "There is no such bet", Code::NotFound);
    // The bare id in the join means users.id, since bet_participants has no such column. Sorting
    // by seat puts the bettor first, as Bet::bettor() needs.
    bet->participants = context.db.all(
        toParticipant,
        "SELECT * FROM bet_participants JOIN users ON id = user_id WHERE bet_id = ? ORDER BY seat", {id});
    return *bet;
}

std::vector<Bet> selectBets(Context& context, const char* sql, Database::Parameters parameters)
{
    // Only the id of each row is used, and getBet then runs two queries for it: a statement that
    // finds ten bets leads to 21 queries in all.
    return context.db.all([&](const Row& row) { return getBet(context, row.id()); }, sql, parameters);
}

void insertBet(Context& context, Bet& bet)
{
    bet.createdAt = context.now;
    // The id must be known before the loop, because the participant rows refer to it.
    bet.id = context.db.insert(
        "INSERT INTO bets (title, description, amount, team_odds, opponent_odds, public, pick_wager, status, "
        "winner, created_at, due_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {bet.title, bet.description, bet.amount, bet.teamOdds, bet.opponentOdds, bet.isPublic, bet.pickWager,
         bet.status, bet.winner, bet.createdAt, bet.dueAt});
    for (const Participant& one : bet.participants) {
        context.db.run("INSERT INTO bet_participants (bet_id, user_id, role, answer) VALUES (?, ?, ?, ?)",
                       {bet.id, one.user.id, one.role, one.answer});
    }
}

void updateBet(Context& context, const Bet& bet)
{
    // A title, amount or odds changed after insertBet is not saved here. Nor is a new participant,
    // since the update below would match no row.
    context.db.run("UPDATE bets SET status = ?, winner = ?, closed_at = ?, due_at = ? WHERE id = ?",
                   {bet.status, bet.winner, bet.closedAt, bet.dueAt, bet.id});
    for (const Participant& one : bet.participants) {
        context.db.run("UPDATE bet_participants SET answer = ? WHERE bet_id = ? AND user_id = ?",
                       {one.answer, bet.id, one.user.id});
    }
}

std::optional<Pick> pickOf(Context& context, const Bet& bet)
{
    // Takes the wager's first pick; attachPick lets in only straight wagers.
    return bet.pickWager ? std::optional(picksOf(context, *bet.pickWager).at(0)) : std::nullopt;
}

} // namespace server::betafriend
