#pragma once

#include "shell/sections/Sections.h"

class SocialNetwork;

/// The settings of the build, less what the command line overrides.
struct Settings {
    /// Scheme and host, without a trailing slash.
    QString serverAddress;
    /// Keeps the saved sign-in apart for each server and data folder.
    QString sessionScope;
    QString socialAppId;
};

/// Everything that the shell is given by the program around it.
struct AppSetup {
    Settings settings;
    SectionMakers sections;
    std::shared_ptr<SocialNetwork> socialNetwork;
};
