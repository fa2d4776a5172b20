#pragma once

#include "games/contract/GameObject.h"
#include "games/kit/SoundsProxy.h"

namespace kit {

class Bankroll;

/// What the three tables share: art of 1920 by 1080, the sounds, and the money bar.
class TableGame : public GameObject {
public:
    static constexpr int WIDTH = 1920;
    static constexpr int HEIGHT = 1080;

    const SoundsProxy& sounds() const { return m_sounds; }

    /// Runs the action after the click sound.
    void onButton(const QString& name, const Owner& owner, std::function<void()> action);
    void setShown(const QStringList& names, bool shown);
    void setLive(const QStringList& names, bool live);

protected:
    TableGame(Clip& root, const QString& art, int stageWidth, const bool& soundsOn);

    void showMoney(const Bankroll& bankroll, bool withWin = true);

private:
    SoundsProxy m_sounds;
};

} // namespace kit
