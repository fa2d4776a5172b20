#include "games/kit/Card.h"

#include "platform/Tween.h"

#include <QtMath>

namespace kit {

Card::Card(QQuickItem* parent)
    : Clip(parent)
    , m_glow(addNew())
    , m_back(addNew<Picture>("back"))
    , m_face(addNew<Picture>("face"))
{
    m_back.setSource("kit/cards/back");
    setTransformOrigin(TopLeft);
    setSize({WIDTH, HEIGHT});
}

void Card::setCard(PlayingCard card)
{
    m_face.setSource("kit/cards/" + card.code());
}

void Card::showCard()
{
    m_isTurnedUp = true;
    turnThrough(0, 90, 180, -80, 200ms);
}

void Card::hideCard(Millis turnTime)
{
    m_isTurnedUp = false;
    turnThrough(180, 270, 372, -40, turnTime);
}

void Card::turnThrough(qreal from, qreal edgeOn, qreal to, qreal lift, Millis rising)
{
    // A card to one side of the table's centre is seen edge-on a little earlier or later. The slant is
    // measured from where a card of the full size would have its middle, whatever size it lies at.
    const qreal slant = 15 * (x() + WIDTH / 2.0) / 640;
    setTurn(from);
    Tween::to(*this, rising, {{"turn", edgeOn + slant}, {"depth", lift}})
        .ease(QEasingCurve::Linear)
        .then(this, [this, to] {
            Tween::to(*this, 200ms, {{"turn", to}, {"depth", 0}}).ease(QEasingCurve::Linear);
        });
}

void Card::darken()
{
    m_face.setTint(QColor(0, 0, 0, 128));
}

void Card::pulse()
{
    m_glow.setSize(size());
    m_glow.setRadius(width() * 0.07);
    m_glow.setProperty("glowSpread", width() * 0.22);
    m_glow.setGlow(Qt::white);
    m_glow.setOpacity(0);
    Tween::to(m_glow, 300ms, {{"opacity", 1}}).ease(QEasingCurve::Linear).repeat(1).yoyo();
}

void Card::setTurn(qreal degrees)
{
    m_turn = degrees;
    project();
}

void Card::setDepth(qreal depth)
{
    m_depth = depth;
    project();
}

void Card::geometryChange(const QRectF& geometry, const QRectF& old)
{
    Clip::geometryChange(geometry, old);
    m_back.setSize(size());
    m_face.setSize(size());
    project();
}

// Each side is cast from the eye on to the plane that the card lies in, so that it looks right under
// whatever perspective that plane has itself.
void Card::project()
{
    const qreal middle = width() / 2;
    // The viewer stands in the parent's frame; a stretched card measures him in its own units.
    const qreal stretch = scaleX() > 0 ? scaleX() : 1;
    const QPointF eye = m_eye ? (m_eye->toPointF() - position()) / stretch : QPointF(middle, height() * 0.4);
    const qreal eyeHeight = m_eye ? m_eye->z() / stretch : 5 * width();

    const auto cast = [&](qreal degrees) {
        const qreal cos = std::cos(qDegreesToRadians(degrees));
        const qreal sin = std::sin(qDegreesToRadians(degrees));
        const QTransform towardsEye(cos, 0, -sin / eyeHeight, 0, 1, 0, middle - eye.x(), -eye.y(),
                                    1 + m_depth / eyeHeight);
        return QTransform::fromTranslate(-middle, 0) * towardsEye *
               QTransform::fromTranslate(eye.x(), eye.y());
    };
    const QTransform back = cast(m_turn);
    const bool backIsSeen = back.determinant() > 0;
    m_back.setVisible(backIsSeen);
    m_face.setVisible(!backIsSeen);
    if (backIsSeen)
        m_back.setMatrix(back);
    else
        m_face.setMatrix(cast(m_turn - 180));
}

} // namespace kit
