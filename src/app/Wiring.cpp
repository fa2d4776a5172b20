#include "app/Wiring.h"

#include "app/BuildSettings.h"
#include "casino/Casino.h"
#include "desktop/SimulatedSocialNetwork.h"
#include "fantasy/FantasySports.h"
#include "platform/Platform.h"

namespace {

SectionMakers sectionMakers()
{
    SectionMakers makers;
    makers.casino = [](const QStringList& gameUrls) { return ZiruContainer::make<casino::Casino>(gameUrls); };
    makers.fantasy = [] { return ZiruContainer::make<fantasy::FantasySports>(); };
    return makers;
}

} // namespace

AppSetup desktopSetup(const QString& serverAddress, const QString& serverName)
{
    AppSetup setup;
    setup.settings.serverAddress = serverAddress;
    setup.settings.sessionScope = serverName + ' ' + Platform::current().dataFolder();
    setup.settings.socialAppId = KAVOMARK_SOCIAL_APP_ID;
    setup.sections = sectionMakers();
    setup.socialNetwork = std::make_shared<desktop::SimulatedSocialNetwork>(serverAddress);
    return setup;
}
