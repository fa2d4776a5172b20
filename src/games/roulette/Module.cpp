/*
 * Exposes the roulette game to the host as a Qt plugin that reports its stage width and creates
 * the root for AmericanRoulette.
 */
#include "games/contract/GameModule.h"
#include "games/roulette/AmericanRoulette.h"

namespace roulette {

class Module : public QObject, public GameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GAME_MODULE_IID)
    Q_INTERFACES(GameModule)

public:
    int stageWidth() const override { return AmericanRoulette::STAGE_WIDTH; }
    GameModuleRoot* createRoot() const override { return GameModuleRoot::of<AmericanRoulette>(); }
};

} // namespace roulette

#include "Module.moc"
