/*
 * Shares one button among many holders by keeping a single holder and a single click listener.
 * Taking replaces both, and releasing stops the listener only for the present holder. Visibility
 * is separate from holding: a hidden button can still have a holder, but press() then does
 * nothing.
 */
#include "shell/sections/BackButton.h"

#include "Utils/Buttons.h"
#include "platform/TextField.h"
#include "shell/Phrases.h"

namespace {

constexpr qreal LABEL_WIDTH = 50;

} // namespace

BackButton::BackButton(Clip& button)
    : m_button(button)
{
    enableButton(button, "BackSound");
    setShown(false);
    initializeI18N(this, [this] { fillLabel(); });
}

void BackButton::fillLabel()
{
    TextField& label = m_button.text("txtText");
    txtU(label, "app-button-back", "Back");
    // A label 80 wide is scaled by 50/80 = 0.625; one of 50 or less keeps scale 1, as max() makes
    // the divisor at least 50.
    label.setScaleX(LABEL_WIDTH / std::max(label.implicitWidth(), LABEL_WIDTH));
}

void BackButton::take(const QObject* holder, std::function<void()> onBack)
{
    m_holder = holder;
    m_listener = m_button.onClick(holder, std::move(onBack));
}

void BackButton::release(const QObject* holder)
{
    // A holder that lets go late, after another has taken the button, must not silence the new
    // one.
    if (m_holder.object() == holder)
        m_listener.stop();
}

void BackButton::setShown(bool shown)
{
    m_button.setVisible(shown);
    buttonMouseOut(m_button);
}

bool BackButton::press()
{
    if (!m_button.isVisible())
        return false;
    m_button.click();
    return true;
}
