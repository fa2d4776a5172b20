/*
 * Makes baccarat loadable as a Qt plugin that gives its host the table's stage width and a root
 * built for it.
 */
#include "games/baccarat/Baccarat.h"
#include "games/contract/GameModule.h"

namespace baccarat {

class Module : public QObject, public GameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GAME_MODULE_IID)
    Q_INTERFACES(GameModule)

public:
    int stageWidth() const override { return Baccarat::STAGE_WIDTH; }
    GameModuleRoot* createRoot() const override { return GameModuleRoot::of<Baccarat>(); }
};

} // namespace baccarat

#include "Module.moc"
