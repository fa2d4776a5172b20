/*
 * Implements the scene item that art is built from. Names are looked up by searching the item
 * tree, frames are numbers that labels point to, and a change of either is announced through
 * frameChanged. Grey flows down from a clip to those inside it, while the halo and the extra
 * transform are made when first needed. Pointer events reach a clip through deliver(), which runs
 * its listeners by priority. A removed clip stays in the tree until it is deleted, so the searches
 * here test for retired clips.
 */
#include "platform/Clip.h"

#include "platform/Clock.h"
#include "platform/Halo.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QCursor>
#include <QJSValue>

#include <stdexcept>

// Carries the scale and matrix of one clip into Qt's own transform list. The setters change its
// fields, and applyTo reads them when Qt works out the item's matrix.
class ClipTransform : public QQuickTransform {
public:
    explicit ClipTransform(Clip& clip)
        : QQuickTransform(&clip)
        , m_clip(clip)
    {
        appendToItem(&clip);
    }

    void applyTo(QMatrix4x4* result) const override
    {
        // Qt applies this outside the item's rotation; turning back and forth puts the stretch inside it.
        const QPointF origin = m_clip.transformOriginPoint();
        QTransform stretch;
        // The calls act on a point from last to first: to the origin, unturned, scaled, turned
        // again and put back. For a clip turned by 90 degrees, a scaleX of 2 thus doubles its own
        // width, which is vertical on the screen. The further matrix acts after the stretch.
        stretch.translate(origin.x(), origin.y()).rotate(m_clip.rotation()).scale(scaleX, scaleY);
        stretch.rotate(-m_clip.rotation()).translate(-origin.x(), -origin.y());
        *result *= QMatrix4x4(stretch * matrix);
    }

    using QQuickTransform::update;

    qreal scaleX = 1;
    qreal scaleY = 1;
    QTransform matrix;

private:
    Clip& m_clip;
};

namespace {

// Items without a name are only layout: the search looks straight through them.
void collectNamed(const QQuickItem& item, QList<Clip*>& named)
{
    for (QQuickItem* child : item.childItems()) {
        auto* clip = qobject_cast<Clip*>(child);
        if (!clip || clip->objectName().isEmpty())
            collectNamed(*child, named);
        else if (!isRetired(clip))
            named.append(clip);
    }
}

Clip* nearestNamed(const Clip& from, const QString& name)
{
    QList<Clip*> queue;
    collectNamed(from, queue);
    // The queue grows while it is read, which makes the search go level by level: a "Title"
    // directly inside wins over one inside a named "Panel", whatever their order.
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (queue[i]->objectName() == name)
            return queue[i];
        collectNamed(*queue[i], queue);
    }
    return nullptr;
}

} // namespace

Clip::Clip(QQuickItem* parent)
    : QQuickItem(parent)
{
    // The base constructor has already set the parent, but an override is not reached from there,
    // so itemChange could not do this.
    inheritGrey();
}

Clip::~Clip() = default;

Clip* Clip::find(const QString& path) const
{
    Clip* found = nullptr;
    for (const QString& name : path.split('.')) {
        // Each name is searched for inside the clip found for the name before it.
        found = nearestNamed(found ? *found : *this, name);
        if (!found)
            break;
    }
    return found;
}

TextField& Clip::text(const QString& path) const
{
    return child<TextField>(path);
}

QList<Clip*> Clip::clips() const
{
    QList<Clip*> result;
    for (QQuickItem* item : childItems()) {
        auto* clip = qobject_cast<Clip*>(item);
        if (clip && !isRetired(clip))
            result.append(clip);
    }
    return result;
}

bool Clip::holds(const QQuickItem* item) const
{
    // An item is not its own ancestor, hence the separate test.
    return item && (item == this || isAncestorOf(item));
}

void Clip::throwMissing(const QString& name) const
{
    const QString holder = objectName().isEmpty() ? metaObject()->className() : objectName();
    throw std::logic_error(QString("%1 has no \"%2\" of the expected type").arg(holder, name).toStdString());
}

Clip* Clip::instantiate(const QString& art, const QVariantMap& properties)
{
    return Stage::current().createArt(art, *this, properties);
}

void Clip::remove()
{
    // It keeps its parent until it is deleted, because its bindings may refer to that.
    retire(this);
    setVisible(false);
}

void Clip::removeChildren()
{
    const QList<Clip*> children = clips();
    // From the top down, over a copied list. Children that are not clips stay.
    std::for_each(children.rbegin(), children.rend(), std::mem_fn(&Clip::remove));
}

void Clip::raise()
{
    // The clip must have a parent. The list then holds at least the clip itself, so it has a last
    // entry.
    const QQuickItem* top = parentItem()->childItems().constLast();
    if (top != this)
        stackAfter(top);
}

void Clip::moveInto(Clip& parent)
{
    // Worked out before the change of parent, while position() still refers to the old one.
    const QPointF place = parent.mapFromItem(parentItem(), position());
    setParentItem(&parent);
    setPosition(place);
    raise();
}

QVariant Clip::labelsVariant() const
{
    return QStringList(m_labels.keys());
}

void Clip::setLabels(const QVariant& labels)
{
    // QML may hand over a script value, which has to be unwrapped before it converts to a list or
    // a map. The list ["up", "down"] puts "up" at frame 1 and "down" at 2; a map brings its own
    // numbers.
    const QVariant plain = labels.canConvert<QJSValue>() ? labels.value<QJSValue>().toVariant() : labels;
    m_labels.clear();
    const QStringList inOrder = plain.toStringList();
    for (int i = 0; i < inOrder.size(); ++i)
        m_labels.insert(inOrder[i], i + 1);
    const QVariantMap numbered = plain.toMap();
    for (auto entry = numbered.begin(); entry != numbered.end(); ++entry)
        m_labels.insert(entry.key(), entry->toInt());
    // Stretches the count to the highest label and announces the change.
    setTotalFrames(m_totalFrames);
}

void Clip::setTotalFrames(int count)
{
    m_totalFrames = std::max(count, 1);
    // The count is not allowed below a labelled frame: asking for 3 with a label at 8 gives 8.
    for (const int frame : std::as_const(m_labels))
        m_totalFrames = std::max(m_totalFrames, frame);
    emit frameChanged();
}

QString Clip::label() const
{
    QString latest;
    for (auto entry = m_labels.begin(); entry != m_labels.end(); ++entry) {
        // The map is sorted by name, not by frame, so every entry is compared. With "up" at 1 and
        // "down" at 5, frame 7 gives "down". When two labels share a frame, the first by name
        // wins.
        if (*entry <= m_frame && *entry > frameOf(latest))
            latest = entry.key();
    }
    return latest;
}

int Clip::requireFrame(const QString& label) const
{
    // Without this test an unknown label would give 0, which showFrame would quietly turn into
    // frame 1.
    if (!m_labels.contains(label))
        throwMissing(label);
    return frameOf(label);
}

void Clip::gotoAndStop(int frame)
{
    stop();
    showFrame(frame);
}

void Clip::gotoAndStop(const QString& label)
{
    gotoAndStop(requireFrame(label));
}

void Clip::gotoAndPlay(int frame)
{
    // The remainder wraps the last frame to the first: of 5 frames, 4 leads to 5, and 5 to 1.
    m_playing = everyFrame(
        this, [this] { showFrame(m_frame % m_totalFrames + 1); }, m_fps);
    showFrame(frame);
}

void Clip::gotoAndPlay(const QString& label)
{
    gotoAndPlay(requireFrame(label));
}

void Clip::stop()
{
    m_playing.stop();
}

void Clip::showFrame(int frame)
{
    frame = std::clamp(frame, 1, m_totalFrames);
    // exchange returns the old frame, so the signal is sent only for a real change.
    if (std::exchange(m_frame, frame) != frame)
        emit frameChanged();
}

void Clip::setGrey(bool grey)
{
    m_grey = grey;
    inheritGrey();
}

void Clip::inheritGrey()
{
    const QQuickItem* above = parentItem();
    // Plain items carry no grey, so the nearest clip above is the one to ask. Its shown grey
    // already includes whatever lies above it.
    while (above && !qobject_cast<const Clip*>(above))
        above = above->parentItem();
    spreadGrey(*this, above && static_cast<const Clip*>(above)->m_shownGrey);
}

void Clip::spreadGrey(QQuickItem& item, bool inherited)
{
    if (auto* clip = qobject_cast<Clip*>(&item)) {
        inherited = inherited || clip->m_grey;
        // When the shown grey stays the same, the clips below already agree with it and the walk
        // can end here. Clearing the grey of a clip inside a grey one therefore changes nothing on
        // the screen.
        if (std::exchange(clip->m_shownGrey, inherited) == inherited)
            return;
        emit clip->shownGreyChanged();
    }
    for (QQuickItem* child : item.childItems())
        spreadGrey(*child, inherited);
}

void Clip::setGlow(const QColor& color)
{
    if (std::exchange(m_glow, color) == color)
        return;
    layOutHalo();
    emit glowChanged();
}

void Clip::setRadius(qreal radius)
{
    if (std::exchange(m_radius, radius) == radius)
        return;
    layOutHalo();
    emit radiusChanged();
}

void Clip::layOutHalo()
{
    // Once made, the halo is kept and merely hidden when there is no visible glow.
    const bool shown = m_glow.isValid() && m_glow.alpha() > 0 && m_glowSpread > 0;
    if (shown && !m_halo)
        m_halo = new Halo(this);
    if (m_halo)
        m_halo->setVisible(shown);
    if (shown)
        m_halo->surround(size(), m_radius, m_glowSpread, m_glow);
}

ClipTransform& Clip::extraTransform()
{
    if (!m_transform)
        m_transform = new ClipTransform(*this);
    // This only marks the item as changed. The caller writes its value afterwards, before Qt reads
    // it.
    m_transform->update();
    return *m_transform;
}

qreal Clip::scaleX() const
{
    return m_transform ? m_transform->scaleX : 1;
}

qreal Clip::scaleY() const
{
    return m_transform ? m_transform->scaleY : 1;
}

void Clip::setScaleX(qreal scale)
{
    extraTransform().scaleX = scale;
}

void Clip::setScaleY(qreal scale)
{
    extraTransform().scaleY = scale;
}

void Clip::setMatrix(const QTransform& matrix)
{
    extraTransform().matrix = matrix;
}

QPointF Clip::fromStage(QPointF point) const
{
    return mapFromItem(&Stage::current().root(), point);
}

QPointF Clip::toStage(QPointF point) const
{
    return mapToItem(&Stage::current().root(), point);
}

qreal Clip::pixelDensity() const
{
    qreal density = Stage::current().density();
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        // Densities multiply: a clip of 2 inside one of 1.5, on a stage of 1, gives 3.
        if (const auto* clip = qobject_cast<const Clip*>(item))
            density *= clip->m_density;
    }
    return density;
}

void Clip::itemChange(ItemChange change, const ItemChangeData& data)
{
    // The item is null when the clip loses its parent; it then keeps the grey it last showed.
    if (change == ItemParentHasChanged && data.item)
        inheritGrey();
    QQuickItem::itemChange(change, data);
}

void Clip::geometryChange(const QRectF& geometry, const QRectF& old)
{
    QQuickItem::geometryChange(geometry, old);
    // The halo is laid out from the size alone, so a mere move needs no new layout.
    if (geometry.size() != old.size())
        layOutHalo();
}

Handle Clip::addListener(Pointer type, Owner owner, Listener listener, ListenOptions options)
{
    std::erase_if(m_listeners, [](const Registration& entry) { return !entry.lease->live(); });
    // Keeps the list in falling order of priority, with equals in the order they were added. Into
    // 5, 0, 0 a new 3 goes second and a new 0 last. deliver() relies on this order.
    const auto place = std::ranges::find_if(
        m_listeners, [&](const Registration& entry) { return entry.options.priority < options.priority; });
    auto lease = std::make_shared<Lease>(Lease{std::move(owner)});
    m_listeners.insert(place, {type, options, lease, std::move(listener)});
    return Handle(std::move(lease));
}

void Clip::click()
{
    PointerEvent event{Pointer::Click, toStage(boundingRect().center()), this};
    // Goes to this clip alone, without the capture phase. If the clip is disabled, only listeners
    // with a priority above 0 can hear it.
    deliver(event, false);
}

void Clip::deliver(PointerEvent& event, bool capture)
{
    const bool acts =
        event.type == Pointer::Press || event.type == Pointer::Release || event.type == Pointer::Click;
    const bool swallowed = acts && !capture && !isEnabled();

    // A copy: a listener added by another does not hear this event, and any of them may delete the clip.
    const std::vector<Registration> listeners = m_listeners;
    const Owner self(this);
    for (const Registration& entry : listeners) {
        // A disabled clip still lets listeners above priority 0 hear the event. Since the list is
        // sorted, the first one at 0 or below ends the loop.
        if (event.stopped || !self.alive() || (swallowed && entry.options.priority <= 0))
            break;
        // The lease is shared with the copy, so a listener ended by an earlier one is skipped.
        if (entry.type == event.type && entry.options.capture == capture && entry.lease->live())
            entry.listener(event);
    }
    // Stopped after the loop, so that the listeners above 0 had their turn first.
    if (swallowed)
        event.stop();
}

bool Clip::listensTo(Pointer type) const
{
    return std::ranges::any_of(m_listeners, [type](const Registration& entry) {
        return entry.type == type && !entry.options.capture && entry.lease->live();
    });
}

bool Clip::takesPointerAt(QPointF point) const
{
    const auto listening = [](const Registration& entry) {
        return !entry.options.capture && entry.lease->live();
    };
    if (!m_mouseEnabled || !(m_solid || std::ranges::any_of(m_listeners, listening)))
        return false;
    // A hit test of its own replaces the margin as well as the rectangle.
    if (m_hitTest)
        return m_hitTest(point);
    // A clip of 40 by 20 with a margin of 10 takes points from (-10, -10) to (50, 30).
    return boundingRect().adjusted(-m_hitMargin, -m_hitMargin, m_hitMargin, m_hitMargin).contains(point);
}

void Clip::setHandCursor(bool hand)
{
    if (hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void Clip::setHovered(bool hovered)
{
    if (std::exchange(m_hovered, hovered) != hovered)
        emit hoveredChanged();
}

void Clip::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) != pressed)
        emit pressedChanged();
}
