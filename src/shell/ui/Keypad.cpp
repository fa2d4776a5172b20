/*
 * Feeds taps on the keypad and presses of physical keys into one served field. show() takes a
 * field on, edit() passes changes to it, and release() lets it go, both on hiding and on a switch
 * to another field. The listeners for the served field hang on m_watch, so retiring that object
 * ends them together.
 */
#include "shell/ui/Keypad.h"

#include "Utils/Buttons.h"
#include "platform/Clock.h"
#include "platform/InputField.h"
#include "platform/Stage.h"
#include "shell/ui/Viewport.h"

namespace {

// The tap that opened the keypad must not close it.
constexpr Millis ARMING_DELAY = 250ms;

} // namespace

Keypad::Keypad(Clip& root, Viewport& viewport)
    : m_root(root)
    , m_viewport(viewport)
{
    on(&Stage::current(), &Stage::keyPressed, this, [this](QKeyEvent* event) { onKey(*event); });
}

Clip* Keypad::makeKeys()
{
    Clip& keys = m_root.add("shell/Keypad");
    for (const QChar digit : QString("0123456789"))
        onButton(keys.child(QString("btn") + digit), this,
                 [this, digit] { edit([digit](InputField& field) { field.type(digit); }); });
    onButton(keys.child("btnX"), this, [this] { edit(&InputField::eraseBackwards); });
    onButton(keys.child("btnDone"), this, [this] { hide(); });
    return &keys;
}

bool Keypad::serves(const InputField& field) const
{
    return m_field == &field;
}

void Keypad::show(InputField& field)
{
    m_keys->raise();
    if (serves(field))
        return;
    // release() notifies the previous field's owner, whose handler may delete this field; the
    // guarded pointer then reads null.
    const QPointer<InputField> next = &field;
    release();
    // The previous field's owner may have rebuilt its rows.
    if (!next || !next->isVisible()) {
        // The old field is already released, so the keypad would otherwise stay up with nothing to
        // serve.
        hide();
        return;
    }

    m_field = next;
    m_keys->setVisible(true);
    m_viewport.setKeypad(&*m_keys);

    m_watch = new QObject(this);
    on(&field, &QQuickItem::visibleChanged, m_watch, [this] { hide(); });
    on(&field, &QObject::destroyed, m_watch, [this] { hide(); });
    // The timer belongs to m_watch, so a switch of fields within the delay cancels it along with
    // the other listeners.
    after(m_watch, ARMING_DELAY, [this] {
        Stage::current().root().onClick(m_watch, [this](const PointerEvent& click) {
            if (click.target != m_field && !m_keys->holds(click.target))
                hide();
        });
    });
}

void Keypad::hide()
{
    // Asks ifMade() so that hiding does not build a keypad that was never shown.
    if (Clip* keys = m_keys.ifMade())
        keys->setVisible(false);
    m_viewport.setKeypad(nullptr);
    release();
}

void Keypad::release()
{
    // Both members are cleared before the field is told, so a handler that calls hide() again
    // finds nothing left to release.
    retire(std::exchange(m_watch, nullptr));
    InputField* field = std::exchange(m_field, nullptr);
    // A field without focus has none to lose, so its focusOut() is emitted by hand.
    if (field && field->focused())
        field->setFocused(false);
    else if (field)
        emit field->focusOut();
}

void Keypad::edit(const std::function<void(InputField&)>& change)
{
    if (m_field)
        m_field->setFocused(true);
    // Checked again, because taking the focus can run handlers that release the field.
    if (m_field)
        change(*m_field);
}

void Keypad::onKey(QKeyEvent& event)
{
    // Unless the user has moved on to a field for words.
    const InputField* focused = Stage::current().focusedField();
    // With no field focused, the keys still go to the served one.
    if (!m_field || (focused && focused != m_field))
        return;
    const int key = event.key();
    // Qt's digit key codes equal the character codes: Key_7 is 0x37, which is '7'.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        edit([key](InputField& field) { field.type(QChar(key)); });
    else if (key == Qt::Key_Backspace)
        edit(&InputField::eraseBackwards);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        hide();
    else
        return;
    event.accept();
}
