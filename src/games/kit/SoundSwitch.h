#pragma once

#include "platform/Clip.h"

namespace kit {

/// Makes a clip of two frames, on and off, the switch for a module's setting, which outlives the clip.
inline void wireSoundSwitch(Clip& button, bool& soundsOn, const std::function<void()>& onSwitchedOn)
{
    button.gotoAndStop(soundsOn ? 1 : 2);
    button.setHandCursor(true);
    button.onClick(&button, [&button, &soundsOn, onSwitchedOn] {
        soundsOn = !soundsOn;
        button.gotoAndStop(soundsOn ? 1 : 2);
        if (soundsOn)
            onSwitchedOn();
    });
}

} // namespace kit
