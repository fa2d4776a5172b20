#include "games/kit/rules/Bankroll.h"

#include "games/kit/rules/Money.h"

#include <utility>

namespace kit {

bool Bankroll::covers(double amount) const
{
    // Forgives the noise of sums of cents, but not a fraction of a cent that is really missing.
    constexpr double NOISE = 1e-7;
    return balance() + NOISE >= amount;
}

bool Bankroll::place(double amount)
{
    if (!covers(amount))
        return false;
    m_waiting += amount;
    m_bet += amount;
    return true;
}

void Bankroll::takeBack()
{
    m_bet -= std::exchange(m_waiting, 0);
}

double Bankroll::commit()
{
    m_purse -= m_waiting;
    return std::exchange(m_waiting, 0);
}

void Bankroll::settle(double returned)
{
    m_win = roundToCents(returned);
    m_purse += m_win;
}

} // namespace kit
