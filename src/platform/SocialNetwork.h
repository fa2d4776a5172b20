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

    /// How one of the network's dialogs ended.
    struct Answer {
        enum Outcome { Sent, Cancelled, Failed };

        Outcome outcome;
        /// Of a game request.
        QStringList recipients;
    };
    using AnswerCallback = std::function<void(const Answer&)>;

    virtual ~SocialNetwork() = default;

    virtual void start(const QString& appId) = 0;
    virtual void logIn(const QStringList& permissions, Owner owner,
                       std::function<void(const Login&)> done) = 0;
    /// Offers only those friends who do not use the app yet.
    virtual void showGameRequest(const QString& title, const QString& message, Owner owner,
                                 AnswerCallback done) = 0;
    virtual void shareLink(const QString& address, Owner owner, AnswerCallback done) = 0;
    /// By which the network recognises this build of the app.
    virtual QString keyHash() const = 0;
};
