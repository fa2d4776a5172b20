#pragma once

namespace kit {

/// The player's chips as a table sees them. The host learns of a stake only when the play starts, so
/// the chips that lie on the table until then are kept apart from the purse that the host announces.
class Bankroll {
public:
    /// The purse less the chips that wait on the table.
    double balance() const { return m_purse - m_waiting; }
    /// All that was staked in this game.
    double bet() const { return m_bet; }
    /// All that the last settlement returned.
    double win() const { return m_win; }

    bool covers(double amount) const;
    /// False when the purse has shrunk below the chips that wait on the table.
    bool coversTable() const { return covers(0); }

    void setPurse(double money) { m_purse = money; }

    /// Lays chips on the table, unless the balance is too low.
    [[nodiscard]] bool place(double amount);
    /// Returns the waiting chips to the balance.
    void takeBack();
    /// The waiting chips leave the purse. Returns their sum, which is to be reported.
    double commit();
    void settle(double returned);

    void clearBet() { m_bet = 0; }
    void clearWin() { m_win = 0; }

private:
    double m_purse = 0;
    double m_waiting = 0;
    double m_bet = 0;
    double m_win = 0;
};

} // namespace kit
