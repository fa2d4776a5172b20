#pragma once

#include "platform/Clip.h"

/// Screens by name, one visible at a time, and the history of those that were left.
class ScreenStack {
public:
    /// The first screen added is shown, the others are hidden. A screen's name is its objectName.
    void add(Clip& screen);
    /// Forgets the screens and the history.
    void clear();

    /// 0, after a line in the log, when no screen has that name.
    int indexOf(const QString& name) const;
    Clip& screen(const QString& name) const { return *m_screens.at(indexOf(name)); }
    /// Empty when there are no screens.
    QString currentName() const;
    bool hasHistory() const { return !m_history.isEmpty(); }

    /// Pushes the current screen on the history, even when it is the one asked for.
    void goTo(int index);
    /// False when the history is empty.
    bool goBack();
    /// Shows that screen, with an empty history.
    void restartAt(int index);

private:
    void show(int index);

    QList<QPointer<Clip>> m_screens;
    QList<int> m_history;
    int m_current = 0;
};
