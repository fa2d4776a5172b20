/*
 * Turns the links and push taps that open the app into a screen, a sign-in or a password form. A
 * link comes in through the link service's report or through onInvokeHandler, is reduced to a
 * path, and goes to doAutoStart, which chooses by the first segment. A password form that has to
 * wait for a sign-in is kept in m_autoStart.
 */
#include "shell/links/DeepLinks.h"

#include "Utils/Log.h"
#include "platform/LinkService.h"
#include "platform/PushMessaging.h"
#include "shell/AppSetup.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"
#include "shell/links/Routes.h"
#include "shell/rules/Links.h"
#include "shell/session/Session.h"

namespace {

QString pathOf(const QString& link)
{
    return parseURL(link, QUrl(getMain().setup().settings.canvasAddress).host());
}

} // namespace

DeepLinks::DeepLinks(LinkService& service, const PushMessaging& push)
    : m_service(service)
    , m_push(push)
{
    on(&getMain(), &ZiruMain::signedIn, this, [this] { openPendingPasswordForm(); });
    // Details for a user who already has his header complete no sign-in, and the next user must not get the
    // form.
    on(&getMain(), &ZiruMain::connected, this, [this] {
        if (getMain().getHeader())
            m_autoStart.clear();
    });
}

void DeepLinks::initializeDeepLinks()
{
    on(&m_service, &LinkService::succeeded, this, [this](const QString& report) { initSuccessed(report); });
    on(&m_service, &LinkService::failed, this,
       [](const QString& report) { Utils::debugInfo("Link service failed", loggablePath(report)); });
    m_service.start();
}

void DeepLinks::initSuccessed(const QString& report)
{
    Utils::debugInfo("Link service succeeded");
    // Setting m_ready makes a repeated report do nothing. A click link in onInvokeHandler clears
    // it again, so that the report on that click is acted on.
    if (!std::exchange(m_ready, true))
        doAutoStart(pathOf(Json::parse(report.toUtf8())["$canonical_url"].text()));
}

void DeepLinks::onInvokeHandler(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return;
    const QString& first = arguments.first();
    Utils::debugInfo("INVOKE", loggablePath(first));
    if (first.startsWith("fb" + getMain().setup().settings.socialAppId + "://open?link_click_id")) {
        m_ready = false;
        m_service.resolveClick(first);
        return;
    }

    const std::optional<QJsonObject> payload = m_push.payloadOf(arguments);
    const QString path = payload ? Json(*payload)["link"].text() : pathOf(first);
    // With nobody signed in the path is also kept for the sign-in, but openPendingPasswordForm
    // uses it just for "setpass" and drops any other.
    m_autoStart = getMain().getUser().signedIn() ? QString() : path;
    doAutoStart(path);
}

void DeepLinks::doAutoStart(const QString& path)
{
    Utils::debugInfo("autoStart", loggablePath(path));
    if (path.isEmpty())
        return;
    const QStringList segments = segmentsOf(path);
    const bool signedIn = getMain().getUser().signedIn();
    // "activate/abc" activates the code "abc" if nobody is signed in; for a signed-in user it
    // falls through to openRoute.
    if (segments[0] == "activate" && !signedIn) {
        doAutoLogin(segments.value(1));
    } else if (segments[0] == "setpass" && signedIn) {
        getMain().session().showPasswordForm(segments.value(1));
    } else {
        Utils::debugInfo("DeepLink", loggablePath(path));
        openRoute(segments);
    }
}

void DeepLinks::doAutoLogin(const QString& code)
{
    Call(this, CasinoRemoteService::AUTH_ACTIVATE, {{"code", code}})
        .loading(t("app-message-loading", "Loading…"))
        .send([this](const Reply& reply) {
            // The form cannot open yet, as the profile is still loading. The code from the reply,
            // not the one in the link, waits in m_autoStart until signedIn.
            if (getMain().session().begin(reply, t("app-message-loading-profile", "Loading Profile…")))
                m_autoStart = "setpass/" + reply["code"].text();
        });
}

void DeepLinks::openPendingPasswordForm()
{
    // Taking the path out empties m_autoStart, so a later sign-in does not open the form again.
    const QStringList segments = segmentsOf(std::exchange(m_autoStart, {}));
    if (segments[0] == "setpass")
        getMain().session().showPasswordForm(segments.value(1));
}
