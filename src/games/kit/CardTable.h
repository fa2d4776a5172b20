#pragma once

#include "games/kit/CardLayer.h"
#include "games/kit/CoinStack.h"
#include "games/kit/TableGame.h"
#include "games/kit/rules/Bankroll.h"
#include "games/kit/rules/TableSettings.h"

namespace kit {

class ChipSelector;

/// The betting side of blackjack and baccarat: three places, Clear, Deal, New Bet and Rebet.
/// Its art is a `CardTableArt`.
class CardTable : public TableGame {
public:
    static constexpr int STAGE_WIDTH = 1280;
    /// Above the table: lost stakes go there and winnings come from there.
    static constexpr QPointF HOUSE{960, -100};
    /// Below the table, where a pile of any height is out of sight.
    static constexpr QPointF PLAYER_POINT{960, HEIGHT + 140};
    /// How long after New Bet or Rebet the last game's cards and chips are gone.
    static constexpr Millis SWEEP_TIME = 800ms;

    /// The piles on the three places; null where nothing is staked.
    using Stacks = std::array<CoinStack*, 3>;

    void onInfoEvent(double money) override;

    CardLayer& cards() const { return m_cards; }
    const Bankroll& bankroll() const { return m_bankroll; }
    const Stakes& previousBets() const { return m_previousBets; }

    CoinStack& addStack(double value, QPointF place);
    /// Winnings come from the house and settle at `offset` from the stake, just beneath it.
    CoinStack& payBeside(const CoinStack& stake, double value, QPointF offset, Millis delay = 0ms);
    /// A label of the art, above the cards and chips.
    Clip& addLabel(const QString& art);

    /// Takes and reports a further stake during the play, unless the balance is too low.
    [[nodiscard]] bool raiseBet(double amount);
    /// Ends the play and reports what it returned.
    void settle(double returned);
    /// Shows New Bet and Rebet.
    virtual void prepareNewGame();

protected:
    /// `reopenTime` is how long after New Bet the places take chips again.
    CardTable(Clip& root, const QString& art, TableSettings& settings, Millis reopenTime);

    /// Starts a play. The piles are the game's from now on.
    virtual void dealCards(const Stakes& stakes, const Stacks& stacks) = 0;
    /// Clears the finished play off the table within SWEEP_TIME.
    virtual void sweep() = 0;

private:
    Clip& betPlace(size_t index) const;
    void wirePlace(size_t index);
    void wireSoundSwitch();

    void preparePlacingBets();
    void setPlacing(bool placing);
    void onBetPlaceClicked(size_t index);
    void addToPlace(size_t index, double amount);
    void onClearBetsClicked();
    void onDealBtnClicked();
    void clearTable();
    void playPreviousBets();
    void setTexts();

    TableSettings& m_settings;
    CardLayer& m_cards;
    ChipSelector& m_chips;
    Bankroll m_bankroll;
    Stakes m_stakes{};
    Stakes m_previousBets{};
    Stacks m_stacks{};
};

} // namespace kit
