/*
 * Moves cards over a tilted plane, from the shoe past its mouth to a place in a hand, and later to
 * the discard pile. A pose is a QTransform whose translation becomes the card's position and whose
 * other part becomes its matrix, so fly() can blend two poses number by number. The constructor
 * leaves one card in the shoe, and dealCardTo() adds another in the same pose to send off, so the
 * shoe keeps its top card.
 */
#include "games/kit/CardLayer.h"

#include "games/kit/SoundsProxy.h"
#include "platform/Tween.h"

#include <QLineF>
#include <QtMath>

namespace kit {

namespace {

constexpr QPointF TABLE_CENTRE{960, 540};
constexpr qreal SCALE = 1.5;
constexpr qreal FOCAL_LENGTH = 1000;
/// How far below the table's centre the viewer's eye is.
constexpr qreal EYE_Y = 240;
const qreal TILT_SIN = std::sin(qDegreesToRadians(23.0));
const qreal TILT_COS = std::cos(qDegreesToRadians(23.0));

const QTransform IN_SHOE(0.72, -1, 0.48, 0.505, 420, -249);
const QTransform AT_MOUTH = QTransform::fromTranslate(340, -173).rotate(-43).scale(1.03, 0.73);
constexpr QPointF DISCARD{-586, -266};

QPointF origin(const QTransform& pose)
{
    return {pose.dx(), pose.dy()};
}

// Position and matrix are set apart because discard() animates x and y, and valuePoint() reads the
// position.
void setPose(Card& card, const QTransform& pose)
{
    card.setPosition(origin(pose));
    card.setMatrix({pose.m11(), pose.m12(), pose.m21(), pose.m22(), 0, 0});
}

Tween fly(Card& card, const QTransform& from, const QTransform& to, Millis duration)
{
    const auto move = [&card, from, to](double share) {
        const auto mix = [&](qreal (QTransform::*part)() const) {
            return std::lerp((from.*part)(), (to.*part)(), share);
        };
        setPose(card, {mix(&QTransform::m11), mix(&QTransform::m12), mix(&QTransform::m21),
                       mix(&QTransform::m22), mix(&QTransform::dx), mix(&QTransform::dy)});
    };
    return Tween::value(&card, duration, 0, 1, move).ease(QEasingCurve::Linear);
}

// Works on the scale properties and leaves the matrix alone, so it can run alongside fly().
Tween stretch(Card& card, qreal scale, Millis duration)
{
    return Tween::to(card, duration, {{"scaleX", scale}, {"scaleY", scale}}).ease(QEasingCurve::Linear);
}

} // namespace

CardLayer::CardLayer(Clip& holder, const SoundsProxy& sounds)
    : Clip(&holder)
    , m_sounds(sounds)
{
    setPosition(TABLE_CENTRE);
    setProperty("density", SCALE * 1.4);
    const qreal recession = TILT_SIN / FOCAL_LENGTH;
    // The perspective divisor is 1 - SCALE * recession * y. At y = 200 it is about 0.88, so a card
    // there is drawn about 1.7 times as wide instead of 1.5; above the centre cards shrink. The
    // EYE_Y term sets the height at which receding lines meet.
    setMatrix({SCALE, 0, 0, 0, SCALE * (TILT_COS - EYE_Y * recession), -SCALE * recession, 0, 0, 1});
    addToShoe().setObjectName("shoeTop");
}

Card& CardLayer::addToShoe()
{
    auto& card = addNew<Card>();
    // Turns the eye's position by the tilt into distances along and above the plane. Divided by
    // SCALE they are in this layer's units, as setViewpoint() expects: about 408 and 551.
    const qreal along = EYE_Y * TILT_COS + FOCAL_LENGTH * TILT_SIN;
    const qreal above = FOCAL_LENGTH * TILT_COS - EYE_Y * TILT_SIN;
    card.setViewpoint(QVector3D(0, float(along / SCALE), float(above / SCALE)));
    setPose(card, IN_SHOE);
    return card;
}

Card& CardLayer::dealCardTo(PlayingCard face, QPointF place, Millis offset, bool showCard,
                            std::function<void()> onArrival)
{
    Card& card = addToShoe();
    card.setObjectName("Card" + face.code());
    card.setCard(face);

    // `onArrival` is called as the card starts to turn, not when it lies face up.
    const auto arrive = [&card, showCard, onArrival = std::move(onArrival)] {
        if (showCard)
            card.showCard();
        if (onArrival)
            onArrival();
    };
    // Both legs run at the same speed.
    constexpr Millis TO_PLACE = 300ms;
    // For a place at (0, 100) the legs are about 110 and 436 long, so the first takes about 76 ms.
    // `place` must not be the mouth itself, or the divisor is zero.
    const Millis toMouth = TO_PLACE * QLineF(origin(IN_SHOE), origin(AT_MOUTH)).length() /
                           QLineF(origin(AT_MOUTH), place).length();
    fly(card, IN_SHOE, AT_MOUTH, toMouth).delay(offset).onStart(&card, [&card] { card.raise(); });
    fly(card, AT_MOUTH, QTransform::fromTranslate(place.x(), place.y()), TO_PLACE)
        .delay(offset + toMouth)
        .then(&card, arrive);
    if (m_handScale != 1)
        stretch(card, m_handScale, TO_PLACE).delay(offset + toMouth);
    // The sound falls 50 ms after the card lands, whether or not it turns.
    m_sounds.playFlipSound(offset + toMouth + 350ms);
    return card;
}

void CardLayer::discard(Card& card, Millis delay)
{
    if (m_handScale != 1)
        stretch(card, 1, 350ms).delay(delay);
    Tween::to(card, 350ms, {{"x", DISCARD.x()}, {"y", DISCARD.y()}, {"rotation", 7}})
        .delay(delay)
        .onStart(&card, [&card] {
            card.raise();
            // Standing on edge takes 100 ms and lying down 200 ms, so the card is face down before
            // the 350 ms slide ends.
            card.hideCard(100ms);
        });
}

QPointF CardLayer::transformCoordinates(QPointF point) const
{
    return mapToItem(parentItem(), point).toPoint();
}

QPointF CardLayer::valuePoint(const Card& card) const
{
    // The card's origin is its top left corner, so the scaled width leads to its right edge: at a
    // scale of 0.8 the label stands 80 - 14 = 66 units along.
    return transformCoordinates(card.position() + QPointF(card.width() * card.scaleX() - 14, -10));
}

} // namespace kit
