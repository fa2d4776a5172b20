#pragma once

#include "platform/Clip.h"

/// Fills a tile that has a "CheckBoxText", a "Holder" for the picture and a "CheckBox", which a tap toggles.
void showFriendTile(Clip& tile, const QString& name, const QString& photo, bool ticked, Owner owner,
                    std::function<void(bool ticked)> onToggled);
