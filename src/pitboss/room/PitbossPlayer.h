#pragma once

#include "platform/View.h"
#include "sports/Sports.h"

namespace pitboss {

class Screen;

/// What a player sees inside a room: the sports section as far as his rights allow, the room's casino, and
/// his account there. The user's current room must be set for as long as the view is open.
class PitbossPlayer : public sports::Sports {
public:
    PitbossPlayer(ZiruContainer& section, Clip& holder);

    /// Until the leagues have loaded, the last of these waits.
    void takeMeIntoFigures();
    void takeMeIntoOpenWager();
    void takeMeIntoAccountHistory();

protected:
    void create() override;
    void InitScreens() override;
    void InitBetSelection() override;
    QString menuTitle() const override;

private:
    template <typename T, typename... Args>
    void addAccountScreen(const QString& name, Args... args);
    void open(const QString& accountScreen);
    void openWhenReady(const QStringList& accountScreens);
    void enterCasino();

    std::map<QString, Lazy<Screen>> m_accountScreens;
    Handle m_enteringCasino;
};

} // namespace pitboss
