#pragma once

#include "shell/AppSetup.h"

/// The whole app for the desktop: every section, and the stand-ins for a phone's services.
/// `serverName` is the same from run to run even when `serverAddress` is not.
AppSetup desktopSetup(const QString& serverAddress, const QString& serverName);
