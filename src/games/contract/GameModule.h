#pragma once

#include "games/contract/GameModuleRoot.h"

#include <QtPlugin>

/// What a file under _games/ offers. A file is never unloaded, so its static state lasts for the app's run.
class GameModule {
public:
    virtual ~GameModule() = default;

    /// The width that the module was laid out for. The host scales it to its own.
    virtual int stageWidth() const = 0;
    /// The caller owns the root.
    virtual GameModuleRoot* createRoot() const = 0;
};

#define GAME_MODULE_IID "app.kavomark.GameModule/1"
Q_DECLARE_INTERFACE(GameModule, GAME_MODULE_IID)

struct LoadedModule {
    /// Scaled to fill the stage, and not shown yet. Null when the file could not be loaded.
    GameModuleRoot* root = nullptr;
    QString error;
};

/// Loads a module by its path beside the program, such as "_games/BlackJack". `owner` gets the root.
LoadedModule loadGameModule(const QString& path, QObject& owner);
