#pragma once

#include "server/core/Users.h"
#include "server/sports/Picks.h"
#include "server/sports/Pricing.h"

namespace server::betafriend {

/// Team is the bettor's side.
enum class Camp { Team = 1, Opponents = 2 };
enum class Role { Bettor = 1, TeamMate = 2, Opponent = 3, Referee = 4 };
enum class Answer { Waiting = 0, Accepted = 1, Declined = 2 };

enum class BetStatus {
    Offered = 0,
    Active = 1, ///< An opponent has accepted, and for a personal bet a referee too.
    Decided = 2,
    CalledOff = 3, ///< Declined, not taken up in time, or tied: every stake went back.
};

struct Participant {
    User user;
    Role role;
    Answer answer = Answer::Waiting;

    /// None for a referee.
    std::optional<Camp> camp() const;
};

struct Bet {
    Id id = 0;
    QString title;
    QString description;
    Money amount;
    int teamOdds = 0;
    int opponentOdds = 0;
    bool isPublic = false;
    /// The draft wager that holds the bettor's pick. None for a personal bet.
    std::optional<Id> pickWager;
    /// The bettor first, then the others in the order in which he named them.
    std::vector<Participant> participants;

    BetStatus status = BetStatus::Offered;
    Camp winner = Camp::Team;
    Instant createdAt;
    Instant closedAt;
    /// When the clock next matters to it, if it does.
    std::optional<Instant> dueAt;

    bool isOpen() const { return status == BetStatus::Offered || status == BetStatus::Active; }
    int odds(Camp camp) const { return camp == Camp::Team ? teamOdds : opponentOdds; }
    /// For each player of the side, however many there are.
    Terms terms(Camp camp) const { return straightTerms(amount, odds(camp)); }
    const User& bettor() const { return participants.front().user; }
    const Participant* participant(Id user) const;
    /// Those of that role who have not declined.
    std::vector<Participant> remaining(Role role) const;
    bool hasAccepted(Role role) const;
};

extern const char* const betTables;

/// "team" or "opponent"
QString campCode(Camp camp);
Camp readCamp(const Form& form, const char* field);

/// Refuses if there is no such bet.
Bet getBet(Context& context, Id id);
/// The bets whose ids a statement selects.
std::vector<Bet> selectBets(Context& context, const char* sql, Database::Parameters parameters);
/// Stores a new bet with its participants, and gives it its id.
void insertBet(Context& context, Bet& bet);
/// Stores what can change: the status, the result, the times and the answers.
void updateBet(Context& context, const Bet& bet);

/// None for a personal bet.
std::optional<Pick> pickOf(Context& context, const Bet& bet);

} // namespace server::betafriend
