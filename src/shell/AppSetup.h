#pragma once

#include "shell/sections/Sections.h"

class AccountPanels;
class InAppPurchase;
class InterstitialAds;
class LinkService;
class OfferWall;
class PushMessaging;
class RewardedVideo;
class SocialNetwork;

/// The settings that differ between iOS and Android.
struct PlatformSettings {
    QString rateUsLink;
    QString interstitialAppId;
    QString interstitialSignature;
    QString videoAppId;
    QString videoZone;
    QString rewardedZone;
};

/// The settings of the build, less what the command line overrides.
struct Settings {
    /// Scheme and host, without a trailing slash.
    QString serverAddress;
    /// Keeps the saved sign-in apart for each server and data folder.
    QString sessionScope;
    QString socialAppId;
    /// The app's page at the social network: a host and one path segment, ending with "/".
    QString canvasAddress;
    QString storePublicKey;
    /// The offer wall's integration codes, by touchpoint.
    QMap<QString, QString> offerWallCodes;
    PlatformSettings ios;
    PlatformSettings android;

    /// Android's settings serve every platform but iOS.
    const PlatformSettings& of(const QString& platform) const { return platform == "ios" ? ios : android; }
};

/// Everything that the shell is given by the program around it.
struct AppSetup {
    Settings settings;
    SectionMakers sections;
    std::shared_ptr<AccountPanels> panels;
    std::shared_ptr<SocialNetwork> socialNetwork;
    std::shared_ptr<InAppPurchase> appStore;
    /// Null for an app without interstitials.
    std::shared_ptr<InterstitialAds> interstitials;
    std::shared_ptr<RewardedVideo> rewardedVideo;
    std::shared_ptr<OfferWall> offerWall;
    std::shared_ptr<PushMessaging> pushMessaging;
    std::shared_ptr<LinkService> linkService;
};
