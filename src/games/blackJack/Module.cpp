/*
 * Wraps the blackjack game as a Qt plugin that reports its stage width and creates a root for
 * BlackJack through GameModule.
 */
#include "games/blackJack/BlackJack.h"
#include "games/contract/GameModule.h"

namespace blackjack {

class Module : public QObject, public GameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GAME_MODULE_IID)
    Q_INTERFACES(GameModule)

public:
    int stageWidth() const override { return BlackJack::STAGE_WIDTH; }
    GameModuleRoot* createRoot() const override { return GameModuleRoot::of<BlackJack>(); }
};

} // namespace blackjack

#include "Module.moc"
