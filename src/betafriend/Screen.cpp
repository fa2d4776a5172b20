/*
 * Ties server requests and pop-up boxes to the time a screen is on view, and carries a new bet
 * from request to announcement. When the screen's clip is hidden, the owner of its requests is
 * replaced and its boxes are hidden. addCreatedBox() has to run before sendBet(), which fills and
 * shows the box that it wired. The free functions check the user's chips before a bet and refresh
 * the shell's notifications after one.
 */
#include "betafriend/Screen.h"

#include "Utils/Buttons.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"
#include "shell/notifications/ZiruNotifications.h"

namespace betafriend {
namespace {

// Hands `enough` back unchanged, so that a caller can check and tell the user in one expression.
bool insist(bool enough, const QString& message)
{
    if (!enough)
        getMain().showMessageBox(t("app-label-error", "Error"), message, true);
    return enough;
}

} // namespace

Screen::Screen(const QString& art, Clip& holder, QObject* section)
    : View("betafriend/" + art, holder, section)
    , m_visit(new QObject(this))
{
    // The new owner is in place before the old one is retired, so visit() has a live object to
    // give to the next request.
    on(&clip(), &QQuickItem::visibleChanged, this, [this] {
        if (!clip().isVisible())
            retire(std::exchange(m_visit, new QObject(this)));
    });
}

Clip& Screen::addBox(const QString& name, std::initializer_list<const char*> dismissers,
                     const std::function<void()>& onDismissed)
{
    Clip& box = child(name);
    box.setVisible(false);
    // Leaving the screen hides the box without running `onDismissed`, which answers only to the
    // buttons.
    on(&clip(), &QQuickItem::visibleChanged, this, [&box] { box.setVisible(false); });
    for (const char* button : dismissers) {
        onButton(box.child(button), this, [&box, onDismissed] {
            box.setVisible(false);
            if (onDismissed)
                onDismissed();
        });
    }
    return box;
}

void Screen::addCreatedBox(const std::function<void()>& onDismissed)
{
    const Clip& box = addBox("ConfirmBetCreate", {"ContinueBtn", "CloseBtn"}, onDismissed);
    initializeI18N(this, [&box] {
        applyWording(box, {{"txtTitle", "app-betafriend-bet-confirmation", "BET(S) CONFIRMATION", Upper},
                           {"ContinueBtn", "app-button-continue", "Continue", Upper}});
    });
}

void Screen::sendBet(const RemoteAction& action, const Params& fields, const Asked& asked,
                     const QString& lead, std::function<void()> onFailure)
{
    Call(visit(), action, fields)
        .loading(t("app-betafriend-creating-bet", "Creating Bet"))
        .movesChips([asked](const Reply& reply) {
            // The action asks for the chips taken, so these are the server's figure; the amount that the
            // user agreed to is only a last resort.
            getMain().getUser().addChips(-reply["bet"][asked.riskField].numberOr(asked.risk));
            getMain().redrawPurse();
        })
        .onFailure(std::move(onFailure))
        .send([this, lead, title = asked.title](const Reply& reply) {
            getMain().showPurse(Purse::Chips);
            getMain().onWagerPosted();
            Clip& box = child("ConfirmBetCreate");
            // The server's title wins, and an empty one gives way to the title that the user was
            // shown.
            const QString told = reply["bet"]["title"].text();
            showText(box, "txtMessageText",
                     QString("%1 '%2' %3!")
                         .arg(lead, told.isEmpty() ? title : told,
                              t("app-betafriend-message-created", "Created")));
            box.setVisible(true);
            emit betCreated();
        });
}

bool affordsToCreate(double risk)
{
    return insist(getMain().getChips() >= risk, t("app-betafriend-message-low-chips-create",
                                                  "You don't have enough chips to create this bet!"));
}

bool affordsToAccept(double risk)
{
    // With 100 chips and a risk of 100 this refuses, while affordsToCreate() agrees.
    return insist(getMain().getChips() > risk,
                  t("app-betafriend-message-low-chips", "You don't have enough chips to accept this bet!"));
}

void reloadNotifications(const Reply&)
{
    getMain().getNotifications().getNotifications();
}

} // namespace betafriend
