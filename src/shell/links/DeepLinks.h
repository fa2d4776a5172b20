#pragma once

#include <QObject>

class LinkService;
class PushMessaging;

/// Takes links from the operating system, from tapped push messages and from the link service, and follows
/// them.
class DeepLinks : public QObject {
public:
    DeepLinks(LinkService& service, const PushMessaging& push);

    void initializeDeepLinks();
    void onInvokeHandler(const QStringList& arguments);

private:
    void initSuccessed(const QString& report);
    void doAutoStart(const QString& path);
    void doAutoLogin(const QString& code);
    void openPendingPasswordForm();

    LinkService& m_service;
    const PushMessaging& m_push;
    /// A path that waits for a sign-in. Only "setpass" is then followed, and only once.
    QString m_autoStart;
    /// The service has reported, and is not heard again until a click reopens the app.
    bool m_ready = false;
};
