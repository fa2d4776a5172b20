/*
 * Keeps the field's own text and the editor's in step. Typing in the editor reaches
 * onEditorChanged(), which works out what was replaced and passes it to replace(), as type() and
 * eraseBackwards() do directly. replace() applies the limits, writes both texts through setText()
 * and reports a real change. Focus, caret and selection work through the editor, so it has to be
 * set first.
 */
#include "platform/InputField.h"

#include "platform/Stage.h"

#include <QCursor>

InputField::InputField(QQuickItem* parent)
    : TextField(parent)
{
    setCursor(Qt::IBeamCursor);
    listen(Pointer::Press, this, [this](const PointerEvent& event) { onPress(event); });
    // On the click, not the press: a press may be the start of a drag of the list that the field is in.
    onClick(this, [this] { setFocused(true); });
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (!isVisible())
            setFocused(false);
    });
}

void InputField::setEditor(QQuickItem* editor)
{
    m_editor = editor;
    editor->setProperty("text", text());
    editor->installEventFilter(this);
    // TextInput and TextEdit have no public C++ type.
    connect(editor, SIGNAL(textChanged()), this, SLOT(onEditorChanged()));
}

void InputField::setText(const QString& text)
{
    TextField::setText(text);
    // Writing the editor's text raises onEditorChanged(), which must find both texts equal to stop
    // there. That is why the field's own text is set first.
    if (m_editor && m_editor->property("text") != text) {
        m_editor->setProperty("text", text);
        setCaret(m_focused ? int(text.size()) : 0);
    }
}

void InputField::setFocused(bool focused)
{
    // The flag changes before any handler runs, so a nested call with the same value ends here.
    if (std::exchange(m_focused, focused) == focused)
        return;
    // focusMoved() may lead to the deletion of this field, after which no member may be touched.
    const Owner self(this);
    Stage::current().focusMoved(*this);
    if (!self.object())
        return;
    m_editor->setFocus(m_focused);
    emit focusedChanged();
    if (focused)
        emit focusIn();
    else
        emit focusOut();
}

int InputField::caret() const
{
    return m_editor->property("cursorPosition").toInt();
}

void InputField::setCaret(int position)
{
    m_editor->setProperty("cursorPosition", position);
}

void InputField::selectAll()
{
    QMetaObject::invokeMethod(m_editor, "selectAll");
}

void InputField::type(const QString& characters)
{
    replace(m_editor->property("selectionStart").toInt(), m_editor->property("selectionEnd").toInt(),
            characters);
}

void InputField::eraseBackwards()
{
    const int from = m_editor->property("selectionStart").toInt();
    const int to = m_editor->property("selectionEnd").toInt();
    // Without a selection, the character before the caret goes; at position 0 the range is empty
    // and nothing changes.
    replace(from == to ? std::max(from - 1, 0) : from, to, {});
}

void InputField::replace(int from, int to, QString characters)
{
    const QString before = text();
    // Filtered before it is shortened, so refused characters take up no room: with "0-9" and room
    // for two, "1a2" gives "12", not "1".
    if (!m_restrict.isEmpty())
        characters.remove(QRegularExpression("[^" + m_restrict + "]"));
    if (m_maxChars > 0)
        characters.truncate(std::max<qsizetype>(m_maxChars - (before.size() - (to - from)), 0));

    // When the input was refused, this also puts the old text back into the editor.
    setText(QString(before).replace(from, to - from, characters));
    setCaret(from + int(characters.size()));
    if (text() != before)
        emit edited();
}

void InputField::onEditorChanged()
{
    const QString before = text();
    const QString now = m_editor->property("text").toString();
    // Equal texts mean that the change came from setText(). Before completion, `restrict` and
    // `maxChars` may not be set yet.
    if (now == before || !isComponentComplete())
        return;

    // What follows the caret is old text; between the common start and the caret is what came in.
    const int tail = int(std::min(now.size() - caret(), before.size()));
    // Keeps head and tail from overlapping. Typing X into "abcd" after "b" gives "abXcd" with the
    // caret at 3: tail 2, head 2, so "X" replaces the empty range at 2.
    const int longestHead = int(std::min(now.size(), before.size())) - tail;
    int head = 0;
    while (head < longestHead && now[head] == before[head])
        ++head;
    if (now.right(tail) == before.right(tail))
        replace(head, int(before.size()) - tail, now.mid(head, now.size() - tail - head));
    else
        replace(0, int(before.size()), now);
}

bool InputField::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        emit submitted();
    // True withholds the key from the editor, so Enter adds no line break there.
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab;
}

int InputField::positionAt(QPointF stagePoint) const
{
    QVariant position;
    const QPointF point = m_editor->mapFromItem(this, fromStage(stagePoint));
    QMetaObject::invokeMethod(m_editor, "caretAt", Q_RETURN_ARG(QVariant, position), Q_ARG(QVariant, point));
    return position.toInt();
}

void InputField::onPress(const PointerEvent& event)
{
    // Captured by value below, because the caret itself moves while the selection is dragged out.
    const int anchor = positionAt(event.position);
    setCaret(anchor);
    m_selecting = listen(Pointer::Move, this, [this, anchor](const PointerEvent& move) {
        if (pressed() && m_focused)
            QMetaObject::invokeMethod(m_editor, "select", Q_ARG(int, anchor),
                                      Q_ARG(int, positionAt(move.position)));
    });
}
