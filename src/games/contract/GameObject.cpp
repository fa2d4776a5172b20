/*
 * Sets up a game as a scaled child of its root, sized by its art, and wraps its chip changes and
 * play state as events.
 */
#include "games/contract/GameObject.h"

GameObject::GameObject(Clip& root, const QString& art, qreal scale)
    : Clip(&root)
{
    setObjectName("game");
    setTransformOrigin(TopLeft);
    setScale(scale);
    setProperty("density", scale);
    setSize(add(art).size());
}

void GameObject::destroy()
{
    remove();
}

void GameObject::sendUpdate(double value)
{
    // Adding zero turns the -0 of an empty stake into 0.
    emit dispatched({ObjectEvent::UPDATE, {{"value", value + 0.0}}});
}

void GameObject::sendGameplayState(bool underWay)
{
    emit dispatched({ObjectEvent::GAMEPLAY_STATE_CHANGE, {{"value", int(underWay)}}});
}
