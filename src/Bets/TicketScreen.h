#pragma once

#include "Bets/ZiruSportsContainer.h"

namespace sports {

/// What parlays and teasers share: ticked picks become the legs of one ticket, which has one stake.
class TicketScreen : public ZiruSportsContainer {
protected:
    /// How a kind of ticket shows and takes one pick of a game.
    struct Cell {
        QString label;
        Offer offer;
        bool available;
    };

    TicketScreen(BetKind kind, const QString& art, const BetSetting& setting);

    /// The picks that the game's row has cells for.
    virtual QList<Pick> picksOf(const BoardRow& row) const = 0;
    virtual Cell cellOf(const BoardRow& row, Pick pick) const = 0;
    /// Why so many legs make no ticket, as the title and the text of a message. Nothing if they do.
    virtual std::optional<std::pair<QString, QString>> objection(qsizetype legs) const = 0;
    virtual double winFor(double risk) const = 0;
    /// The legs of the ticked picks, in list order.
    virtual std::vector<ChosenBet> getUserPlayerBets() const;

    void InitScreens() override;
    LinesBoard::Painter painter() override;
    QString riskScreen() const;
    void changeBets();

private:
    void PlaceBet() override;
    void onBetsDropped() override;

    void fillGame(Clip& clip, BoardRow& row);
    void confirmTicket();
    void sendTicket();

    double m_stake = 0;
};

} // namespace sports
