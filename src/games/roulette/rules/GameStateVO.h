#pragma once

#include "games/kit/rules/Bankroll.h"

#include <QStringList>

#include <array>
#include <vector>

namespace roulette {

struct GameSettingsDO {
    static constexpr std::array COIN_VALUES{1, 5, 10, 25, 100, 500};
    static constexpr int MAX_NEIGHBOURS = 9;

    int selectedCoinValue = 5;
    /// How many pockets on each side a neighbour bet takes in.
    int neighboursSelectorValue = 1;
    bool soundsOn = true;
};

struct Bet {
    QString placeHolderName;
    double value = 0;

    /// The stake and its winnings when this number comes up, or 0.
    double returnFor(const QString& number) const;
};

/// The chips on the table and the last game's. It lasts from one showing of the table to the next.
class GameStateVO {
public:
    const kit::Bankroll& bankroll() const { return m_bankroll; }
    const std::vector<Bet>& currentBets() const { return m_currentBets; }
    const std::vector<Bet>& previousBets() const { return m_previousBets; }
    /// A settled game's coins still lie on the table.
    bool atTheEndOfSpinning() const { return m_atTheEndOfSpinning; }
    double stakeOn(const QString& placeName) const;

    void setPurse(double money) { m_bankroll.setPurse(money); }

    /// True, once, after a settlement: the settled game's coins and its win are to be taken off now.
    bool startNextGame();
    /// One coin on each of the places, or none at all if the balance does not cover them all.
    [[nodiscard]] bool placeCoins(const QStringList& placeNames, int coin);
    /// Lays the previous bets on the empty table. Coins added to them count for the next rebet too.
    [[nodiscard]] bool rebet();
    /// Returns the chips on the table to the balance.
    void clearBets();
    /// A table that is built anew has no chips on it, whatever became of the last one.
    void resetTable();

    /// Returns the stake, which is to be reported.
    double startSpin() { return m_bankroll.commit(); }
    /// Pays the current bets, which become the previous ones. Returns what is to be reported.
    double settle(const QString& winnerNumber);

private:
    void addBetToList(const QString& placeName, double value);

    kit::Bankroll m_bankroll;
    std::vector<Bet> m_currentBets;
    std::vector<Bet> m_previousBets;
    bool m_isRebet = false;
    bool m_atTheEndOfSpinning = false;
};

} // namespace roulette
