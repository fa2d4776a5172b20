/*
 * Gives clips button behaviour through pointer listeners whose handles are kept in a small object
 * owned by the clip. That object is the shared state: an active `over` handle marks the clip as
 * live, so enabling it twice adds no second set of listeners. Disabling stops the handles, which
 * lets the next enabling attach new ones, while the chosen sound is remembered.
 */
#include "Utils/Buttons.h"

#include "Utils/Sounds.h"

namespace {

constexpr int BEFORE_ALL_OTHERS = 1000;
const QColor HOVER_GLOW(0xFF, 0xFF, 0xCC, 110);

// What enableButton() has done to a clip. It lives as a child of the clip.
class ButtonBehaviour : public QObject {
    Q_OBJECT

public:
    static ButtonBehaviour& of(Clip& clip)
    {
        // Only direct children are searched; otherwise the state of a button nested inside this
        // clip could be taken for its own.
        auto* found = clip.findChild<ButtonBehaviour*>(QString(), Qt::FindDirectChildrenOnly);
        return found ? *found : *new ButtonBehaviour(clip);
    }

    QString sound;
    Handle over, out, click;

private:
    explicit ButtonBehaviour(Clip& clip)
        : QObject(&clip)
    {
    }
};

QString defaultSound(const Clip& clip)
{
    const QString name = clip.objectName().toLower();
    // The words count anywhere in the name and in any case: "BtnClose" gets "BackSound".
    return name.contains("close") || name.contains("cancel") ? "BackSound" : "ButtonSound";
}

} // namespace

void enableButton(Clip& clip, const QString& sound)
{
    // The look is reset before the early return, so a clip that is already live loses a leftover
    // glow too.
    clip.setGrey(false);
    buttonMouseOut(clip);
    ButtonBehaviour& button = ButtonBehaviour::of(clip);
    if (button.over.active())
        return;

    clip.setHandCursor(true);
    clip.setMouseEnabled(true);
    clip.setMouseChildren(false);
    clip.setEnabled(true);
    button.over = clip.listen(Pointer::RollOver, &clip, [&clip] { buttonMouseOver(clip); });
    button.out = clip.listen(Pointer::RollOut, &clip, [&clip] { buttonMouseOut(clip); });
    attachSound(clip, sound);
}

void disableButton(Clip& clip)
{
    ButtonBehaviour& button = ButtonBehaviour::of(clip);
    button.over.stop();
    button.out.stop();
    button.click.stop();
    buttonMouseOut(clip);
    clip.setGrey(true);
    clip.setHandCursor(false);
    clip.setMouseEnabled(false);
    clip.setMouseChildren(false);
    clip.setEnabled(false);
}

void setButtonEnabled(Clip& clip, bool enabled)
{
    if (enabled)
        enableButton(clip);
    else
        disableButton(clip);
}

void attachSound(Clip& clip, const QString& sound)
{
    ButtonBehaviour& button = ButtonBehaviour::of(clip);
    if (!sound.isEmpty())
        button.sound = sound;
    const auto play = [&clip, &button] {
        // Both the enabled state and the default sound are looked up at the click, not when the
        // listener is attached.
        if (clip.isEnabled())
            playSound(button.sound.isEmpty() ? defaultSound(clip) : button.sound);
    };
    button.click = clip.listen(Pointer::Click, &clip, play, {.priority = BEFORE_ALL_OTHERS});
}

void buttonMouseOver(Clip& clip)
{
    clip.setGlow(HOVER_GLOW);
}

void buttonMouseOut(Clip& clip)
{
    clip.setGlow({});
}

#include "Buttons.moc"
