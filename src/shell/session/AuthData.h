#pragma once

#include "platform/Owner.h"

/// The saved tokens. They are held in memory and copied to the keychain; where there is none, they last for
/// the run.
class AuthData : public QObject {
public:
    /// `scope` keeps the sign-ins of different servers and data folders apart.
    explicit AuthData(const QString& scope);

    /// Reads the keychain. A token that was set meanwhile wins over the stored ones.
    void open(std::function<void()> done);

    const QString& authToken() const { return m_authToken; }
    const QString& facebookToken() const { return m_facebookToken; }
    /// An empty token clears the entry.
    void setAuthToken(const QString& token);
    void setFacebookToken(const QString& token);

private:
    void save();

    QString m_key;
    QString m_authToken;
    QString m_facebookToken;
    bool m_changed = false;
};
