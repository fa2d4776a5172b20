/*
 * Keeps screens in the order they were added and remembers the visited ones by index. Every change
 * of screen ends in show(), which hides the old one and reveals the new; the callers differ only
 * in what they do to the history.
 */
#include "shell/sections/ScreenStack.h"

#include "Utils/Log.h"

void ScreenStack::add(Clip& screen)
{
    // Compared before the append: the first screen sees 0 == 0 and is shown, the second sees 1 and
    // is hidden.
    screen.setVisible(m_screens.size() == m_current);
    m_screens.append(&screen);
}

// The current index goes back to 0 too, so the next screen added is the visible one.
void ScreenStack::clear()
{
    *this = {};
}

int ScreenStack::indexOf(const QString& name) const
{
    for (int index = 0; index < m_screens.size(); ++index) {
        if (m_screens[index] && m_screens[index]->objectName() == name)
            return index;
    }
    Utils::debug("Screen Not Found: " + name);
    return 0;
}

QString ScreenStack::currentName() const
{
    const Clip* current = m_screens.value(m_current);
    return current ? current->objectName() : QString();
}

void ScreenStack::goTo(int index)
{
    m_history.append(m_current);
    show(index);
}

bool ScreenStack::goBack()
{
    if (!hasHistory())
        return false;
    // Uses show() and not goTo(), which would record the screen being left and make Back swing
    // between two screens.
    show(m_history.takeLast());
    return true;
}

void ScreenStack::restartAt(int index)
{
    m_history.clear();
    show(index);
}

void ScreenStack::show(int index)
{
    // Hiding comes first, so showing the current screen again leaves it visible. value() gives
    // null for an index out of range, and then nothing is touched.
    if (Clip* left = m_screens.value(std::exchange(m_current, index)))
        left->setVisible(false);
    if (Clip* shown = m_screens.value(m_current))
        shown->setVisible(true);
}
