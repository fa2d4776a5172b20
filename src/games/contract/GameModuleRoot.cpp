/*
 * Ties a game's life to the root's parent item: gaining one runs the factory, losing it destroys
 * the game, and in between events pass both ways.
 */
#include "games/contract/GameModuleRoot.h"

GameModuleRoot::GameModuleRoot(Factory makeGame)
    : m_makeGame(std::move(makeGame))
{
    setObjectName("module");
    // No tap on a module reaches what lies beneath it.
    setSolid(true);
}

void GameModuleRoot::dispatchEvent(const ObjectEvent& event)
{
    const std::optional<double> money = event.number("money");
    if (m_game && event.type == ObjectEvent::INFO && money)
        m_game->onInfoEvent(*money);
}

void GameModuleRoot::itemChange(ItemChange change, const ItemChangeData& data)
{
    Clip::itemChange(change, data);
    if (change != ItemParentHasChanged)
        return;
    if (data.item)
        startGame();
    else
        onTakenOffStage();
}

void GameModuleRoot::startGame()
{
    if (m_game)
        return;
    m_game = m_makeGame(*this);
    // Connected after the factory returns, so what the game dispatches in its constructor is not
    // passed on.
    connect(m_game, &GameObject::dispatched, this, [this](const ObjectEvent& event) {
        if (event.type == ObjectEvent::UPDATE || event.type == ObjectEvent::GAMEPLAY_STATE_CHANGE)
            emit dispatched(event);
    });
}

void GameModuleRoot::onTakenOffStage()
{
    // The member is cleared and the link cut before destroy(), so nothing the game does as it ends
    // reaches the host.
    if (GameObject* game = std::exchange(m_game, nullptr)) {
        game->disconnect(this);
        game->destroy();
    }
}
