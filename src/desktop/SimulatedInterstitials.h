#pragma once

#include "platform/AdNetworks.h"

namespace desktop {

/// Stands in for the interstitial network. It needs no identifiers, so it is ready without being started, but
/// it has an ad only once in a while, and none for a newcomer.
class SimulatedInterstitials : public InterstitialAds {
public:
    SimulatedInterstitials();

    void start(const QString&, const QString&) override {}
    bool hasInterstitial(Placement placement) const override;
    void showInterstitial(Placement placement) override;
};

} // namespace desktop
