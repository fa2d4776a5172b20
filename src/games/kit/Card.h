#pragma once

#include "games/kit/rules/PlayingCard.h"
#include "platform/Clock.h"
#include "platform/Picture.h"

#include <QVector3D>

namespace kit {

/// A playing card that turns over about its vertical centre line, in perspective. It shows whichever side
/// faces the viewer. Any size will do.
class Card : public Clip {
    Q_OBJECT
    /// In degrees: 0 shows the back, 180 the face.
    Q_PROPERTY(qreal turn READ turn WRITE setTurn)
    /// Below zero, the card is lifted towards the viewer.
    Q_PROPERTY(qreal depth READ depth WRITE setDepth)

public:
    static constexpr int WIDTH = 100;
    static constexpr int HEIGHT = 140;
    /// From one card of a fanned hand to the next.
    static constexpr QPointF FAN_STEP{15, -4};

    explicit Card(QQuickItem* parent = nullptr);

    void setCard(PlayingCard card);
    /// Where the viewer is, in the parent's frame, with z as the height above it. Without this the viewer
    /// is straight in front of the card.
    void setViewpoint(QVector3D eye) { m_eye = eye; }

    /// Lifts the card and lays it down face up, in 0.4 s.
    void showCard();
    /// Takes `turnTime` to stand the card on edge and 0.2 s more to lay it down, a little askew.
    void hideCard(Millis turnTime = 200ms);
    /// Changes at the start of a turn.
    bool isTurnedUp() const { return m_isTurnedUp; }
    /// Halves the brightness.
    void darken();
    /// A white glow rises around the card and fades again.
    void pulse();

    qreal turn() const { return m_turn; }
    void setTurn(qreal degrees);
    qreal depth() const { return m_depth; }
    void setDepth(qreal depth);

protected:
    void geometryChange(const QRectF& geometry, const QRectF& old) override;

private:
    void turnThrough(qreal from, qreal edgeOn, qreal to, qreal lift, Millis rising);
    void project();

    Clip& m_glow;
    Picture& m_back;
    Picture& m_face;
    std::optional<QVector3D> m_eye;
    qreal m_turn = 0;
    qreal m_depth = 0;
    bool m_isTurnedUp = false;
};

} // namespace kit
