#pragma once

#include "games/devezarazAzive/rules/BonusRound.h"
#include "platform/Clip.h"

namespace devezarazAzive {

class Cover;
class SoundsProxy;

/// The auction: the player unveils paintings until the real one is found, and the hammer closes the sale.
class BonusGame : public QObject {
    Q_OBJECT

public:
    BonusGame(Clip& art, Cover& cover, SoundsProxy& sounds, QObject* owner);

    void show(const Ladder& ladder);

signals:
    /// The reels can no longer be seen.
    void covered();
    void hideBonusGame(int wonAmount);

private:
    void init(const Ladder& ladder);
    void pick(int index);
    void offerHammer();
    void hide();
    void redraw();

    Clip& m_art;
    Cover& m_cover;
    SoundsProxy& m_sounds;
    Clip& m_hammer;
    std::array<Clip*, BonusRound::ITEM_COUNT> m_bonusItems{};
    std::optional<BonusRound> m_round;
};

} // namespace devezarazAzive
