#pragma once

#include "shell/AppSetup.h"
#include "shell/notifications/ZiruNotifications.h"
#include "shell/promotions/Interstitials.h"
#include "shell/social/Invitations.h"

/// What the header's buttons and the phone's services set in motion. None of these builds a dialog or starts
/// a timer before it is needed.
struct ShellServices {
    const AppSetup& setup;
    ZiruNotifications notifications;
    Interstitials interstitials{setup.interstitials.get()};
    Invitations invitations;
};
