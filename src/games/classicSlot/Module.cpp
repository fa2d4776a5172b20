/*
 * Makes the machine loadable as a Qt plugin that gives its stage width and creates a root for
 * ClassicSlot.
 */
#include "games/classicSlot/ClassicSlot.h"
#include "games/contract/GameModule.h"

namespace classicSlot {

class Module : public QObject, public GameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GAME_MODULE_IID)
    Q_INTERFACES(GameModule)

public:
    int stageWidth() const override { return 1366; }
    GameModuleRoot* createRoot() const override { return GameModuleRoot::of<ClassicSlot>(); }
};

} // namespace classicSlot

#include "Module.moc"
