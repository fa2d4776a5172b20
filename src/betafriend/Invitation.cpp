/*
 * Presents an invitation to a bet and sends the user's answer. show() stores the bet and draws it,
 * and the later button handlers work on that stored copy. Accepting checks the stake first, then
 * waits for the reply before showing the box that leads back to the main screen. Declining asks
 * for confirmation, then sends the request and leaves at once.
 */
#include "betafriend/Invitation.h"

#include "Utils/Buttons.h"
#include "Utils/Log.h"
#include "betafriend/BetViews.h"
#include "shell/Phrases.h"
#include "shell/ZiruHeader.h"
#include "shell/ZiruMain.h"

namespace betafriend {
namespace {

QString headline(const FriendBet& bet, BetAFriendSection::Role role)
{
    using enum BetAFriendSection::Role;
    // Inside this function a bare Team means the role, because of the using declaration, so the
    // sides are spelled with Side:: in front.
    const QString bettor = bet.sides[Side::Team].name + ' ';
    // A referee's headline ends here with a colon and names no opponent.
    if (role == Ref)
        return bettor + t("app-betafriend-choosen-referee", "has chosen you as referee a bet between") + ':';

    QString text = bettor;
    if (role == Team) {
        text += t("app-betafriend-has-invited", "has invited you to join his team in a wager against") + ' ' +
                bet.sides[Side::Opponent].name + '\n';
    } else {
        text += t("app-betafriend-has-placed", "has placed a bet against you");
    }
    // Just a personal bet names its referee. For a bettor Ann, a referee Bob and a user on the
    // other side, the text reads "Ann has placed a bet against you with Bob as referee".
    if (bet.personal)
        text += ' ' + t("app-label-with", "with") + ' ' + bet.refName + ' ' +
                t("app-betafriend-as-referee", "as referee");
    return text;
}

} // namespace

Invitation::Invitation(Clip& holder, QObject* section)
    : Screen("BetAFAccept", holder, section)
{
    addBox("ConfirmBetAccept", {"OKBtn", "CloseBtn"}, [] { getMain().enableMainScreen(); });
    Clip& declineBox = addBox("DeclineBetCancel", {"NoBtn", "CloseBtn"});
    onButton(declineBox.child("YesBtn"), this, [this] { DeclineBetRequest(); });
    onButton(child("AcceptAcceptBtn"), this, [this] { AcceptBetRequest(); });
    // This only opens the box; the request goes out from its Yes button.
    onButton(child("AcceptDeclineBtn"), this, [&declineBox] { declineBox.setVisible(true); });
    initializeI18N(this, [this] { fillTexts(); });
}

void Invitation::fillTexts()
{
    labelMatchup(clip());
    applyWording(clip(),
                 {{"TitleText", "app-betafriend-betonafriend", "Bet ON A Friend", Upper},
                  {"AcceptAcceptBtn", "app-btn-accept", "Accept", Upper},
                  {"AcceptDeclineBtn", "app-btn-decline", "Decline", Upper},
                  {"DeclineBetCancel.txtTitle", "app-btn-decline", "Decline", Upper},
                  {"MessageTxt", "app-betafriend-message-cancel",
                   "Are you sure you want to cancel? This will take you back to the main screen and you "
                   "will lose all data."},
                  {"YesBtn", "app-button-yes", "Yes", Upper},
                  {"NoBtn", "app-button-no", "No", Upper},
                  {"ConfirmBetAccept.txtTitle", "app-betafriend-bet-accepted", "Accepted", Upper},
                  {"BetNextTxt", "app-betafriend-return", "Press \"OK\" to return to main screen"}});
}

void Invitation::show(const FriendBet& bet, BetAFriendSection::Role role)
{
    // Must be set before the user can press anything, since accepting and declining take the id
    // and the stake from it.
    m_bet = bet;
    showText(clip(), "BetConfirmTitle", headline(bet, role));
    showSubject(clip(), bet);
    showTeams(clip(), bet);
    showFigures(clip(), bet);
}

void Invitation::AcceptBetRequest()
{
    // The two sides can risk different sums, so the stake is taken from the side the user is on.
    const double stake = m_bet.sides[m_bet.userSide].terms.risk;
    Utils::debugInfo("Accepting bet", m_bet.eventId, m_bet.title, sideCode(m_bet.userSide), stake);
    if (!affordsToAccept(stake))
        return;
    // The server takes the stake; the purse here follows with the next user details.
    Call(visit(), CasinoRemoteService::BET_ACCEPT, {{"id", m_bet.eventId}})
        .loading("")
        .movesChips(reloadNotifications)
        .send([this](const Reply&) { onBetAccepted(); });
}

void Invitation::onBetAccepted()
{
    // All three values go into one arg() call, which replaces them in a single pass. A title that
    // itself contains "%3" is therefore shown as typed.
    showText(clip(), "BetConfirmTxt",
             QString("%1 \"%2\" %3!")
                 .arg(t("app-betafriend-label-bet", "Bet"), m_bet.title,
                      t("app-betafriend-bet-accepted", "Accepted")));
    child("ConfirmBetAccept").setVisible(true);
    // The header may be absent, hence the check.
    if (ZiruHeader* header = getMain().getHeader())
        header->resetNotifications();
}

void Invitation::DeclineBetRequest()
{
    // The call belongs to the main object, not to visit() as in AcceptBetRequest(), because the
    // next line leaves this screen without waiting for the reply.
    Call(&getMain(), CasinoRemoteService::BET_DECLINE, {{"id", m_bet.eventId}}).send(reloadNotifications);
    getMain().enableMainScreen();
}

} // namespace betafriend
