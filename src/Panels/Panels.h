#pragma once

#include "shell/AccountPanels.h"

#include <memory>

namespace panels {

/// The three panels, each built when it is opened.
std::shared_ptr<AccountPanels> makeAccountPanels();

} // namespace panels
