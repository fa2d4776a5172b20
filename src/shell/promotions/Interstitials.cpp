/*
 * Decides when the network is asked for an ad. Sign-in and the network's own initialization both
 * lead, after a delay, to showEntryAd, so it does not matter which comes first. Both the entry ad
 * and the one after a wager wait for m_interstitialReady.
 */
#include "shell/promotions/Interstitials.h"

#include "Utils/Log.h"
#include "platform/Clock.h"
#include "platform/LocalStore.h"
#include "shell/AppSetup.h"
#include "shell/ZiruMain.h"

namespace {

constexpr Millis ENTRY_DELAY = 1000ms;

} // namespace

Interstitials::Interstitials(InterstitialAds* network)
    : m_network(network)
{
}

void Interstitials::initInterstitialAds()
{
    // Nothing is connected without a network, so m_interstitialReady stays false and onWagerPosted
    // never reaches the null pointer.
    if (!m_network)
        return;
    ZiruMain& main = getMain();
    on(&main, &ZiruMain::connected, this, [this](const Reply& reply) {
        // A reply that lacks either part leaves the flag as it was.
        if (reply.has("player") && reply.has("settings"))
            m_autoStartAds = reply["settings"]["autoStartAds"].truthy();
    });
    on(&main, &ZiruMain::signedIn, this, [this] { checkAndShowSomeAdsVideoMobileOnce(); });
    on(m_network, &InterstitialAds::initialized, this, [this] {
        m_interstitialReady = true;
        checkAndShowSomeAdsVideoMobileOnce();
    });

    // Started after the handlers are connected, so that `initialized` cannot be missed.
    if (main.getPlatform() == "ios" || main.getPlatform() == "android") {
        const PlatformSettings& settings = main.setup().settings.of(main.getPlatform());
        m_network->start(settings.interstitialAppId, settings.interstitialSignature);
    }
}

void Interstitials::checkAndShowSomeAdsVideoMobileOnce()
{
    if (getMain().getUser().signedIn() && m_autoStartAds)
        after(this, ENTRY_DELAY, [this] { showEntryAd(); });
}

void Interstitials::showEntryAd()
{
    const LocalStore stamp("Enter");
    const QString today = currentTime().date().toString("d/M/yyyy");
    if (!m_interstitialReady || stamp.value("date") == today)
        return;
    // Written before the ad is asked for, so the day is used up even if none is shown. It also
    // stops a second timer, since both sign-in and initialization may have set one.
    stamp.set("date", today);
    showInterstitial(InterstitialAds::Placement::Default);
}

void Interstitials::onWagerPosted()
{
    if (m_interstitialReady)
        showInterstitial(InterstitialAds::Placement::LevelComplete);
}

void Interstitials::showInterstitial(InterstitialAds::Placement placement)
{
    if (!m_network->hasInterstitial(placement))
        Utils::debugWarn("No interstitial is cached");
    m_network->showInterstitial(placement);
}
