#pragma once

#include "Utils/UserInfo.h"
#include "platform/Clip.h"
#include "services/remote/Reply.h"

class ZiruHeader;

/// What the app knows about the signed-in user, and the header that shows it.
class Account : public QObject {
public:
    explicit Account(Clip& mainScreen);

    UserInfo& user() { return m_user; }
    ZiruHeader* header() const { return m_header; }
    const QList<ZiruTokenData>& tokenData() const { return m_tokenData; }
    /// A user-details reply has been applied in this run.
    bool loaded() const { return m_loaded; }
    /// Changes whenever a user goes, so that what was asked for him is not applied to the next.
    int epoch() const { return m_epoch; }

    /// All the details, or only the player's.
    void loadUserDetails(bool full);
    void apply(const Reply& reply);

    /// The session has ended, but the same user may be about to get another.
    void suspend();
    /// Leaves nothing of the user.
    void forget();

private:
    void onDetails(const Reply& reply);
    void completeSignIn();

    Clip& m_mainScreen;
    UserInfo m_user;
    /// Whose data the app holds. It outlasts `m_user.id` while a session is being renewed.
    QString m_knownId;
    ZiruHeader* m_header = nullptr;
    QList<ZiruTokenData> m_tokenData;
    bool m_loaded = false;
    int m_epoch = 0;
    Handle m_request;
};
