#pragma once

#include "platform/Clip.h"

/// The base of a class that brings a piece of art to life: a screen, a dialog, a panel. The art lives as
/// long as the view, and the view as long as its owner.
class View : public QObject {
    Q_OBJECT

public:
    View(const QString& art, Clip& parent, QObject* owner);
    ~View() override;

    Clip& clip() const { return *m_clip; }
    /// Removes the art and silences the view at once. Safe inside the view's own handlers.
    void close();

protected:
    template <typename T = Clip>
    T& child(const QString& path) const
    {
        return m_clip->child<T>(path);
    }
    TextField& text(const QString& path) const { return m_clip->text(path); }

private:
    QPointer<Clip> m_clip;
};

/// A member that is made when it is first used, so that opening a section builds only its first screen.
/// What the factory makes must have a QObject parent.
template <typename T>
class Lazy {
public:
    explicit Lazy(std::function<T*()> make)
        : m_make(std::move(make))
    {
    }

    T& operator*()
    {
        if (!ifMade())
            m_object = m_make();
        return *m_object;
    }
    T* operator->() { return &**this; }
    /// Null before the first use, and after the object was closed.
    T* ifMade() const { return m_object && !isRetired(m_object) ? m_object.data() : nullptr; }

private:
    std::function<T*()> m_make;
    QPointer<T> m_object;
};
