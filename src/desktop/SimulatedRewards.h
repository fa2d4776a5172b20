#pragma once

#include "desktop/LocalBackend.h"
#include "platform/AdNetworks.h"

#include <QHash>

// These two have the local server pay, as the real networks would have the real one.
namespace desktop {

/// Stands in for the rewarded-video network, with a commercial of a few seconds.
class SimulatedRewardedVideo : public RewardedVideo {
public:
    explicit SimulatedRewardedVideo(const QString& serverAddress);

    bool isSupported() const override { return true; }
    void setCustomId(const QString& userId) override { m_userId = userId; }
    void configure(const QString&, const QString&, const QStringList&) override {}
    bool isAvailable(const QString&) const override { return !m_userId.isEmpty(); }
    void play(const QString& zone) override;

private:
    LocalBackend m_backend;
    QString m_userId;
};

/// Stands in for the offer wall, with one offer at each touchpoint.
class SimulatedOfferWall : public OfferWall {
public:
    explicit SimulatedOfferWall(const QString& serverAddress);

    void setUserId(const QString& userId) override { m_userId = userId; }
    void registerTouchpoint(const QString&, const QString&) override {}
    void checkAvailability(const QString&) override {}
    void open(const QString& touchpoint) override;
    qint64 withdraw(const QString& touchpoint) override { return m_earned.take(touchpoint); }

private:
    void complete(const QString& touchpoint);

    LocalBackend m_backend;
    QString m_userId;
    QHash<QString, qint64> m_earned;
};

} // namespace desktop
