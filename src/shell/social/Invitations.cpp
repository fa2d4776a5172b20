/*
 * Chooses how an invitation goes out: a user without a Facebook id gets the app's own dialog,
 * others the social network's request dialog. The network's answer comes later, so the invitation
 * is copied into the callback. If the request was sent and the account is still the same, report()
 * tells the server and then the caller.
 */
#include "shell/social/Invitations.h"

#include "Utils/Log.h"
#include "platform/SocialNetwork.h"
#include "shell/AppSetup.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"
#include "shell/session/Account.h"
#include "shell/social/InviteDialog.h"

namespace {

// The social network's limit, in bytes of UTF-8.
constexpr qsizetype LONGEST_MESSAGE = 255;

} // namespace

void Invitation::report(const QStringList& ids) const
{
    // Sent first, so that an overlay which the caller puts up is the caller's own to take down.
    Call(&getMain(), CasinoRemoteService::FRIENDS_INVITED, {{"list", QJsonArray::fromStringList(ids)}})
        .intercept([](const Reply& reply) { return !reply.fromTransport(); })
        .send();
    // The owner may have gone while the request dialog was open, and a caller may have given no
    // callback at all.
    if (onInvited && owner.alive())
        onInvited(ids);
}

void Invitations::clickInvites(const Invitation& invitation, const QString& title, const QString& message)
{
    ZiruMain& main = getMain();
    if (main.getUser().facebookId.isEmpty()) {
        showCustomInvitePopup(invitation);
        return;
    }

    QString text = message.isEmpty() ? t("invite-request") : message;
    // Counted in UTF-8 bytes, not characters: 200 letters "é" make 400 bytes and are too long,
    // while 255 ASCII letters just fit. A text over the limit is replaced whole, not cut.
    if (text.toUtf8().size() > LONGEST_MESSAGE)
        text = "Invitation to Kavomark";
    using Answer = SocialNetwork::Answer;
    // The epoch is noted when the dialog opens and compared when the answer comes, so invitations
    // are not reported under an account that has changed meanwhile.
    const auto onAnswer = [invitation, epoch = main.account().epoch()](const Answer& answer) {
        if (answer.outcome != Answer::Sent)
            Utils::debugInfo("Game request", answer.outcome == Answer::Cancelled ? "cancelled" : "failed");
        else if (epoch == getMain().account().epoch())
            invitation.report(answer.recipients);
    };
    main.setup().socialNetwork->showGameRequest(title.isEmpty() ? t("invite-request-title") : title, text,
                                                this, onAnswer);
}

void Invitations::showCustomInvitePopup(const Invitation& invitation)
{
    // One dialog at a time: an open one is closed before m_dialog is pointed at its successor.
    if (m_dialog && !isRetired(m_dialog))
        m_dialog->close();
    m_dialog = new InviteDialog(invitation, this);
}
