#pragma once

#include "pitboss/rules/Players.h"
#include "platform/Clip.h"

namespace pitboss {

/// Fills the four PackageCards of a screen with their names and prices. One without a package stays blank.
void showPackageCards(const Clip& screen);

/// Fills a row's "txtType" and "selectType" with the player's current package and next week's.
void showPackageChoice(const Clip& row, const Player& player, const QObject* owner,
                       const std::function<void(const ZiruTokenData&)>& onChosen);

} // namespace pitboss
