#pragma once

#include "games/kit/TableGame.h"
#include "games/roulette/rules/GameStateVO.h"

namespace roulette {

class BetLayout;
class Popup;
class Wheel3D;

/// Double-zero roulette. Chips come off the balance as they are placed; the host hears of them at the spin.
class AmericanRoulette : public kit::TableGame {
public:
    static constexpr int STAGE_WIDTH = 1366;

    explicit AmericanRoulette(Clip& root);

    /// Both last for the app's run.
    static GameSettingsDO& settings();
    static GameStateVO& state();

    void onInfoEvent(double money) override;

private:
    void wireChips();
    void wireButtons();
    void lightChips();

    void startNextGame();
    bool placeCoins(const QStringList& placeNames);
    void clearBets();
    bool rebet();
    void spin();
    void settle(const QString& winnerNumber);

    void offerRebet(bool offered);
    void setTakingBets(bool taking);
    void showMessage(const QString& message);
    void setTexts();

    BetLayout& m_layout;
    Wheel3D& m_wheel;
    Popup& m_messagePopup;
    Popup& m_payoutsPopup;
};

} // namespace roulette
