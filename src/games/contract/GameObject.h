#pragma once

#include "games/contract/ObjectEvent.h"
#include "platform/Clip.h"

/// One showing of a game. Its root makes it when the module is shown and destroys it when the module goes;
/// every timer, tween, sound and listener that belongs to it, or to a child of it, ends then.
class GameObject : public Clip {
    Q_OBJECT

public:
    /// Shows the art, which gives the game its size, at `scale` within the module's stage.
    GameObject(Clip& root, const QString& art, qreal scale = 1);

    /// Runs in the middle of sendUpdate() too: change the state first, then announce it.
    virtual void onInfoEvent(double money) = 0;
    virtual void destroy();

signals:
    void dispatched(const ObjectEvent& event);

protected:
    void sendUpdate(double value);
    void sendGameplayState(bool underWay);
};
