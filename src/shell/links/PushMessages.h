#pragma once

#include "platform/PushMessaging.h"

/// Keeps the server told where to send the user's push messages. One that arrives while the app runs is
/// ignored; a tapped one is a link. The device token stays out of the log.
class PushMessages : public QObject {
public:
    explicit PushMessages(PushMessaging& service);

    void initFirebase();

    /// The user's setting.
    static bool getPushesActivated();
    void setPushesActivated(bool on);
    /// Before a logout: cancels the subscription, if there is one, behind the loading overlay. `then` runs
    /// unless that fails.
    void withdrawToken(const std::function<void()>& then);

private:
    void onFirebaseCheckResult(PushMessaging::Availability result);
    void initFCM();
    bool wanted() const;
    void requestToken();
    void subscribeToPushes(const QString& token);

    PushMessaging& m_service;
    bool m_pushesAvailable = false;
    bool m_detailsSeen = false;
    QString m_pushToken;
};
