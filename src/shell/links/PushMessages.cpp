/*
 * Carries the device's push token to the server and cancels it again. initFirebase starts the
 * service and, on Android, has the store services checked first; success leads through
 * onFirebaseCheckResult to initFCM, which sets the flag that wanted() tests. From then on a token
 * comes by requestToken or by a refresh, and both ways end in subscribeToPushes, which keeps it
 * for a language switch and for withdrawToken.
 */
#include "shell/links/PushMessages.h"

#include "Utils/Log.h"
#include "platform/LocalStore.h"
#include "shell/Call.h"
#include "shell/ZiruMain.h"

namespace {

Params subscription(const QString& token)
{
    return {{"type", "firebase"}, {"device", token}, {"platform", getMain().getPlatform()}};
}

// Leaves alone an overlay that is up for something else, but tells of every failure.
void sendAside(const QObject* owner, const RemoteAction& action, const Params& params)
{
    Call(owner, action, params)
        .inBackground()
        .intercept([](const Reply& reply) {
            if (reply.fromTransport())
                getMain().onRequestError(reply);
            return reply.fromTransport();
        })
        .send();
}

} // namespace

PushMessages::PushMessages(PushMessaging& service)
    : m_service(service)
{
    // Only the first `connected` asks. If it comes before initFCM, wanted() turns it away and
    // initFCM asks for itself later.
    on(&getMain(), &ZiruMain::connected, this, [this] {
        if (!std::exchange(m_detailsSeen, true))
            requestToken();
    });
    // The locale is part of the subscription, so a token that is already known is sent again with
    // the new one.
    on(&getMain(), &ZiruMain::languageSwitched, this, [this] {
        if (!m_pushToken.isEmpty())
            subscribeToPushes(m_pushToken);
    });
}

void PushMessages::initFirebase()
{
    if (!m_service.start())
        getMain().showError("Firebase not found!");
    else if (getMain().getPlatform() == "android")
        m_service.checkStoreServices(
            this, [this](PushMessaging::Availability result) { onFirebaseCheckResult(result); });
    else
        onFirebaseCheckResult(PushMessaging::Availability::Success);
}

void PushMessages::onFirebaseCheckResult(PushMessaging::Availability result)
{
    static constexpr std::array names{
        "Firebase.SUCCESS",          "Firebase.SERVICE_MISSING",  "Firebase.SERVICE_VERSION_UPDATE_REQUIRED",
        "Firebase.SERVICE_UPDATING", "Firebase.SERVICE_DISABLED", "Firebase.SERVICE_INVALID"};
    // The value of the result is the index, so the names must keep the order of the enum; at()
    // throws on a value past the sixth.
    const char* name = names.at(size_t(result));
    if (result != PushMessaging::Availability::Success) {
        Utils::debugError(name);
        return;
    }
    Utils::debugInfo(name);
    initFCM();
}

void PushMessages::initFCM()
{
    // Must be set before requestToken below, which would otherwise return at wanted().
    m_pushesAvailable = true;
    m_service.startMessaging();
    on(&m_service, &PushMessaging::tokenRefreshed, this,
       [this](const QString& token) { subscribeToPushes(token); });
    requestToken();
}

bool PushMessages::wanted() const
{
    // Tested when a token is asked for and again when it arrives, since the user may have signed
    // out or changed the setting in between.
    return m_pushesAvailable && getMain().getUser().signedIn() && getPushesActivated();
}

void PushMessages::requestToken()
{
    if (!wanted())
        return;
    m_service.requestToken(this, [this](const QString& token, const QString& error) {
        if (!error.isEmpty())
            Utils::debugError("onTokenReceived error: " + error);
        if (!token.isEmpty())
            subscribeToPushes(token);
    });
}

void PushMessages::subscribeToPushes(const QString& token)
{
    if (!wanted())
        return;
    m_pushToken = token;
    Params params = subscription(token);
    params.insert("locale", getMain().locale());
    sendAside(this, CasinoRemoteService::SUBSCRIBE, params);
}

bool PushMessages::getPushesActivated()
{
    return LocalStore("SettingsData").value("pushesActivated").toBool(true);
}

void PushMessages::setPushesActivated(bool on)
{
    // Stored before requestToken runs, because wanted() reads the setting back from the store.
    LocalStore("SettingsData").set("pushesActivated", on);
    if (on)
        requestToken();
    else
        sendAside(this, CasinoRemoteService::UNSUBSCRIBE, subscription(""));
}

void PushMessages::withdrawToken(const std::function<void()>& then)
{
    if (m_pushToken.isEmpty()) {
        then();
        return;
    }
    // The token is forgotten before the call goes out, so a language switch in the meantime cannot
    // subscribe it again.
    Call(this, CasinoRemoteService::UNSUBSCRIBE, subscription(std::exchange(m_pushToken, {})))
        .loading("")
        .send([then](const Reply&) { then(); });
}
