/*
 * Lists friends' bets and lets the user stake an amount on either side of one. Schedule loads the
 * list and calls fillRow() for each row, where the typed amount governs both Bet buttons. A press
 * works out the terms, stores the request and opens the question box, and Yes sends what was
 * stored.
 */
#include "betafriend/BetOnFriend.h"

#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "betafriend/AmountField.h"
#include "betafriend/BetViews.h"
#include "platform/InputField.h"
#include "shell/Phrases.h"

namespace betafriend {

BetOnFriend::BetOnFriend(Clip& holder, QObject* section)
    : Schedule(holder, section, CasinoRemoteService::BET_ON_FRIEND_LIST, "BetOnFItem",
               {"TitleText", "app-betafriend-betonafriend", "Bet ON A Friend", Upper})
{
    addQuestionBox("app-button-no", [this] { createBetOn(); });
    addCreatedBox();
    // Typed amounts are dropped on showing as well as on hiding, so each visit begins with empty
    // fields.
    on(&clip(), &QQuickItem::visibleChanged, this, [this] { m_amounts.clear(); });
}

QString BetOnFriend::loadingText() const
{
    return t("app-betafriend-loading-bets", "Loading Bets");
}

void BetOnFriend::fillRow(Clip& row, const FriendBet& bet)
{
    applyWording(row, {{"Bet0Button", "app-button-bet", "Bet", Upper},
                       {"Bet1Button", "app-button-bet", "Bet", Upper},
                       {"YourOddsLabel", "app-label-odds", "Odds", Upper},
                       {"OppOddsLabel", "app-label-odds", "Odds", Upper},
                       {"WagerPH", "app-betafriend-placeholder-amount", "Wager Amount", Upper}});
    showTeams(row, bet);
    showOdds(row, bet);
    showReferee(row, bet.refName);

    auto& field = row.child<InputField>("WagerAmountTxt");
    // A bet without a remembered amount yields an empty string, which leaves its field blank.
    field.setText(m_amounts.value(bet.eventId));
    groupWhileIdle(field);
    // The id is copied because the handler outlives this call. The row is the context, so the
    // connection ends with the row and its field.
    on(&field, &InputField::edited, &row, [this, &field, id = bet.eventId] { m_amounts[id] = field.text(); });

    for (const Side side : BOTH_SIDES) {
        Clip& button = row.child(numbered("Bet%1Button", side));
        const auto follow = [&button, &field] { setButtonEnabled(button, !field.text().isEmpty()); };
        // Called once by hand, since a restored amount must set the button before any edit
        // happens.
        follow();
        on(&field, &InputField::edited, &row, follow);
        button.onClick(
            this, [this, &field, bet, side] { onBetONFriendSelected(bet, side, typedAmount(field.text())); });
    }
}

void BetOnFriend::onBetONFriendSelected(const FriendBet& bet, Side side, double amount)
{
    const Terms terms = bet.sideBetTerms(side, amount);
    // The Yes handler receives no arguments, so the request and the risk must be stored before the
    // question is shown. A later press on another row replaces both.
    m_fields = {{"event_id", bet.eventId}, {"amount", amount}, {"side", sideCode(side)}};
    m_asked = {"risk", terms.risk, bet.title};
    ask(QString("%1 %2 %3?\n%4 %5 %6 %7 %8")
            .arg(t("app-batafriend-want-bet-on", "Are you sure you want to bet on team"),
                 bet.sides[side].name, t("app-batafriend-as-winner", "as winner"),
                 t("app-sports-risking", "Risking"), formatNumbers(terms.risk),
                 t("app-sports-to-win", "To Win").toLower(), formatNumbers(terms.toWin),
                 t("app-label-chips", "Chips")));
}

void BetOnFriend::createBetOn()
{
    // The risk is checked on Yes, and nothing is sent if the user can't cover it.
    if (affordsToAccept(m_asked.risk)) {
        sendBet(CasinoRemoteService::BET_ON_FRIEND_CREATE, m_fields, m_asked,
                t("app-betafriend-message-betonbet", "Bet On Bet"));
    }
}

} // namespace betafriend
