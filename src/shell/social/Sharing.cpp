/*
 * Sends the user out of the app to share it or to rate it, with both addresses taken from the
 * settings; the one for rating depends on the platform.
 */
#include "shell/social/Sharing.h"

#include "Utils/Log.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/SocialNetwork.h"
#include "shell/AppSetup.h"
#include "shell/ZiruMain.h"

void doShareLink(const QString& link)
{
    using Answer = SocialNetwork::Answer;
    const AppSetup& setup = getMain().setup();
    setup.socialNetwork->shareLink(setup.settings.canvasAddress + link, &getMain(), [](const Answer& answer) {
        // Indexed by the answer's outcome, so the order must follow that enumeration; at() throws
        // for a value beyond the third.
        static constexpr std::array outcomes{"completed", "cancelled", "failed"};
        Utils::debugInfo("Share", outcomes.at(answer.outcome));
    });
}

void rateUs()
{
    const ZiruMain& main = getMain();
    Platform::current().device().openInBrowser(main.setup().settings.of(main.getPlatform()).rateUsLink);
}
