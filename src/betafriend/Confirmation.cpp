/*
 * Previews a finished draft and sends it once the user confirms. InitializeConfirmation() stores
 * the draft and draws it as a FriendBet seen from the user's side. A personal bet is sent in one
 * step, while a sports pick is uploaded first and its wager id goes into the second request. The
 * Confirm and Cancel buttons are switched off while a request or the cancel question is open.
 */
#include "betafriend/Confirmation.h"

#include "Utils/Buttons.h"
#include "betafriend/BetForm.h"
#include "betafriend/BetViews.h"
#include "platform/Clock.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"
#include "sports/lines/WagerUpload.h"

namespace betafriend {

Confirmation::Confirmation(Clip& holder, QObject* section)
    : Screen("BetConfirmation", holder, section)
{
    const auto leave = [] { getMain().enableMainScreen(); };
    addCreatedBox(leave);
    // Answering No or closing the box gives the buttons back, which the Cancel handler below
    // turned off when it opened the box.
    Clip& cancelBox = addBox("CancelBetCreate", {"NoBtn", "CloseBtn"}, [this] { setButtonsLive(true); });
    onButton(cancelBox.child("YesBtn"), this, leave);

    onButton(child("ConfirmBtn"), this, [this] { createBet(); });
    onButton(child("CancelBtn"), this, [this, &cancelBox] {
        setButtonsLive(false);
        cancelBox.setVisible(true);
    });
    initializeI18N(this, [this] { fillTexts(); });
}

void Confirmation::fillTexts()
{
    const QString title = tU("app-betafriend-betafriend", "Bet A Friend");
    showText(clip(), "TitlePersonal", title);
    showText(clip(), "TitleSports", title + " - " + tU("app-main-sports", "Sports"));
    labelMatchup(clip());
    labelPrivacy(clip());
    applyWording(clip(), {{"ConfirmBtn", "app-button-start-bet", "Start Bet", Upper},
                          {"CancelBtn", "app-button-cancel", "Cancel", Upper}});
}

void Confirmation::InitializeConfirmation(const BetDraft& draft)
{
    // Kept as a copy, because createBet() and doCreateBet() build their requests from it later.
    m_draft = draft;
    const UserInfo& user = getMain().getUser();
    const FriendBet bet = draft.preview({user.id, user.name, user.photo});
    showChildren(clip(), {"TitlePersonal", "Privacy"}, bet.personal);
    showChildren(clip(), {"TitleSports"}, !bet.personal);
    showPrivacy(clip(), draft.proposition.betPublic);
    showSubject(clip(), bet);
    showFigures(clip(), bet);
    for (const Side side : BOTH_SIDES) {
        const QString prefix = side == Team ? "My" : "Opp";
        showText(clip(), prefix + "Name", bet.sides[side].name);
        showText(clip(), prefix + "List", bet.sides[side].names.join('\n'));
    }
    // A bet that went through leaves both buttons off, so each new draft must turn them on again.
    setButtonsLive(true);
}

void Confirmation::setButtonsLive(bool live)
{
    for (const char* button : {"ConfirmBtn", "CancelBtn"})
        setButtonEnabled(child(button), live);
}

void Confirmation::createBet()
{
    const std::optional<sports::ZiruLineBet>& pick = m_draft.proposition.bafSelectedBet;
    // A pick for one of START_PERIODS is refused once its event has begun. This comes before the
    // buttons are turned off, so they stay live after the warning.
    if (pick && sports::START_PERIODS.contains(pick->Period) && pick->hasStarted(currentTime())) {
        return getMain().showMessageBox(
            t("app-message-warning", "Warning") + '!',
            t("app-mesage-events-started", "Events you have selected have already begun"));
    }

    // Turned off before anything is sent, so a second press can't send the same bet twice. Failure
    // in either step turns them on again.
    setButtonsLive(false);
    if (!pick)
        return doCreateBet();
    sports::sendDataToDB(sports::BetList{*pick}, visit(),
                         {.accepted = [this](const QString& wagerId) { doCreateBet(wagerId); },
                          .failed = [this](bool) { setButtonsLive(true); }});
}

// Reached directly for a personal bet, with an empty wager id, or from the accepted upload of a
// sports pick, with the id it was given.
void Confirmation::doCreateBet(const QString& wagerId)
{
    const Proposition& proposition = m_draft.proposition;
    sendBet(CasinoRemoteService::BET_CREATE, m_draft.form(wagerId),
            {"risk1", proposition.terms(Team).risk, proposition.betTitle},
            t("app-betafriend-message-bet", "Bet"), [this] { setButtonsLive(true); });
}

} // namespace betafriend
