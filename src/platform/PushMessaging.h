#pragma once

#include "platform/Owner.h"

#include <QJsonObject>

#include <optional>

/// The push service.
class PushMessaging : public QObject {
    Q_OBJECT

public:
    /// Of the phone's store services, which messaging needs on Android.
    enum class Availability { Success, Missing, UpdateRequired, Updating, Disabled, Invalid };
    using TokenCallback = std::function<void(const QString& token, const QString& error)>;

    /// False if the service cannot start.
    virtual bool start() = 0;
    virtual void checkStoreServices(Owner owner, std::function<void(Availability)> done) = 0;
    virtual void startMessaging() = 0;
    virtual void requestToken(Owner owner, TokenCallback done) = 0;
    /// The payload, if the app was invoked by a tap on a message.
    virtual std::optional<QJsonObject> payloadOf(const QStringList& arguments) const = 0;

signals:
    void tokenRefreshed(const QString& token);
    /// While the app is running.
    void messageReceived(const QString& payload);
};
