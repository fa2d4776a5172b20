#pragma once

#include "shell/AppSetup.h"
#include "shell/links/DeepLinks.h"
#include "shell/links/PushMessages.h"
#include "shell/notifications/ZiruNotifications.h"
#include "shell/promotions/DailyBonus.h"
#include "shell/promotions/Interstitials.h"
#include "shell/promotions/Rewards.h"
#include "shell/social/Invitations.h"
#include "shell/social/Leaderboard.h"
#include "shell/store/Store.h"

/// What the header's buttons and the phone's services set in motion. None of these builds a dialog or starts
/// a timer before it is needed.
struct ShellServices {
    const AppSetup& setup;
    DeepLinks links{*setup.linkService, *setup.pushMessaging};
    PushMessages push{*setup.pushMessaging};
    ZiruNotifications notifications;
    Interstitials interstitials{setup.interstitials.get()};
    Rewards rewards{*setup.rewardedVideo, *setup.offerWall};
    DailyBonus dailyBonus;
    Store store{*setup.appStore};
    Invitations invitations;
    Leaderboard leaderboard;
};
