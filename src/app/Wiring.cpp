/*
 * Puts together what the shell is started with: settings from the build's constants and the
 * server's address, a maker for each section, the account panels and the simulated services of a
 * phone. No section is created here; a maker creates one when it is called. The data folder comes
 * from Platform::current(), so the Platform has to exist before desktopSetup() is called.
 */
#include "app/Wiring.h"

#include "Panels/Panels.h"
#include "app/BuildSettings.h"
#include "betafriend/BetAFriend.h"
#include "casino/Casino.h"
#include "desktop/SimulatedAppStore.h"
#include "desktop/SimulatedInterstitials.h"
#include "desktop/SimulatedMessaging.h"
#include "desktop/SimulatedRewards.h"
#include "desktop/SimulatedSocialNetwork.h"
#include "fantasy/FantasySports.h"
#include "horses/Horses.h"
#include "pitboss/Pitboss.h"
#include "platform/Platform.h"
#include "sports/Sports.h"

namespace {

// The lambdas capture nothing, so the makers can be kept and called at any later time. What a
// section needs, such as the game addresses or the mode, arrives as arguments of the call.
SectionMakers sectionMakers()
{
    SectionMakers makers;
    makers.betAFriend = [] { return ZiruContainer::make<betafriend::BetAFriend>(); };
    makers.casino = [](const QStringList& gameUrls) { return ZiruContainer::make<casino::Casino>(gameUrls); };
    makers.fantasy = [] { return ZiruContainer::make<fantasy::FantasySports>(); };
    makers.horses = [](ZiruContainer& parent, Clip& holder) {
        return ZiruContainer::make<horses::Horses>(parent, holder);
    };
    makers.pitboss = [] { return ZiruContainer::make<pitboss::Pitboss>(); };
    makers.sports = [](SectionMode mode) { return ZiruContainer::make<sports::Sports>(mode); };
    return makers;
}

Settings buildSettings(const QString& serverAddress, const QString& serverName)
{
    // The session scope uses the server's name instead of its address, which may change between
    // runs. With the name "local" and the folder /data/a it is "local /data/a" each time, while
    // another folder or another server name gives a different scope.
    Settings settings{.serverAddress = serverAddress,
                      .sessionScope = serverName + ' ' + Platform::current().dataFolder(),
                      .socialAppId = KAVOMARK_SOCIAL_APP_ID,
                      .canvasAddress = KAVOMARK_CANVAS_ADDRESS,
                      .storePublicKey = KAVOMARK_STORE_PUBLIC_KEY,
                      .offerWallCodes = {{"game_chips", KAVOMARK_OFFER_CODE_GAME},
                                         {"tournament_chips", KAVOMARK_OFFER_CODE_TOURNAMENT},
                                         {"tokens_chips", KAVOMARK_OFFER_CODE_TOKENS}},
                      .ios = {KAVOMARK_IOS_SETTINGS},
                      .android = {KAVOMARK_ANDROID_SETTINGS}};
    // The loop goes over pointers, so it changes the settings themselves and not copies. A link
    // that the build supplies is kept; only an empty one is replaced by the page under the
    // server's address.
    for (PlatformSettings* platform : {&settings.ios, &settings.android}) {
        if (platform->rateUsLink.isEmpty())
            platform->rateUsLink = serverAddress + "/sim/store/listing";
    }
    return settings;
}

} // namespace

AppSetup desktopSetup(const QString& serverAddress, const QString& serverName)
{
    AppSetup setup;
    setup.settings = buildSettings(serverAddress, serverName);
    setup.sections = sectionMakers();
    setup.panels = panels::makeAccountPanels();
    setup.socialNetwork = std::make_shared<desktop::SimulatedSocialNetwork>(serverAddress);
    setup.interstitials = std::make_shared<desktop::SimulatedInterstitials>();
    setup.rewardedVideo = std::make_shared<desktop::SimulatedRewardedVideo>(serverAddress);
    setup.offerWall = std::make_shared<desktop::SimulatedOfferWall>(serverAddress);
    setup.appStore = std::make_shared<desktop::SimulatedAppStore>(serverAddress);
    setup.pushMessaging = std::make_shared<desktop::SimulatedPushMessaging>();
    setup.linkService = std::make_shared<desktop::SimulatedLinkService>();
    return setup;
}
