#include <QGuiApplication>
#include <QQmlApplicationEngine>

// What any Qt Quick program costs: the yardstick for the app's start-up time and memory.
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window { width: 1366; height: 768; visible: true; color: "navy"; Text { text: "Kavomark" } })");
    return QGuiApplication::exec();
}
