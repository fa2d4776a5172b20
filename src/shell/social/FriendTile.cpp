/*
 * Draws a friend's tile and keeps its tick in the current frame of the CheckBox clip, so no
 * separate flag can disagree with the picture. A tap on the tile flips the frame first and then
 * passes the new state to onToggled, which must not be empty.
 */
#include "shell/social/FriendTile.h"

#include "Utils/Buttons.h"
#include "shell/Wording.h"
#include "shell/ZiruFacebook.h"

namespace {

constexpr int CLEAR = 1;
constexpr int TICKED = 2;

} // namespace

void showFriendTile(Clip& tile, const QString& name, const QString& photo, bool ticked, Owner owner,
                    std::function<void(bool)> onToggled)
{
    showText(tile, "CheckBoxText", name);
    ZiruFacebook::loadAvatar(tile.child("Holder"), photo);

    Clip& box = tile.child("CheckBox");
    box.gotoAndStop(ticked ? TICKED : CLEAR);
    onButton(tile, std::move(owner), [&box, onToggled = std::move(onToggled)] {
        box.gotoAndStop(box.frame() == TICKED ? CLEAR : TICKED);
        onToggled(box.frame() == TICKED);
    });
}
