/*
 * Loads the user's details, applies them to the shared user record and keeps the header in step.
 * Replies pass through apply(), which tells a new user from a known one by the player id, and the
 * first successful load then creates the header. suspend() drops only the session's part, while
 * forget() clears everything and raises the epoch. That counter lets a request notice that its
 * user has changed under way.
 */
#include "shell/session/Account.h"

#include "Utils/ExceptionLogger.h"
#include "shell/Call.h"
#include "shell/ZiruHeader.h"
#include "shell/ZiruMain.h"
#include "shell/sections/Navigation.h"

Account::Account(Clip& mainScreen)
    : m_mainScreen(mainScreen)
{
}

void Account::loadUserDetails(bool full)
{
    Call(this, CasinoRemoteService::INFO, full ? Params() : Params{{"list", "player"}})
        .latest(m_request)
        // Not even an expired session starts a new sign-in here: that could go round in circles.
        .intercept([](const Reply& reply) {
            // Returning true marks the reply as dealt with, after the error has been reported.
            getMain().onRequestError(reply);
            return true;
        })
        .send([this, full](const Reply& reply) {
            // Going from one known user to another raises the epoch, say from 0 to 1, and a
            // player-only load is followed by a full one. A first sign-in has nobody to forget, so
            // the epoch stays put.
            const int before = m_epoch;
            onDetails(reply);
            // The player's part turned out to be somebody else's, whose room is still unknown.
            if (!full && m_epoch != before)
                loadUserDetails(true);
        });
}

void Account::onDetails(const Reply& reply)
{
    apply(reply);
    if (!m_user.signedIn())
        getMain().onRequestError(reply);
    else if (!m_header)
        completeSignIn();
}

void Account::apply(const Reply& reply)
{
    ZiruMain& main = getMain();
    // Without a session token the reply is ignored, so one that arrives after the token is gone
    // cannot bring the user back.
    if (!main.server.data.contains("authToken"))
        return;

    if (const QString id = reply["player"]["id"].text(); !id.isEmpty()) {
        // Runs before the new data is read, since forget() empties the whole user record. For the
        // same id the record is updated in place.
        if (id != m_knownId)
            forget();
        m_knownId = id;
        m_user.readPlayer(reply["player"]);
        main.errorReporter().updateUser(id);
    }
    if (!m_user.signedIn())
        return;

    // The reply's room has no manager flag, so the earlier one is carried over; it is false if no
    // room was known.
    if (const Json room = reply["pitboss"]; room.isMap())
        m_user.pitboss = {room["name"].text(), room["next"].text(),
                          m_user.pitboss && m_user.pitboss->manager};
    // Filled once and then kept, even when the user changes: the packages are not personal data.
    if (m_tokenData.isEmpty()) {
        for (const Json& package : reply["tokens"].list())
            m_tokenData.append(ZiruTokenData::fromJson(package));
    }
    m_loaded = true;

    if (m_header)
        m_header->redraw();
    if (CasinoSection* casino = main.navigation().casino(); casino && casino->hasGame())
        casino->passActulalBalanceValue();
    emit main.connected(reply);
}

void Account::completeSignIn()
{
    m_header = new ZiruHeader(m_mainScreen, this);
    m_header->setChipsMode(m_user.tMode == MODE_TOURNAMENT ? Purse::Tournament : Purse::Chips);
    m_mainScreen.child("authBTN").setVisible(false);
    emit getMain().signedIn();
}

void Account::suspend()
{
    // m_knownId stays, so the same user coming back keeps his header and section, and a different
    // one triggers forget().
    m_request.stop();
    m_user.id.clear();
}

void Account::forget()
{
    if (m_knownId.isEmpty())
        return;
    // The open section may be showing his rooms, bets or contests.
    getMain().enableMainScreen(true);
    // Stopped so that a reply still on its way for the old user is not applied.
    m_request.stop();
    m_knownId.clear();
    m_user = {};
    ++m_epoch;
    if (m_header)
        std::exchange(m_header, nullptr)->close();
    m_mainScreen.child("authBTN").setVisible(true);
    // Sent last, when the record is already empty and the header closed, so listeners see the
    // final state.
    emit getMain().userGone();
}
