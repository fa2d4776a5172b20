/*
 * Holds two sign-in tokens in memory and mirrors them to the secret store as one JSON entry.
 * Reading is asynchronous, so open() reports through a callback, while the setters take effect at
 * once and write both tokens together.
 */
#include "shell/session/AuthData.h"

#include "Utils/Json.h"
#include "platform/Platform.h"
#include "platform/SecretStore.h"

AuthData::AuthData(const QString& scope)
    : m_key("AuthData " + scope)
{
}

void AuthData::open(std::function<void()> done)
{
    Platform::current().secrets().read(m_key, this, [this, done = std::move(done)](const QString& secret) {
        // A setter may have run while the read was pending; the older stored tokens must not
        // overwrite its value. done() runs either way.
        if (!m_changed) {
            const Json stored = Json::parse(secret.toUtf8());
            m_authToken = stored["authToken"].text();
            m_facebookToken = stored["facebookToken"].text();
        }
        done();
    });
}

void AuthData::setAuthToken(const QString& token)
{
    m_authToken = token;
    save();
}

void AuthData::setFacebookToken(const QString& token)
{
    m_facebookToken = token;
    save();
}

void AuthData::save()
{
    m_changed = true;
    const Json tokens(QJsonObject{{"authToken", m_authToken}, {"facebookToken", m_facebookToken}});
    // The entry is cleared only when both tokens are empty; with one left, the JSON is written
    // with the other as an empty text.
    const bool none = m_authToken.isEmpty() && m_facebookToken.isEmpty();
    Platform::current().secrets().write(m_key, none ? QString() : tokens.stringify());
}
