#pragma once

#include "games/contract/GameObject.h"

/// A module's entry. Giving it a parent item starts a fresh game, and taking the parent away destroys that.
class GameModuleRoot : public Clip {
    Q_OBJECT

public:
    using Factory = std::function<GameObject*(Clip& root)>;

    explicit GameModuleRoot(Factory makeGame);

    template <typename Game>
    static GameModuleRoot* of()
    {
        return new GameModuleRoot([](Clip& root) { return new Game(root); });
    }

    /// Passes "INFO" on to the game. Without a game it is dropped.
    void dispatchEvent(const ObjectEvent& event);
    GameObject* game() const { return m_game; }

signals:
    /// The game's "UPDATE" and "GAMEPLAY_STATE_CHANGE".
    void dispatched(const ObjectEvent& event);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    /// Does nothing while there is a game.
    void startGame();
    virtual void onTakenOffStage();

private:
    Factory m_makeGame;
    QPointer<GameObject> m_game;
};
