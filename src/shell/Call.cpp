/*
 * Sends one request for a screen and decides, when the reply comes, who may hear of it. The
 * chained setters only store options; send() copies the whole Call into a closure, so the original
 * may be a temporary. The request is owned by ZiruMain and not by the screen, so conclude() runs
 * even after the screen has gone. There the lease tells whether the screen still wants the reply,
 * and the user epoch whether the same user is signed in.
 */
#include "shell/Call.h"

#include "shell/ZiruMain.h"
#include "shell/session/Account.h"
#include "shell/ui/Overlays.h"

Call::Call(Owner owner, const RemoteAction& action, Params params)
    : m_lease(std::make_shared<Lease>(Lease{std::move(owner)}))
    , m_action(action)
    , m_params(std::move(params))
{
}

Call& Call::loading(const QString& text)
{
    m_loadingText = text;
    return *this;
}

Call& Call::latest(Handle& slot)
{
    // The slot shares the lease that conclude() asks, which is how stopping it reaches a request
    // already on its way.
    slot = Handle(m_lease);
    return *this;
}

Call& Call::movesChips(Handler settle)
{
    m_movesChips = true;
    m_settle = std::move(settle);
    return *this;
}

Call& Call::expecting(const char* marks)
{
    m_expected = marks;
    return *this;
}

Call& Call::inBackground()
{
    m_inBackground = true;
    return *this;
}

Call& Call::intercept(std::function<bool(const Reply&)> handler)
{
    return intercept(
        [handler = std::move(handler)](const Request&, const Reply& reply) { return handler(reply); });
}

Call& Call::intercept(std::function<bool(const Request&, const Reply&)> handler)
{
    m_intercept = std::move(handler);
    return *this;
}

Call& Call::onFailure(std::function<void()> handler)
{
    m_onFailure = std::move(handler);
    return *this;
}

void Call::send(Handler onSuccess)
{
    ZiruMain& main = getMain();
    if (m_loadingText)
        main.showLoadingScreen(*m_loadingText);
    m_onSuccess = std::move(onSuccess);
    m_userEpoch = main.account().epoch();
    // Read after showLoadingScreen(), so that the number includes this call's own overlay. This
    // and the fields above must be set before the copy below is made, because conclude() runs on
    // the copy.
    m_overlayShowing = main.overlays().loadingShowing();

    const auto finish = [call = std::make_shared<Call>(*this)](const Request& request, const Reply& reply) {
        call->conclude(request, reply);
    };
    main.remote.call(main.server, m_action, m_params, &main, finish, finish);
}

void Call::conclude(const Request& request, const Reply& reply)
{
    ZiruMain& main = getMain();
    const bool sameUser = m_userEpoch == main.account().epoch();
    // Worked out before the lease is ended in the next step. The handlers then run with the slot
    // already free for a new request.
    const bool wanted = sameUser && m_lease->live();
    m_lease->ended = true;

    // Unless something else has put the overlay up since, and is still waiting behind it.
    if (!m_inBackground && m_overlayShowing == main.overlays().loadingShowing())
        main.hideLoadingScreen();

    const bool accepted = !request.isError && !reply.failed() && isAcceptance(reply);
    if (accepted) {
        if (sameUser && m_settle)
            m_settle(reply);
        if (wanted && m_onSuccess)
            m_onSuccess(reply);
        return;
    }

    const bool intercepted = wanted && m_intercept && m_intercept(request, reply);
    // A failure that moved chips is reported even when the screen has gone, but not to another
    // user.
    if (!intercepted && (wanted || (sameUser && m_movesChips)))
        report(request, reply);
    // The owner is asked again because the interceptor or the report may have closed the screen.
    if (wanted && m_onFailure && m_lease->owner.alive())
        m_onFailure();
}

// A page of markup, or an answer garbled on the way, says nothing of a failure, and yet nothing in it may
// be counted as chips moved or a record made.
bool Call::isAcceptance(const Reply& reply) const
{
    if (!m_action.accepted && !m_movesChips)
        return true;
    // Null marks ask for nothing, so a chip request whose action names no members still needs a
    // JSON object.
    return reply.isMap() && reply.carries(m_action.accepted) && reply.carries(m_expected);
}

void Call::report(const Request& request, const Reply& reply) const
{
    ZiruMain& main = getMain();
    const bool refused = reply.failed() && !reply.fromTransport();
    if (!refused) {
        if (!m_inBackground || m_movesChips)
            main.onRequestError(reply);
        return;
    }
    // A session that has been replaced in the meantime cannot expire the new one.
    const bool earlierSession = main.server.data.contains("authToken") &&
                                !request.variables.contains({"authToken", main.server.data["authToken"]});
    if (earlierSession && reply.code() == ZiruMain::SESSION_EXPIRED)
        main.onRequestError(reply);
    else
        main.checkIfError(reply);
}
