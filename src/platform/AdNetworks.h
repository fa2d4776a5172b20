#pragma once

#include <QObject>

// The networks tell the server what a user has earned. The app only hears that there is something to reload.

/// Full-screen ads.
class InterstitialAds : public QObject {
    Q_OBJECT

public:
    enum class Placement { Default, LevelComplete };

    virtual void start(const QString& appId, const QString& signature) = 0;
    virtual bool hasInterstitial(Placement placement) const = 0;
    /// Shows nothing when there is nothing cached.
    virtual void showInterstitial(Placement placement) = 0;

signals:
    void initialized();
};

/// Videos that pay whoever watches them to the end.
class RewardedVideo : public QObject {
    Q_OBJECT

public:
    virtual bool isSupported() const = 0;
    /// Whom the server is to pay.
    virtual void setCustomId(const QString& userId) = 0;
    virtual void configure(const QString& version, const QString& appId, const QStringList& zones) = 0;
    virtual bool isAvailable(const QString& zone) const = 0;
    /// Plays at once, without asking for confirmation.
    virtual void play(const QString& zone) = 0;

signals:
    void started();
    void finished(bool success);
    void rewarded(bool success);
    void availabilityChanged(bool available);
    void status(const QString& line);
};

/// Offers that pay whoever completes them. Each touchpoint pays into one purse.
class OfferWall : public QObject {
    Q_OBJECT

public:
    enum class Event { Opened, Closed, BalanceUpdate };

    virtual void setUserId(const QString& userId) = 0;
    virtual void registerTouchpoint(const QString& touchpoint, const QString& integrationCode) = 0;
    virtual void checkAvailability(const QString& touchpoint) = 0;
    virtual void open(const QString& touchpoint) = 0;
    /// What has been earned at the touchpoint since the last withdrawal.
    virtual qint64 withdraw(const QString& touchpoint) = 0;

signals:
    void happened(OfferWall::Event event, const QString& touchpoint);
};
