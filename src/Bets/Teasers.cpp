/*
 * Offers spreads, and totals where the type allows them, with the points already moved by the
 * teaser type. The base class builds the list and the legs from picksOf and cellOf, so the label
 * on screen and the bet come from the same teased offer. The legs are then tagged with the type's
 * label.
 */
#include "Bets/Teasers.h"

#include "Bets/BetPages.h"
#include "shell/Phrases.h"

namespace sports {

Teasers::Teasers(const BetSetting& setting, TeaserType type, const QString& art)
    : TicketScreen(BetKind::Teaser, art, setting)
    , m_type(std::move(type))
{
}

void Teasers::InitScreens()
{
    TicketScreen::InitScreens();
    // Cancel only steps back. The chosen legs can stay, because PlaceBet collects them afresh.
    onButtons(child(riskScreen()), "CancelBtn", this, [this] { GotoPreviousScreen(); });
}

QString Teasers::title() const
{
    return TicketScreen::title() + " - " + m_type.label.toUpper();
}

QList<Pick> Teasers::picksOf(const BoardRow&) const
{
    return m_type.noTotal ? QList{PSHome, PSAway} : QList{PSHome, OUHome, PSAway, OUAway};
}

Teasers::Cell Teasers::cellOf(const BoardRow& row, Pick pick) const
{
    const Offer teased = m_type.tease(pick, row.offer(pick));
    // A total of 0 means that the game has none, so its boxes are disabled.
    return {pointsText(pick, teased.points), teased, kindOf(pick) == LineKind::Spread || row.line.total != 0};
}

std::vector<Teasers::ChosenBet> Teasers::getUserPlayerBets() const
{
    std::vector<ChosenBet> legs = TicketScreen::getUserPlayerBets();
    for (ChosenBet& leg : legs)
        leg.bet.Extra = m_type.label;
    return legs;
}

std::optional<std::pair<QString, QString>> Teasers::objection(qsizetype legs) const
{
    if (m_type.teaserPrice == 0 || m_type.bets < 1)
        return {
            {t("app-label-error", "Error"), t("app-message-teaser-closed", "This teaser is not on offer.")}};
    // The number must match exactly: a type of three bets objects to two legs and to four.
    if (legs == m_type.bets)
        return std::nullopt;
    return {{t("app-message-wrong-events", "Not Enough Events") + '!',
             t("app-message-events-teaser-requires", "This bet requires") + ' ' +
                 QString::number(m_type.bets) + ' ' + t("app-message-events-teaser-events", "events") + '!'}};
}

} // namespace sports
