/*
 * Handles the requests to create a bet, answer an invitation, name a winner and place a side bet.
 * The handlers read the form and check most of what the caller may do, then pass the bet to
 * offerBet, answerInvitation, decide or placeSideBet, which move the stakes and send the notices.
 * A new bet is put together in memory, and nothing of it is stored until offerBet runs, so a
 * refusal before that leaves no trace of it.
 */
#include "server/betafriend/BetAFriend.h"

#include "server/betafriend/Course.h"
#include "server/betafriend/Listing.h"
#include "server/betafriend/Settling.h"

namespace server {
namespace betafriend {
namespace {

constexpr int longestPersonalOdds = 1000;
constexpr int longestLineOdds = 100'000;

Money readAmount(const Form& form)
{
    return Money::whole(form.integer("amount", 0, 999'999'999'999));
}

int readOdds(const Form& form, const char* field, int longest)
{
    // Odds lie between 100 and the limit, on either side of zero. With a limit of 1000, -150 and
    // 100 pass, while 0, 99 and -99 are rejected.
    const auto odds = int(form.integer(field, -longest, longest));
    if (std::abs(odds) < 100)
        Form::reject(field);
    return odds;
}

void invite(Call& call, Bet& bet, const char* field, Role role, size_t most)
{
    const std::vector<Id> ids = call.form.ids(field);
    if (ids.size() > most)
        Form::reject(field);
    for (const Id id : ids) {
        // The search covers the bettor, people added from earlier fields and ids already read from
        // this one. A friend therefore cannot be both opponent and referee, nor be listed twice in
        // one field.
        require(!bet.participant(id), "Nobody can take part in a bet twice");
        require(areFriends(call, call.user().id, id), "You can only invite your friends", Code::Forbidden);
        bet.participants.push_back({getUser(call, id), role});
    }
}

/// The straight wager that the app has stored for the bet, which must be on the bet's own terms.
void attachPick(Call& call, Bet& bet)
{
    const std::optional<Wager> wager = findWager(call, call.form.id("wager_id"));
    // The wager must exist, belong to the caller, still be a straight draft and not serve another
    // bet already. The existence test comes first because the others read the wager.
    require(wager && wager->account.user == call.user().id && wager->status == WagerStatus::Draft &&
                wager->type == straightType &&
                !call.db.one("SELECT 1 FROM bets WHERE pick_wager = ?", {wager->id}),
            "There is no such pick", Code::NotFound);
    // Must be set before the next line, since pickOf finds the pick through it.
    bet.pickWager = wager->id;
    const Pick pick = pickOf(call, bet).value();
    require(call.now < pick.startsAt(), "Events you have selected have already begun");
    // The terms are worked out from the amount and odds in the form, so these must agree with both
    // the offered price and the stored wager.
    require(bet.teamOdds == pick.offer.price && bet.terms(Camp::Team) == Terms{wager->risk, wager->toWin},
            "The amounts do not match the price");
    // The app's texts leave the period out, and the others must know what they are accepting.
    if (pick.period != &pick.game.wholeGame())
        bet.title += QString(" (%1)").arg(pick.period->name);
}

QJsonObject create(Call& call)
{
    const Form& form = call.form;
    const bool personal = form.raw("type") == "personal";
    if (!personal && form.raw("type") != "sports")
        Form::reject("type");
    const int longest = personal ? longestPersonalOdds : longestLineOdds;
    // The public flag counts only for a personal bet. The caller goes in first, already accepted,
    // because Bet::bettor() returns the first participant.
    Bet bet{.title = form.optionalText("title").simplified(),
            .description = form.optionalText("description", 500),
            .amount = readAmount(form),
            .teamOdds = readOdds(form, "odd1", longest),
            .opponentOdds = readOdds(form, "odd2", longest),
            .isPublic = personal && form.flag("public"),
            .participants = {{call.user(), Role::Bettor, Answer::Accepted}}};

    invite(call, bet, "team_ids", Role::TeamMate, 4);
    invite(call, bet, "friend_ids", Role::Opponent, 5);
    // Nobody has declined yet, so this counts everyone just invited as an opponent.
    require(!bet.remaining(Role::Opponent).empty(), "A bet needs an opponent");
    if (personal) {
        invite(call, bet, "ref_ids", Role::Referee, 3);
        require(!bet.remaining(Role::Referee).empty(), "A personal bet needs a referee");
    } else {
        attachPick(call, bet);
    }
    // Gives the bet its id, so it has to come before the record is built for the reply.
    offerBet(call, bet);
    return {{"bet", betRecord(call, bet)}};
}

QJsonObject answer(Call& call, bool accepts)
{
    Bet bet = getBet(call, call.form.id("id"));
    // Whether the caller was invited at all is checked in there.
    answerInvitation(call, bet, call.user().id, accepts);
    return {};
}

QJsonObject nameWinner(Call& call)
{
    Bet bet = getBet(call, call.form.id("id"));
    const Participant* caller = bet.participant(call.user().id);
    // An outsider yields a null pointer, so that is tested before the role.
    require(caller && caller->role == Role::Referee && caller->answer == Answer::Accepted,
            "Only a referee of this bet can name its winner", Code::Forbidden);
    // A finished bet stops here. Of the open ones, the next check turns away those still on offer,
    // with a message of their own.
    require(bet.isOpen(), "This bet is no longer open");
    require(bet.status == BetStatus::Active, "No opponent has accepted this bet yet");
    decide(call, bet, readCamp(call.form, "winner"));
    return {};
}

QJsonObject createSideBet(Call& call)
{
    const Bet bet = getBet(call, call.form.id("event_id"));
    require(takesSideBetsFrom(call, bet, call.user().id), "This bet is not open to side bets",
            Code::Forbidden);
    const Wager wager =
        placeSideBet(call, bet, call.user(), readCamp(call.form, "side"), readAmount(call.form));
    return {{"bet", QJsonObject{{"risk", wager.risk.chips()}, {"title", bet.title}}}};
}

} // namespace
} // namespace betafriend

void addBetAFriend(Registry& registry)
{
    using namespace betafriend;
    registry.schema("betafriend", {betTables});
    registry.post("bet/create", create);
    registry.post("bet/accept", [](Call& call) { return answer(call, true); });
    registry.post("bet/decline", [](Call& call) { return answer(call, false); });
    registry.post("bet/winner", nameWinner);
    registry.post("bet/createon", createSideBet);
    addListing(registry);
    registry.settlement(settleDueBets);
}

} // namespace server
