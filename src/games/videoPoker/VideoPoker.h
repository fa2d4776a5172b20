#pragma once

#include "games/contract/GameObject.h"
#include "games/kit/SoundsProxy.h"
#include "games/videoPoker/CardsHolder.h"

namespace videoPoker {

/// Five-card draw, jacks or better: deal, hold, draw, and the hand is paid.
class VideoPoker : public GameObject {
public:
    explicit VideoPoker(Clip& root);

    void onInfoEvent(double money) override;

private:
    /// Which controls take taps. The sound switch always does.
    enum class Controls { None, ForDraw, ForDeal };

    void printTables();
    void wireStake();
    void wireHolds();
    void deal();
    void draw();
    void exchangeCards(GamePhase phase);
    void onCardsTurnedUp();
    void handleWin();
    void changeBalance(int change);
    void setControls(Controls controls);
    void showCounters();
    void showHolds();
    void stopBlink();
    void play(const QString& sound, Millis offset = 0ms) const;
    Clip& heldMarker(int position) const;

    GameStateVO& m_state = GameStateVO::current();
    kit::SoundsProxy m_sounds;
    CardsHolder m_cardsHolder;
    Clip* m_blinkingRow = nullptr;
};

} // namespace videoPoker
