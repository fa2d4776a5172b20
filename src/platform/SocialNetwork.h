#pragma once

#include "platform/Owner.h"

/// The social network's SDK.
class SocialNetwork {
public:
    struct Login {
        enum Outcome { Succeeded, Cancelled, Failed };

        Outcome outcome;
        QString accessToken;
        QString error;
    };

    virtual ~SocialNetwork() = default;

    virtual void start(const QString& appId) = 0;
    virtual void logIn(const QStringList& permissions, Owner owner,
                       std::function<void(const Login&)> done) = 0;
    /// By which the network recognises this build of the app.
    virtual QString keyHash() const = 0;
};
