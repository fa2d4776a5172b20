#pragma once

#include "platform/Owner.h"
#include "platform/Pointer.h"

#include <QColor>
#include <QQuickItem>

class ClipTransform;
class Halo;
class TextField;

/// A piece of art as the code sees it: named children, labelled frames, grey and glow, pointer listeners.
///
/// A clip takes the pointer within its own width and height when it has a listener or is `solid`. Everything
/// else lets the pointer through. One that is not `enabled` swallows it.
class Clip : public QQuickItem {
    Q_OBJECT
    /// A list of labels, one a frame, or a map of label to frame number.
    Q_PROPERTY(QVariant labels READ labelsVariant WRITE setLabels NOTIFY frameChanged)
    Q_PROPERTY(int totalFrames READ totalFrames WRITE setTotalFrames NOTIFY frameChanged)
    Q_PROPERTY(int frame READ frame NOTIFY frameChanged)
    /// The last label at or before the current frame.
    Q_PROPERTY(QString label READ label NOTIFY frameChanged)
    Q_PROPERTY(int fps MEMBER m_fps)
    Q_PROPERTY(bool solid MEMBER m_solid)
    Q_PROPERTY(bool mouseEnabled READ mouseEnabled WRITE setMouseEnabled)
    Q_PROPERTY(bool mouseChildren MEMBER m_mouseChildren)
    /// Widens the touch target on every side.
    Q_PROPERTY(qreal hitMargin MEMBER m_hitMargin)
    /// A press here leaves the keyboard focus where it is.
    Q_PROPERTY(bool keepsFocus MEMBER m_keepsFocus)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool grey READ grey WRITE setGrey NOTIFY shownGreyChanged)
    /// This clip or one above it is grey. Label, Box, Picture and the controls follow it.
    Q_PROPERTY(bool shownGrey READ shownGrey NOTIFY shownGreyChanged)
    Q_PROPERTY(QColor glow READ glow WRITE setGlow NOTIFY glowChanged)
    Q_PROPERTY(qreal glowSpread MEMBER m_glowSpread)
    /// Of the corners: the glow follows it.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal scaleX READ scaleX WRITE setScaleX)
    Q_PROPERTY(qreal scaleY READ scaleY WRITE setScaleY)
    /// The scale at which this clip usually stands. Pictures inside it are rendered that much finer.
    Q_PROPERTY(qreal density MEMBER m_density)

public:
    using Listener = std::function<void(PointerEvent&)>;

    explicit Clip(QQuickItem* parent = nullptr);
    ~Clip() override;

    // Children

    /// The nearest child of that name at any depth; "Pages.Login.EnterBTN" goes from one name to the next.
    Clip* find(const QString& path) const;
    /// As find(), but a child that is missing or of another type is a fault of the art, and throws.
    template <typename T = Clip>
    T& child(const QString& path) const
    {
        return as<T>(find(path), path);
    }
    TextField& text(const QString& path) const;
    /// The clips directly inside this one, bottom first.
    QList<Clip*> clips() const;
    /// Whether the item is this clip or lies inside it.
    bool holds(const QQuickItem* item) const;

    /// Makes the art ("horses/TicketRow" for src/horses/art/TicketRow.qml) on top of the other children.
    template <typename T = Clip>
    T& add(const QString& art, const QVariantMap& properties = {})
    {
        return as<T>(instantiate(art, properties), art);
    }
    /// Makes a bare Clip, Picture or other class on top of the other children.
    template <typename T = Clip>
    T& addNew(const QString& name = {})
    {
        auto* clip = new T(this);
        clip->setObjectName(name);
        return *clip;
    }
    /// Hides and silences the clip at once. Safe inside its own listeners.
    void remove();
    void removeChildren();
    void raise();
    /// Shows the clip inside another, on top and at the same place on the screen. Its owner stays the same.
    void moveInto(Clip& parent);

    // Frames, counted from 1

    int frame() const { return m_frame; }
    int totalFrames() const { return m_totalFrames; }
    void setTotalFrames(int count);
    QString label() const;
    /// 0 when there is no such label.
    int frameOf(const QString& label) const { return m_labels.value(label); }
    void gotoAndStop(int frame);
    void gotoAndStop(const QString& label);
    /// Plays on at `fps`, round and round, until stopped.
    void gotoAndPlay(int frame);
    void gotoAndPlay(const QString& label);
    void stop();

    // Looks

    bool grey() const { return m_grey; }
    void setGrey(bool grey);
    bool shownGrey() const { return m_shownGrey; }
    QColor glow() const { return m_glow; }
    /// A halo around the clip's rounded rectangle. An invalid colour removes it.
    void setGlow(const QColor& color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    /// Along the clip's own axes, about its transform origin.
    qreal scaleX() const;
    qreal scaleY() const;
    void setScaleX(qreal scale);
    void setScaleY(qreal scale);
    /// A further, possibly projective, transform between the clip's rotation and its position.
    void setMatrix(const QTransform& matrix);
    QPointF fromStage(QPointF point) const;
    QPointF toStage(QPointF point) const;

    // Pointer

    /// The handler takes a PointerEvent& or nothing.
    template <typename Handler>
    Handle listen(Pointer type, Owner owner, Handler handler, ListenOptions options = {})
    {
        if constexpr (std::is_invocable_v<Handler, PointerEvent&>)
            return addListener(type, std::move(owner), std::move(handler), options);
        else
            return addListener(
                type, std::move(owner), [handler](PointerEvent&) { handler(); }, options);
    }
    template <typename Handler>
    Handle onClick(Owner owner, Handler handler)
    {
        return listen(Pointer::Click, std::move(owner), std::move(handler));
    }
    /// Runs the clip's click listeners as a tap would.
    void click();

    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool enabled) { m_mouseEnabled = enabled; }
    void setMouseChildren(bool enabled) { m_mouseChildren = enabled; }
    void setSolid(bool solid) { m_solid = solid; }
    /// Replaces the rectangle within which the clip takes the pointer.
    void setHitTest(std::function<bool(QPointF)> hitTest) { m_hitTest = std::move(hitTest); }
    void setHandCursor(bool hand);
    bool hovered() const { return m_hovered; }
    bool pressed() const { return m_pressed; }
    bool listensTo(Pointer type) const;

signals:
    void frameChanged();
    void hoveredChanged();
    void pressedChanged();
    void shownGreyChanged();
    void glowChanged();
    void radiusChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& geometry, const QRectF& old) override;
    /// The product of `density` from here up to the window's pixels.
    qreal pixelDensity() const;

private:
    friend class PointerRouter;

    struct Registration {
        Pointer type;
        ListenOptions options;
        std::shared_ptr<Lease> lease;
        Listener listener;
    };

    template <typename T>
    T& as(Clip* clip, const QString& name) const
    {
        auto* typed = dynamic_cast<T*>(clip);
        if (!typed)
            throwMissing(name);
        return *typed;
    }
    [[noreturn]] void throwMissing(const QString& name) const;
    Clip* instantiate(const QString& art, const QVariantMap& properties);

    QVariant labelsVariant() const;
    void setLabels(const QVariant& labels);
    int requireFrame(const QString& label) const;
    void showFrame(int frame);

    static void spreadGrey(QQuickItem& item, bool inherited);
    void inheritGrey();
    void layOutHalo();
    ClipTransform& extraTransform();

    Handle addListener(Pointer type, Owner owner, Listener listener, ListenOptions options);
    void deliver(PointerEvent& event, bool capture);
    bool takesPointerAt(QPointF point) const;
    void setHovered(bool hovered);
    void setPressed(bool pressed);

    QMap<QString, int> m_labels;
    int m_frame = 1;
    int m_totalFrames = 1;
    int m_fps = 30;
    Handle m_playing;

    QColor m_glow;
    qreal m_glowSpread = 14;
    qreal m_radius = 0;
    qreal m_density = 1;
    Halo* m_halo = nullptr;
    ClipTransform* m_transform = nullptr;
    bool m_grey = false;
    bool m_shownGrey = false;

    std::vector<Registration> m_listeners;
    std::function<bool(QPointF)> m_hitTest;
    qreal m_hitMargin = 0;
    bool m_solid = false;
    bool m_mouseEnabled = true;
    bool m_mouseChildren = true;
    bool m_keepsFocus = false;
    bool m_hovered = false;
    bool m_pressed = false;
};
