/*
 * Gives the table games their shared handling of buttons and of the money bar. Clips are found by
 * name in the art, so each name passed in must exist there.
 */
#include "games/kit/TableGame.h"

#include "games/kit/rules/Bankroll.h"
#include "games/kit/rules/Money.h"
#include "platform/TextField.h"

namespace kit {

// The scale is the stage's share of the art's width: 1280 / 1920 is two thirds. The sounds read
// `soundsOn` by reference, so the setting must outlive the game.
TableGame::TableGame(Clip& root, const QString& art, int stageWidth, const bool& soundsOn)
    : GameObject(root, art, qreal(stageWidth) / WIDTH)
    , m_sounds(*this, soundsOn)
{
}

void TableGame::onButton(const QString& name, const Owner& owner, std::function<void()> action)
{
    Clip& button = child(name);
    button.setHandCursor(true);
    button.onClick(owner, [this, action = std::move(action)] {
        m_sounds.playClickSound();
        action();
    });
}

void TableGame::setShown(const QStringList& names, bool shown)
{
    for (const QString& name : names)
        child(name).setVisible(shown);
}

void TableGame::setLive(const QStringList& names, bool live)
{
    for (const QString& name : names)
        child(name).setEnabled(live);
}

void TableGame::showMoney(const Bankroll& bankroll, bool withWin)
{
    text("balanceTf").setText(moneyText(bankroll.balance()));
    text("betTf").setText(moneyText(bankroll.bet()));
    // Without `withWin` the field is blank, which differs from a win of $0.
    text("winTf").setText(withWin ? moneyText(bankroll.win()) : QString());
}

} // namespace kit
