#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

// Caches of system libraries that are never freed.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\nleak:libdbus\nleak:_dri.so\nleak:libGLX\n";
}

extern "C" const char* __lsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_stacktrace=1";
}

namespace {

QtMessageHandler printMessage = nullptr;

// A QML warning, a missing named child and an exception that escaped a handler all end up here.
void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        ADD_FAILURE() << "Qt warning: " << message.toStdString();
    else
        printMessage(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Set QT_QPA_PLATFORM=xcb to watch a test, or to take its screenshots with the OpenGL renderer.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");

    const QGuiApplication application(argc, argv);
    printMessage = qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
