/*
 * Loads a plugin from a path relative to the program's folder, asks it for its root and fits that
 * root to the stage width.
 */
#include "games/contract/GameModule.h"

#include "platform/Stage.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

LoadedModule loadGameModule(const QString& path, QObject& owner)
{
    QPluginLoader loader(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(path));
    const auto* module = qobject_cast<GameModule*>(loader.instance());
    if (!module)
        return {nullptr, loader.isLoaded() ? "The file is not a game module." : loader.errorString()};

    const qreal scale = qreal(Stage::WIDTH) / module->stageWidth();
    GameModuleRoot* root = module->createRoot();
    // This gives ownership only. The root has no parent item yet, so no game starts here.
    root->setParent(&owner);
    root->setTransformOrigin(QQuickItem::TopLeft);
    root->setScale(scale);
    root->setProperty("density", scale);
    // The size is in the module's own units: at scale 2 the root gets half the stage's size and
    // still fills it.
    root->setSize(QSizeF(Stage::WIDTH, Stage::HEIGHT) / scale);
    return {root};
}
