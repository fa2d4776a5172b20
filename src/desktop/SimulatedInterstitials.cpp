/*
 * Rations pretend adverts by a timestamp in the local store. The constructor begins a first pause
 * if none is recorded, and each advert shown begins the next, so two are at least 30 minutes apart
 * by the clock.
 */
#include "desktop/SimulatedInterstitials.h"

#include "desktop/StandIn.h"
#include "platform/Clock.h"
#include "platform/LocalStore.h"

namespace desktop {
namespace {

constexpr std::chrono::seconds PAUSE = 30min;
constexpr const char* RECORD = "SimulatedAds";

void beginPause()
{
    LocalStore(RECORD).set("next", currentTime().toSecsSinceEpoch() + PAUSE.count());
}

} // namespace

SimulatedInterstitials::SimulatedInterstitials()
{
    // Deferred to the event loop, so that the creator can connect to `initialized` first.
    after(this, 0ms, [this] {
        if (LocalStore(RECORD).value("next").isUndefined())
            beginPause();
        emit initialized();
    });
}

bool SimulatedInterstitials::hasInterstitial(Placement) const
{
    return currentTime().toSecsSinceEpoch() >= LocalStore(RECORD).value("next").toInteger();
}

void SimulatedInterstitials::showInterstitial(Placement placement)
{
    if (!hasInterstitial(placement))
        return;
    beginPause();
    StandIn::open("desktop/Interstitial", this, {});
}

} // namespace desktop
