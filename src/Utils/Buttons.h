#pragma once

#include "platform/Clip.h"

/// Makes the clip a live button: hand cursor, hover glow and click sound. The sound is the one named, else
/// "BackSound" for a clip with "close" or "cancel" in its name, else "ButtonSound". A clip that is live
/// already keeps its sound.
void enableButton(Clip& clip, const QString& sound = {});
/// Greys the clip and takes the pointer away from it. Its owner's listeners stay attached.
void disableButton(Clip& clip);
void setButtonEnabled(Clip& clip, bool enabled);
/// Only the click sound, for a clip that manages its own look.
void attachSound(Clip& clip, const QString& sound = {});
void buttonMouseOver(Clip& clip);
void buttonMouseOut(Clip& clip);

/// The usual way to wire a button: makes it live and handles its clicks.
template <typename Handler>
Clip& onButton(Clip& clip, Owner owner, Handler handler, const QString& sound = {})
{
    enableButton(clip, sound);
    clip.onClick(std::move(owner), std::move(handler));
    return clip;
}
