#pragma once

#include "platform/AdNetworks.h"
#include "platform/View.h"

/// Chips for watching a video or completing an offer. The networks have the server pay; the app only reloads.
class Rewards : public QObject {
public:
    Rewards(RewardedVideo& video, OfferWall& offerWall);

    void initRewardedVideo();
    void onVideoAds();
    void showEarnChipsDialog();

private:
    void initAdsOnLoaded();
    void startOfferWall();
    void onOfferWallEvent(OfferWall::Event event, const QString& touchpoint);

    RewardedVideo& m_video;
    OfferWall& m_offerWall;
    bool m_offerWallReady = false;
    Lazy<View> m_dialog;
};
