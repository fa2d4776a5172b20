/*
 * Keeps the message box, the rules box and the loading overlay in order above the screens. The two
 * boxes are built on first use and shown through showDialog(), which puts the loading overlay back
 * on top each time. The overlay takes effect in two stages: present but transparent at first, then
 * drawn if it is still wanted after a delay.
 */
#include "shell/ui/Overlays.h"

#include "Utils/Buttons.h"
#include "Utils/DynamicText.h"
#include "Utils/SimpleSlider.h"
#include "platform/Clock.h"
#include "shell/Phrases.h"

namespace {

// The overlay blocks at once but is drawn only after this long, so that quick requests do not flash it.
constexpr Millis PATIENCE = 150ms;
constexpr QSizeF RULES_WINDOW(1045, 392);
constexpr qreal RULES_STEP = 50;

} // namespace

Overlays::Overlays(Clip& root)
    : m_root(root)
    , m_loading(root.child("LoadingScreen"))
{
    m_loading.setVisible(false);
}

Clip* Overlays::makeMessageBox()
{
    Clip& box = m_root.add("shell/MessageBox");
    onButton(box.child("ContinueBtn"), this, [this] { hideMessageBox(); });
    onButton(box.child("CloseBtn"), this, [this] { hideMessageBox(); });
    return &box;
}

void Overlays::showMessageBox(const QString& title, const QString& text, bool aboveLoading,
                              std::function<void()> onClose)
{
    Utils::setDynamicText(m_messageBox->text("Title"), title);
    Utils::setDynamicText(m_messageBox->text("Message"), text);
    txtU(m_messageBox->text("ContinueBtn.txtText"), "app-button-continue", "Continue");
    // Replaced on each message, even by an empty function, so an earlier message's callback cannot
    // run for this one.
    m_onMessageClosed = std::move(onClose);
    showDialog(*m_messageBox);
    // Must follow showDialog(), which has just raised the loading overlay over the box.
    if (aboveLoading)
        m_messageBox->raise();
}

void Overlays::hideMessageBox()
{
    // Hidden before the callback runs; the other way round, a message shown by the callback would
    // vanish at once.
    m_messageBox->setVisible(false);
    // A copy: the callback may show the next message.
    if (const std::function<void()> onClose = m_onMessageClosed)
        onClose();
}

void Overlays::showLoadingScreen(const QString& text)
{
    // Counts shows that only change the text, too. If one request sees 1 and a second show makes
    // it 2, the first can tell that the overlay is no longer its own.
    ++m_showings;
    Utils::setDynamicText(m_loading.text("LoadingTxt"), text);
    m_loading.raise();
    // The delay or the animation already under way goes on; starting over would make a visible
    // overlay disappear again.
    if (isLoading())
        return;
    m_loading.setVisible(true);
    // A transparent item still takes pointer input in Qt Quick, while an invisible one does not.
    // This is what blocks the screen during the delay, and isLoading() is already true.
    m_loading.setOpacity(0);
    m_revealLoading = after(this, PATIENCE, [this] {
        m_loading.setOpacity(1);
        m_loading.gotoAndPlay(1);
    });
}

void Overlays::hideLoadingScreen()
{
    // Cancels a pending reveal: a request answered after 100 ms is never drawn.
    m_revealLoading.stop();
    m_loading.stop();
    m_loading.setVisible(false);
}

void Overlays::showDialog(Clip& dialog)
{
    dialog.setVisible(true);
    dialog.raise();
    m_loading.raise();
}

Clip* Overlays::makeRulesBox()
{
    Clip& box = m_root.add("shell/RulesBox");
    onButton(box.child("CloseBtn"), this, [&box] { box.setVisible(false); });
    initializeI18N(&box, [&box] {
        txtU(box.text("DescriptionText"), "app-label-types-and-payots", "WAGER TYPES AND PAYOUTS");
    });

    auto& slider = box.child<SimpleSlider>("Slider");
    slider.attachTo(box.child("DataContainer"), RULES_WINDOW.width(), RULES_WINDOW.height(), RULES_STEP);
    slider.setSliderHeight(RULES_WINDOW.height());
    Clip& content = box.child("Content");
    // The slider's range follows the height of the content, which can change after the box is
    // built.
    const auto fit = [&slider, &content] { slider.updateHeight(content.height()); };
    on(&content, &QQuickItem::heightChanged, this, fit);
    // Needed once by hand, since heightChanged reports only later changes.
    fit();
    return &box;
}

void Overlays::showRulesBox()
{
    showDialog(*m_rulesBox);
}
