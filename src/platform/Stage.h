#pragma once

#include "platform/PointerRouter.h"

#include <QQuickWindow>
#include <QTimer>

class InputField;
class QQmlComponent;
class QQmlEngine;

/// The window: 1366 by 768 units stretched over whatever size it has. It makes art and routes input.
class Stage : public QQuickWindow {
    Q_OBJECT

public:
    static constexpr int WIDTH = 1366;
    static constexpr int HEIGHT = 768;

    Stage();
    ~Stage() override;
    static Stage& current();

    /// Hears every pointer event, by capture or by bubbling.
    Clip& root() const { return *m_root; }
    PointerRouter& pointer() { return m_pointer; }
    InputField* focusedField() const;
    void clearFocus();

    /// Pixels per stage unit.
    qreal density() const { return m_density; }
    /// Tells the pictures that the whole app is shown enlarged.
    void setMagnification(qreal factor);

signals:
    /// Escape, on the desktop.
    void backKeyPressed();
    /// Sent before the focused field sees the key. Accept the event to keep it from the field.
    void keyPressed(QKeyEvent* event);
    /// The app is in the foreground again.
    void activated();
    void densityChanged();

protected:
    bool event(QEvent* event) override;

private:
    friend class Clip;
    friend class InputField;

    Clip* createArt(const QString& art, Clip& parent, const QVariantMap& properties);
    void focusMoved(InputField& field);
    bool handleInput(QEvent& event);
    bool handleKey(QKeyEvent& event);
    void handleTouch(const QTouchEvent& event);
    void press(QPointF position);
    void stretch();
    void updateDensity();

    std::unique_ptr<QQmlEngine> m_engine;
    QHash<QString, QQmlComponent*> m_components;
    std::unique_ptr<Clip> m_root;
    PointerRouter m_pointer;
    QPointer<InputField> m_focused;
    std::optional<int> m_finger;
    qreal m_density = 1;
    qreal m_magnification = 1;
    QTimer m_resizeSettled;
};
