/*
 * Plays out a baccarat coup and settles the bets on it, without touching the display. playCoup
 * takes its cards from the given function, winner compares the totals, and settle turns winner and
 * stakes into payments.
 */
#include "games/baccarat/rules/Coup.h"

#include "games/kit/rules/Money.h"

namespace baccarat {

namespace {

constexpr std::array PAYS{8.0, 0.95, 1.0};

// thirdCard is the value of the player's third card, with tens and pictures as 0. A banker on 7
// reaches the default and stands.
bool bankerDrawsAgainst(int banker, int thirdCard)
{
    switch (banker) {
    case 3: return thirdCard != 8;
    case 4: return thirdCard >= 2 && thirdCard <= 7;
    case 5: return thirdCard >= 4 && thirdCard <= 7;
    case 6: return thirdCard >= 6 && thirdCard <= 7;
    default: return banker <= 2;
    }
}

} // namespace

int cardValue(kit::PlayingCard card)
{
    return card.rank < 10 ? card.rank : 0;
}

int Hand::valueOfFirst(size_t count) const
{
    int sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += cardValue(cards[i]);
    return sum % 10;
}

Place Coup::winner() const
{
    const int lead = player.bestHandValue() - banker.bestHandValue();
    return lead == 0 ? TIE : lead > 0 ? PLAYER : BANKER;
}

Coup playCoup(const std::function<kit::PlayingCard()>& draw)
{
    Coup coup;
    coup.player.cards = {draw(), draw()};
    coup.banker.cards = {draw(), draw()};
    const int player = coup.player.bestHandValue();
    const int banker = coup.banker.bestHandValue();
    if (player >= 8 || banker >= 8)
        return coup;

    bool bankerDraws = banker <= 5;
    // A player on 6 or 7 stands, and the banker then draws on 5 or less. Otherwise the player's
    // card has to be drawn first, because the banker's choice depends on it.
    if (player <= 5)
        bankerDraws = bankerDrawsAgainst(banker, cardValue(coup.player.cards.emplace_back(draw())));
    if (bankerDraws)
        coup.banker.cards.push_back(draw());
    return coup;
}

Settlement settle(Place winner, const kit::Stakes& stakes)
{
    Settlement settlement;
    for (const Place place : {TIE, BANKER, PLAYER}) {
        // Skipped places keep the default payment, Lost with no winnings.
        if (stakes[place] <= 0 || (place != winner && winner != TIE))
            continue;
        Payment& payment = settlement.places[place];
        // A stake of 10 on a winning BANKER wins 9.5 and returns 19.5; on a tie, BANKER and PLAYER
        // stakes come back unchanged.
        payment = place == winner ? Payment{WinStatus::Win, kit::roundToCents(PAYS[place] * stakes[place])}
                                  : Payment{WinStatus::Push};
        settlement.returned = kit::roundToCents(settlement.returned + stakes[place] + payment.winnings);
    }
    return settlement;
}

} // namespace baccarat
