/*
 * Gives each section a root clip, a stack of screens and its turn at the Back button. A section
 * belongs to the navigation and a nested container to its parent, so ownership follows the
 * nesting. Back runs through GotoPreviousScreen(), which walks the history and then hands over to
 * the parent or the main menu. Closing is final: the flag set by close() turns later screen
 * changes and Back steps into no-ops.
 */
#include "shell/sections/ZiruContainer.h"

#include "platform/Stage.h"
#include "shell/ZiruMain.h"
#include "shell/sections/Navigation.h"

ZiruContainer::ZiruContainer()
    : QObject(&getMain().navigation())
{
    adoptRoot(getMain().navigation().moduleHolder());
}

ZiruContainer::ZiruContainer(ZiruContainer& parent, Clip& holder)
    : QObject(&parent)
    , m_parent(&parent)
{
    adoptRoot(holder);
}

ZiruContainer::~ZiruContainer()
{
    // The screens' classes go before the clips that they stand in.
    while (!children().isEmpty())
        delete children().constLast();
}

void ZiruContainer::adoptRoot(Clip& holder)
{
    m_root = &holder.addNew();
    m_root->setSize({Stage::WIDTH, Stage::HEIGHT});
    // Owned by the container and not by the holder, so the clip goes when the container does.
    m_root->setParent(this);
}

void ZiruContainer::init()
{
    ActivatePrevButton();
}

void ZiruContainer::InitScreens()
{
    m_screens.clear();
}

Clip& ZiruContainer::addScreen(const QString& name)
{
    Clip& screen = m_root->addNew(name);
    screen.setSize(m_root->size());
    m_screens.add(screen);
    return screen;
}

void ZiruContainer::close()
{
    // The flag is set before any other step, so a close() called again from onClose() returns at
    // once.
    if (std::exchange(m_closed, true))
        return;
    for (ZiruContainer* nested : findChildren<ZiruContainer*>(Qt::FindDirectChildrenOnly))
        nested->close();
    // Has to precede retire(), after which the container's own connections no longer respond.
    onClose();
    retire(this);
    m_root->setVisible(false);
}

void ZiruContainer::GotoScreen(const QString& name)
{
    // An unknown name resolves to index 0, so it leads to the first screen.
    GotoScreenI(getScreenIndex(name));
}

void ZiruContainer::GotoScreenI(int index)
{
    if (!m_closed)
        m_screens.goTo(index);
}

void ZiruContainer::GotoPreviousScreen()
{
    if (m_closed || m_screens.goBack())
        return;
    if (m_parent) {
        // If the parent stands on screen 2 with history [0], one tap closes this container and
        // brings the parent to screen 0. A parent without history passes the step further up.
        close();
        m_parent->EnablePrevButton();
    } else {
        getMain().enableMainScreen();
    }
}

void ZiruContainer::DisablePrevButton()
{
    getMain().navigation().backButton().release(this);
}

void ZiruContainer::ActivatePrevButton()
{
    if (!m_closed)
        getMain().navigation().backButton().take(this, [this] { GotoPreviousScreen(); });
}

void ZiruContainer::EnablePrevButton()
{
    ActivatePrevButton();
    GotoPreviousScreen();
}
