#pragma once

#include "server/core/Form.h"
#include "server/sports/Lines.h"

namespace server {

/// The values of `Wager::type` in Category::Sports, and of the field `bet_type`.
inline constexpr const char* straightType = "Straight";
inline constexpr const char* parlayType = "Parlay";
inline constexpr const char* teaserType = "Teaser";

enum class Result { Won, Lost, Pushed };

/// One side of one market: a straight wager, or a leg of a ticket.
struct Pick {
    Game game;
    const Period* period;
    Market market;
    Side side;
    Offer offer; ///< As taken, bought or teased points included.

    Instant startsAt() const { return game.startOf(*period); }
    Instant endsAt() const { return game.endOf(*period); }
    Result resultOf(Score score) const;
    /// Not to be asked before `endsAt()`.
    Result result() const { return resultOf(game.score(*period)); }
    /// "Ashmoor Bison -3.5 -110 for Game"
    QString text() const;
};

std::vector<int> pricesOf(const std::vector<Pick>& picks);

/// "PS", "ML", "OU"
QString marketCode(Market market);
/// "HOME", "AWAY", "DRAW"
QString sideCode(Side side);

/// What a request asks for, not yet checked against the line. Refuses an unknown game or period.
Pick readPick(const Form& form);

void storePick(Context& context, Id wager, const Pick& pick);
/// In the order of their storing.
std::vector<Pick> picksOf(Context& context, Id wager);

} // namespace server
