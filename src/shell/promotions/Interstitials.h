#pragma once

#include "platform/AdNetworks.h"

/// When a full-screen ad is asked for: on entering the app, once a day, and after every wager.
class Interstitials : public QObject {
public:
    /// Null for none.
    explicit Interstitials(InterstitialAds* network);

    void initInterstitialAds();
    void onWagerPosted();

private:
    void checkAndShowSomeAdsVideoMobileOnce();
    void showEntryAd();
    void showInterstitial(InterstitialAds::Placement placement);

    InterstitialAds* m_network;
    bool m_autoStartAds = true;
    bool m_interstitialReady = false;
};
