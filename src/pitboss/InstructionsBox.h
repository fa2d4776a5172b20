#pragma once

#include "platform/View.h"

class SimpleClipButton;

namespace pitboss {

/// Three pages on how to start a room. What has been shown is remembered for the device, not for the user.
class InstructionsBox : public View {
public:
    /// An owner is due the box once, anybody else once a day until he hides it.
    static bool isDue();

    InstructionsBox(Clip& screen, QObject* owner);

private:
    void fillTexts();
    SimpleClipButton& pageButton(int page) const;
    void showPage(int page);

    int m_page = 1;
};

} // namespace pitboss
