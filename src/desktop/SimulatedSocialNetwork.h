#pragma once

#include "desktop/LocalBackend.h"
#include "platform/SocialNetwork.h"

namespace desktop {

/// Stands in for the social network: its profiles live on the local server.
class SimulatedSocialNetwork : public QObject, public SocialNetwork {
public:
    explicit SimulatedSocialNetwork(const QString& serverAddress);

    void start(const QString& appId) override;
    void logIn(const QStringList& permissions, Owner owner, std::function<void(const Login&)> done) override;
    void showGameRequest(const QString& title, const QString& message, Owner owner,
                         AnswerCallback done) override;
    void shareLink(const QString& address, Owner owner, AnswerCallback done) override;
    QString keyHash() const override { return "simulated"; }

private:
    LocalBackend m_backend;
};

} // namespace desktop
