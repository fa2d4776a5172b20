/*
 * Scales a fixed-size root clip to the window, builds art from QML under it, and turns window
 * events into pointer calls and key signals. Input enters at event() and passes through
 * handleInput(); Qt Quick sees an event only if that returns false. A resize changes the scale at
 * once through stretch(), while the density is announced after the size has settled. One pointer,
 * kept by focusMoved(), names the field that has the keyboard focus.
 */
#include "platform/Stage.h"

#include "platform/Fonts.h"
#include "platform/InputField.h"
#include "platform/Picture.h"
#include "platform/UncaughtErrors.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <stdexcept>

namespace {

Stage* currentStage = nullptr;

// Qt reports a notch of the wheel as 120.
constexpr double WHEEL_UNITS = 40;

void registerTypes()
{
    qmlRegisterType<Clip>("Kavomark", 1, 0, "Clip");
    qmlRegisterType<Picture>("Kavomark", 1, 0, "Picture");
    qmlRegisterType<TextField>("Kavomark", 1, 0, "TextField");
    qmlRegisterType<InputField>("Kavomark", 1, 0, "InputField");
}

QUrl addressOf(const QString& art)
{
    return QUrl("qrc:/art/" + art + ".qml");
}

} // namespace

Stage::Stage()
    : m_engine(std::make_unique<QQmlEngine>())
    , m_root(std::make_unique<Clip>(contentItem()))
    , m_pointer(*m_root)
{
    currentStage = this;
    // The static initialiser runs once per process, so a second stage does not register the types
    // again. It has to come before any art is compiled that imports them.
    [[maybe_unused]] static const bool registered = (registerTypes(), true);
    embeddedFonts();
    m_engine->addImportPath("qrc:/qml");

    m_root->setObjectName("stage");
    m_root->setSize({WIDTH, HEIGHT});
    m_root->setTransformOrigin(QQuickItem::TopLeft);
    setColor(Qt::black);
    setMinimumSize({WIDTH / 2, HEIGHT / 2});
    resize(WIDTH, HEIGHT);
    // The resize above came before the size signals are connected, so it never reaches stretch(),
    // and the first density is worked out here.
    updateDensity();

    // While the window is being dragged to a size, the pictures are stretched rather than drawn anew.
    m_resizeSettled.setSingleShot(true);
    m_resizeSettled.setInterval(150);
    m_resizeSettled.callOnTimeout(this, &Stage::updateDensity);
    connect(this, &QWindow::widthChanged, this, &Stage::stretch);
    connect(this, &QWindow::heightChanged, this, &Stage::stretch);
    connect(this, &QWindow::screenChanged, this, &Stage::updateDensity);
    connect(this, &QWindow::activeChanged, this, [this] {
        if (isActive())
            emit activated();
    });
}

Stage::~Stage()
{
    // The items go before the engine that made them, and the cached components go with the engine,
    // their parent. current() works until both are gone.
    m_root.reset();
    m_engine.reset();
    currentStage = nullptr;
}

Stage& Stage::current()
{
    return *currentStage;
}

void Stage::stretch()
{
    // The axes scale separately: a window of 2732 by 768 gives 2 and 1. Each call restarts the
    // timer, so the density follows 150 ms after the last change.
    m_root->setScaleX(qreal(width()) / WIDTH);
    m_root->setScaleY(qreal(height()) / HEIGHT);
    m_resizeSettled.start();
}

void Stage::setMagnification(qreal factor)
{
    m_magnification = factor;
    updateDensity();
}

void Stage::updateDensity()
{
    // The larger scale counts, so 2 and 1 give a density of 2 at a pixel ratio and magnification
    // of 1.
    const qreal density = std::max(m_root->scaleX(), m_root->scaleY()) * devicePixelRatio() * m_magnification;
    if (std::exchange(m_density, density) != density)
        emit densityChanged();
}

Clip* Stage::createArt(const QString& art, Clip& parent, const QVariantMap& properties)
{
    QQmlComponent*& known = m_components[art];
    if (!known)
        known = new QQmlComponent(m_engine.get(), addressOf(art), m_engine.get());
    // Refers to the component and not to its slot in the hash, which could move if creating this
    // art inserted another.
    QQmlComponent& component = *known;
    if (!component.isReady())
        throw std::logic_error(component.errorString().toStdString());

    // Bindings are not evaluated until completeCreate(), so they already find the parent and the
    // initial properties set in between. The QObject parent decides the lifetime, the parent item
    // where the art is drawn. The result is null if the art's root is no Clip.
    QObject* object = component.beginCreate(m_engine->rootContext());
    if (!object)
        throw std::logic_error(component.errorString().toStdString());
    object->setParent(&parent);
    auto* clip = qobject_cast<Clip*>(object);
    if (clip)
        clip->setParentItem(&parent);
    component.setInitialProperties(object, properties);
    component.completeCreate();
    return clip;
}

InputField* Stage::focusedField() const
{
    return m_focused;
}

void Stage::clearFocus()
{
    if (m_focused)
        m_focused->setFocused(false);
}

void Stage::focusMoved(InputField& field)
{
    if (field.focused()) {
        // The new field is stored before the old one lets go. If the old one then reports its loss
        // here, it no longer matches m_focused and cannot clear the new focus.
        const QPointer<InputField> previous = std::exchange(m_focused, &field);
        if (previous)
            previous->setFocused(false);
    } else if (m_focused == &field) {
        m_focused = nullptr;
    }
}

bool Stage::event(QEvent* event)
{
    // Stays false if a handler throws, as the guard ends the exception.
    bool handled = false;
    if (event->isInputEvent() || event->type() == QEvent::Leave)
        UncaughtErrors::guard([&] { handled = handleInput(*event) || QQuickWindow::event(event); });
    else
        handled = QQuickWindow::event(event);
    return handled;
}

bool Stage::handleInput(QEvent& event)
{
    // The cast holds for mouse and wheel events alone, so the position is worked out on demand.
    const auto position = [&] {
        return m_root->mapFromScene(static_cast<QSinglePointEvent&>(event).position());
    };
    const auto leftButton = [&] { return static_cast<QMouseEvent&>(event).button() == Qt::LeftButton; };

    switch (event.type()) {
    case QEvent::MouseMove: m_pointer.move(position()); return false; // Qt Quick picks the cursor.
    case QEvent::MouseButtonPress:
        if (leftButton())
            press(position());
        return true;
    case QEvent::MouseButtonRelease:
        if (leftButton())
            m_pointer.release(position());
        return true;
    case QEvent::MouseButtonDblClick: return true;
    case QEvent::Wheel:
        // One notch of 120 arrives as 120 / 40 = 3, or -3 the other way.
        m_pointer.wheel(position(), static_cast<QWheelEvent&>(event).angleDelta().y() / WHEEL_UNITS);
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        handleTouch(static_cast<QTouchEvent&>(event));
        // Qt would make mouse events out of an unaccepted touch, and a tap would count twice.
        event.accept();
        return true;
    case QEvent::Leave: m_pointer.leave(); return false;
    case QEvent::KeyPress: return handleKey(static_cast<QKeyEvent&>(event));
    default: return false;
    }
}

bool Stage::handleKey(QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back) {
        if (!event.isAutoRepeat())
            emit backKeyPressed();
        return true;
    }
    // Cleared first, so that acceptance after the signal can only come from a listener.
    event.ignore();
    emit keyPressed(&event);
    const bool taken = event.isAccepted();
    event.accept();
    return taken;
}

// Only the first finger counts.
void Stage::handleTouch(const QTouchEvent& event)
{
    if (event.type() == QEvent::TouchCancel) {
        m_finger.reset();
        // The click is cancelled before the release, which would otherwise complete it.
        m_pointer.cancelClick();
        m_pointer.release({-1, -1});
        return;
    }
    for (const QEventPoint& point : event.points()) {
        const QPointF position = m_root->mapFromScene(point.position());
        // A second finger matches no branch while the first is down, nor after the first lifts,
        // until it is pressed anew.
        if (!m_finger && point.state() == QEventPoint::Pressed) {
            m_finger = point.id();
            press(position);
        } else if (m_finger == point.id() && point.state() == QEventPoint::Released) {
            m_finger.reset();
            m_pointer.release(position);
            m_pointer.leave();
        } else if (m_finger == point.id()) {
            m_pointer.move(position);
        }
    }
}

void Stage::press(QPointF position)
{
    // A touch has no hovering before it, so the pointer is brought here first. Focus is settled
    // before the press goes out.
    m_pointer.move(position);
    // A press on another field moves the focus by itself, in one step.
    if (!qobject_cast<InputField*>(&m_pointer.targetAt(position)) && !m_pointer.keepsFocusAt(position))
        clearFocus();
    m_pointer.press(position);
}
