/*
 * Ties a video network and an offer wall to the user's balances. Each sign-in gives the networks
 * the user's id, and a rewarded video or a balance event from the wall ends in reloadBalances. The
 * wall's touchpoints are registered when the earn dialog is first asked for, and the user's choice
 * there opens one of them.
 */
#include "shell/promotions/Rewards.h"

#include "Utils/Log.h"
#include "shell/AppSetup.h"
#include "shell/ZiruMain.h"
#include "shell/store/PurseChoiceDialog.h"

namespace {

// In the order of StoreKind.
constexpr std::array TOUCHPOINTS{"game_chips", "tournament_chips", "tokens_chips"};

const PlatformSettings& platformSettings()
{
    return getMain().setup().settings.of(getMain().getPlatform());
}

void reloadBalances()
{
    // The networks report in their own time, perhaps after the user has signed out, when there is
    // no balance to load.
    if (getMain().getUser().signedIn())
        getMain().loadUserDetails(false);
}

class EarnChipsDialog : public PurseChoiceDialog {
public:
    EarnChipsDialog(OfferWall& offerWall, QObject* owner)
        : PurseChoiceDialog("shell/store/EarnChipsDialog", owner, [&offerWall](StoreKind kind) {
            // The kinds count from 1 and the array from 0: kind 1 opens "game_chips" and kind 3
            // "tokens_chips". A kind of 0 would wrap round to a huge index, and at() would throw.
            offerWall.open(TOUCHPOINTS.at(size_t(kind) - 1));
        })
    {
        showTexts({{"txtTitleText", "app-earn-chips", "Earn Chips"}});
    }
};

} // namespace

Rewards::Rewards(RewardedVideo& video, OfferWall& offerWall)
    : m_video(video)
    , m_offerWall(offerWall)
    , m_dialog([this] { return new EarnChipsDialog(m_offerWall, this); })
{
    on(&getMain(), &ZiruMain::signedIn, this, [this] { initAdsOnLoaded(); });
    on(&offerWall, &OfferWall::happened, this,
       [this](OfferWall::Event event, const QString& touchpoint) { onOfferWallEvent(event, touchpoint); });
}

void Rewards::initRewardedVideo()
{
    if (!m_video.isSupported()) {
        Utils::debugError("Rewarded video is not supported");
        return;
    }
    // This handler and the next three only write to the log; `rewarded` alone leads to a reload,
    // not the end of the video.
    on(&m_video, &RewardedVideo::started, this, [] { Utils::debug("Video started"); });
    on(&m_video, &RewardedVideo::finished, this,
       [](bool success) { Utils::debug("Video finished", success); });
    on(&m_video, &RewardedVideo::availabilityChanged, this,
       [](bool available) { Utils::debug("Video available", available); });
    on(&m_video, &RewardedVideo::status, this,
       [](const QString& line) { Utils::debug("Video status", line); });
    on(&m_video, &RewardedVideo::rewarded, this, [](bool success) {
        if (success)
            reloadBalances();
        else
            Utils::debugError("Video reward failed");
    });
}

// At every sign-in, so that nobody earns for the user before him.
void Rewards::initAdsOnLoaded()
{
    const QString& userId = getMain().getUser().id;
    // Stands before the test for video support, because the offer wall needs the id on platforms
    // without video too.
    m_offerWall.setUserId(userId);
    if (!m_video.isSupported())
        return;
    const PlatformSettings& settings = platformSettings();
    m_video.setCustomId(userId);
    m_video.configure("1.0", settings.videoAppId, {settings.videoZone, settings.rewardedZone});
}

void Rewards::onVideoAds()
{
    const QString& zone = platformSettings().rewardedZone;
    // With no video ready the request is dropped without a message.
    if (m_video.isSupported() && m_video.isAvailable(zone))
        m_video.play(zone);
}

void Rewards::showEarnChipsDialog()
{
    // The touchpoints have to be registered before the dialog offers them.
    startOfferWall();
    getMain().showDialog(m_dialog->clip());
}

void Rewards::startOfferWall()
{
    // True from the second call on, so the registration happens once in the life of this object,
    // whoever is signed in.
    if (std::exchange(m_offerWallReady, true))
        return;
    for (const char* touchpoint : TOUCHPOINTS) {
        // The touchpoint's name is also the key of its code in the settings, so a change of name
        // has to be made in both places.
        m_offerWall.registerTouchpoint(touchpoint,
                                       getMain().setup().settings.offerWallCodes.value(touchpoint));
        m_offerWall.checkAvailability(touchpoint);
    }
}

void Rewards::onOfferWallEvent(OfferWall::Event event, const QString& touchpoint)
{
    if (event != OfferWall::Event::BalanceUpdate)
        return;
    // More than a log line: withdraw is called among its arguments, so the withdrawal would go if
    // the line were removed. The balances are reloaded after it.
    Utils::debugInfo("Offer wall", touchpoint, m_offerWall.withdraw(touchpoint));
    reloadBalances();
}
