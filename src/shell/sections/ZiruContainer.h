#pragma once

#include "shell/sections/ScreenStack.h"

/// The base of every section, and of the containers nested in one: screens by name, a history, and a share of
/// the Back button.
///
/// Back steps through the history of the innermost container. At the bottom of a nested one the same tap
/// closes it and steps its parent back; at the bottom of a section the main menu returns.
class ZiruContainer : public QObject {
    Q_OBJECT

public:
    /// Constructs the container and then runs its init(), which a constructor could not dispatch.
    template <typename T, typename... Args>
    static T* make(Args&&... args)
    {
        auto* container = new T(std::forward<Args>(args)...);
        static_cast<ZiruContainer*>(container)->init();
        return container;
    }

    ~ZiruContainer() override;

    /// Holds the container's screens; it fills the stage.
    Clip& rootClip() const { return *m_root; }
    bool isClosed() const { return m_closed; }
    /// Ends the container and those nested in it. They and all that they own fall silent at once.
    void close();

    /// A closed container ignores screen changes.
    void GotoScreen(const QString& name);
    void GotoScreenI(int index);
    int getScreenIndex(const QString& name) const { return m_screens.indexOf(name); }
    QString currentScreen() const { return m_screens.currentName(); }
    /// One Back step.
    virtual void GotoPreviousScreen();

    /// Lets go of the Back button, for something nested to take.
    void DisablePrevButton();
    /// Takes the Back button.
    void ActivatePrevButton();
    /// Takes the Back button and steps back once: what something nested calls at the bottom of its history.
    virtual void EnablePrevButton();

protected:
    /// A section, in the shell's module container.
    ZiruContainer();
    /// A container nested in `parent`, shown inside `holder`.
    ZiruContainer(ZiruContainer& parent, Clip& holder);

    /// The start. An override calls this first, which takes the Back button, and then builds its screens.
    virtual void init();
    /// Forgets the screens and the history. An override then adds its own; the first is the one shown.
    virtual void InitScreens();
    /// Runs while the container closes, before it falls silent: for what it changed in the shell.
    virtual void onClose() {}

    /// Adds an empty screen. Its class can put the art in when the screen is first needed: see Lazy.
    Clip& addScreen(const QString& name);
    Clip& screen(const QString& name) const { return m_screens.screen(name); }
    ScreenStack& screens() { return m_screens; }

private:
    void adoptRoot(Clip& holder);

    ZiruContainer* m_parent = nullptr;
    QPointer<Clip> m_root;
    ScreenStack m_screens;
    bool m_closed = false;
};
