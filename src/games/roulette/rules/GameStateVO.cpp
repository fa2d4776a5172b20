/*
 * Keeps the lists of bets in step with the bankroll through a game. Coins are charged before a bet
 * is listed, settling pays the current bets and keeps them for a rebet, and the end-of-spin flag
 * stays up until the next game starts. One place has at most one entry among bets placed coin by
 * coin, with its whole stake.
 */
#include "games/roulette/rules/GameStateVO.h"

#include "games/roulette/rules/BetPositionsDO.h"

#include <algorithm>
#include <utility>

namespace roulette {

double Bet::returnFor(const QString& number) const
{
    const BetPlace& place = BetPositionsDO::place(placeHolderName);
    // The 1 added to the odds is the stake itself: 10 on a pair at 17 to 1 returns 180.
    return place.numbersToBet.contains(number) ? (place.payout() + 1) * value : 0;
}

double GameStateVO::stakeOn(const QString& placeName) const
{
    const auto bet = std::ranges::find(m_currentBets, placeName, &Bet::placeHolderName);
    return bet == m_currentBets.end() ? 0 : bet->value;
}

bool GameStateVO::startNextGame()
{
    // The win is cleared on every call, even when no settled game is waiting.
    m_bankroll.clearWin();
    return std::exchange(m_atTheEndOfSpinning, false);
}

bool GameStateVO::placeCoins(const QStringList& placeNames, int coin)
{
    // The sum for the whole group is charged at once, before any list changes, so a refusal leaves
    // the bets as they were. Four places with a coin of 5 ask for 20.
    if (!m_bankroll.place(double(coin) * placeNames.size()))
        return false;
    // The stake is read anew for each name, so a name given twice gets two coins.
    for (const QString& name : placeNames)
        addBetToList(name, stakeOn(name) + coin);
    // After a rebet, added coins are copied to the previous bets at once, so they survive even if
    // the table is cleared before the spin.
    if (m_isRebet)
        m_previousBets = m_currentBets;
    return true;
}

bool GameStateVO::rebet()
{
    double total = 0;
    for (const Bet& bet : m_previousBets)
        total += bet.value;
    if (!m_bankroll.place(total))
        return false;
    // The list is replaced, not added to, which is why the table must be empty before this call.
    m_currentBets = m_previousBets;
    m_isRebet = true;
    return true;
}

void GameStateVO::clearBets()
{
    m_bankroll.takeBack();
    m_bankroll.clearBet();
    m_currentBets.clear();
    m_isRebet = false;
}

void GameStateVO::resetTable()
{
    clearBets();
    // Called for its effects alone: it clears the win and lowers the flag. The previous bets are
    // kept, so a rebet is still possible on the new table.
    startNextGame();
}

double GameStateVO::settle(const QString& winnerNumber)
{
    double returned = 0;
    for (const Bet& bet : m_currentBets)
        returned += bet.returnFor(winnerNumber);
    m_bankroll.settle(returned);
    // The copy must be made before clearBets(), which empties the current list.
    m_previousBets = m_currentBets;
    clearBets();
    m_atTheEndOfSpinning = true;
    return m_bankroll.win();
}

void GameStateVO::addBetToList(const QString& placeName, double value)
{
    // The value given is the new total for the place, not an addition to it.
    const auto bet = std::ranges::find(m_currentBets, placeName, &Bet::placeHolderName);
    if (bet == m_currentBets.end())
        m_currentBets.push_back({placeName, value});
    else
        bet->value = value;
}

} // namespace roulette
