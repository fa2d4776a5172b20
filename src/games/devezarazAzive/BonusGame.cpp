/*
 * Runs one auction at a time over art that is wired once and reused. show() waits for the cover,
 * then init() starts a new round. Each tap goes through pick(), which lets the round decide and
 * then draws the result. A find brings up the hammer, whose tap fades the panel out, releases the
 * cover and reports the prize.
 */
#include "games/devezarazAzive/BonusGame.h"

#include "games/devezarazAzive/Cover.h"
#include "games/devezarazAzive/SoundsProxy.h"
#include "games/kit/Motion.h"
#include "games/kit/rules/Money.h"
#include "platform/Platform.h"
#include "platform/TextField.h"

namespace devezarazAzive {

BonusGame::BonusGame(Clip& art, Cover& cover, SoundsProxy& sounds, QObject* owner)
    : QObject(owner)
    , m_art(art)
    , m_cover(cover)
    , m_sounds(sounds)
    , m_hammer(art.child("hammer"))
{
    for (int index = 0; index < BonusRound::ITEM_COUNT; ++index) {
        Clip& item = art.child(QString("bonusItem%1").arg(index + 1));
        m_bonusItems[index] = &item;
        item.onClick(this, [this, index] { pick(index); });
        kit::onHover(item, this, [this, index](bool over) {
            if (m_round->canPick(index))
                m_bonusItems[index]->gotoAndStop(over ? "open" : "closed");
        });
    }
    m_hammer.setHandCursor(true);
    m_hammer.onClick(this, [this] { hide(); });
}

void BonusGame::show(const Ladder& ladder)
{
    // The ladder is captured by value because init() runs only after the cover's fade, when the
    // caller's reference may be gone.
    m_cover.open(m_art, [this, ladder] {
        emit covered();
        init(ladder);
    });
}

void BonusGame::init(const Ladder& ladder)
{
    // Replaces the last round. The bet per line is read at this moment, not when show() was
    // called.
    m_round.emplace(ladder, UserStats::getInstance().betPerLine, Platform::current().random());
    for (Clip* item : m_bonusItems) {
        item->gotoAndStop("closed");
        item->child("verdict").gotoAndStop("none");
    }
    m_art.child("hint").setOpacity(1);
    m_hammer.setOpacity(0);
    // Opacity alone would not do: an item at opacity 0 still takes taps, and the hammer must not
    // close the game before a find.
    m_hammer.setVisible(false);
    redraw();
}

void BonusGame::pick(int index)
{
    const BonusRound::Pick result = m_round->pick(index);
    switch (result) {
    case BonusRound::Pick::Ignored: return;
    case BonusRound::Pick::Miss: m_sounds.playBonusFailSound(); break;
    case BonusRound::Pick::Found: m_sounds.playBonusWin1Sound(); break;
    case BonusRound::Pick::FoundAtOnce: m_sounds.playBonusWin2Sound(); break;
    }

    const bool found = result != BonusRound::Pick::Miss;
    m_bonusItems[index]->gotoAndStop("open");
    m_bonusItems[index]->child("verdict").gotoAndStop(found ? "masterpiece" : "fake");
    redraw();
    // After a miss the hammer stays hidden, so the round goes on.
    if (found)
        offerHammer();
}

void BonusGame::offerHammer()
{
    kit::fade(m_art.child("hint"), 0, TRANSITION);
    kit::fade(m_hammer, 1, TRANSITION).delay(200ms).onStart(this, [this] { m_hammer.setVisible(true); });
}

// A further tap starts the fade again from where it stands; the game closes once.
void BonusGame::hide()
{
    m_sounds.playHammerSound();
    Tween::stopAll(m_art);
    kit::fade(m_art, 0, TRANSITION).then(this, [this] {
        m_cover.close(m_art);
        emit hideBonusGame(m_round->prize());
    });
}

void BonusGame::redraw()
{
    for (int index = 0; index < BonusRound::ITEM_COUNT; ++index) {
        m_bonusItems[index]->setMouseEnabled(m_round->canPick(index));
        m_bonusItems[index]->setHandCursor(m_round->canPick(index));
    }
    m_art.text("bonusValueTf").setText(kit::moneyText(m_round->prize()));
}

} // namespace devezarazAzive
