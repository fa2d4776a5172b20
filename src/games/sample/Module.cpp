#include "games/contract/GameModule.h"
#include "games/sample/Prototype.h"

namespace sample {

/// Unlike a real game's root, this one keeps a single game, log and all, for as long as it is loaded.
class Root : public GameModuleRoot {
public:
    Root()
        : GameModuleRoot([](Clip& root) { return new Prototype(root); })
    {
        startGame();
    }

protected:
    void onTakenOffStage() override {}
};

class Module : public QObject, public GameModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GAME_MODULE_IID)
    Q_INTERFACES(GameModule)

public:
    int stageWidth() const override { return 1366; }
    GameModuleRoot* createRoot() const override { return new Root; }
};

} // namespace sample

#include "Module.moc"
