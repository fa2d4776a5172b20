/*
 * Starts the app and reports its failures. main() makes the Qt application and passes the parsed
 * command line to run(); an exception from either step becomes a message on stderr and a failure
 * code. run() claims the data folder first, and a second start only hands its link over and ends.
 * The first goes on to start the local server if no address was given, then the platform and the
 * app, and stays in the event loop until the app quits.
 */
#include "app/BuildSettings.h"
#include "app/QuitSignals.h"
#include "app/SingleInstance.h"
#include "app/Wiring.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "server/LocalServer.h"
#include "shell/ZiruMain.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>

#include <cstdio>

namespace {

struct Arguments {
    QString dataFolder;
    /// Empty for the local server.
    QString server;
    /// A link, or nothing.
    QStringList invocation;
};

Arguments parseArguments()
{
    const QCommandLineOption data("data", "Keep settings, and the local server's state, in <DIR>.", "DIR",
                                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption server("server", "Use the server at <URL> instead of starting the local one.",
                                    "URL", KAVOMARK_SERVER);
    QCommandLineParser parser;
    parser.setApplicationDescription("Social sports betting and casino games, played with play chips.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({data, server});
    parser.addPositionalArgument("LINK", "A link to open, such as kavomark://casino/blackjack.", "[LINK]");
    // For --help, --version or an unknown option this call ends the program itself, so nothing
    // after it runs.
    parser.process(QCoreApplication::arguments());

    // An empty value passes and selects the local server. "localhost:8080" is refused, because
    // QUrl reads "localhost" as the scheme and finds no host.
    const QUrl address(parser.value(server));
    if (!address.isEmpty() &&
        (address.host().isEmpty() || !QStringList{"http", "https"}.contains(address.scheme())))
        throw std::runtime_error("The server's address must begin with http:// or https://");
    return {QDir(parser.value(data)).absolutePath(), address.toString(QUrl::StripTrailingSlash),
            parser.positionalArguments()};
}

int run(const Arguments& arguments)
{
    // mkpath() also succeeds for a folder that exists already, so writing needs a test of its own.
    if (!QDir().mkpath(arguments.dataFolder) || !QFileInfo(arguments.dataFolder).isWritable())
        throw std::runtime_error("Cannot write to the data folder " + arguments.dataFolder.toStdString());

    // Comes before the local server, so that a second start leaves without ever running another
    // server on the same folder.
    SingleInstance instance(arguments.dataFolder);
    if (!instance.isFirst()) {
        if (!instance.handOver(arguments.invocation))
            throw std::runtime_error("Another app is using this data folder, and does not answer");
        return EXIT_SUCCESS;
    }
    // Read only once the event loop runs, by when the platform is there.
    const QuitSignals quitSignals([] { Platform::current().device().quit(); });

    // Declared ahead of the platform and the app, so it is destroyed after them and outlives
    // whatever still uses it.
    std::optional<server::LocalServer> localServer;
    if (arguments.server.isEmpty())
        localServer.emplace(server::Options{.dataFolder = arguments.dataFolder});

    // Has to exist before the next statement, since desktopSetup() reads the data folder from the
    // current platform.
    const Platform platform({.dataFolder = arguments.dataFolder});
    ZiruMain app(localServer ? desktopSetup(localServer->address(), "local")
                             : desktopSetup(arguments.server, arguments.server));
    platform.stage().setTitle("Kavomark");
    platform.stage().setIcon(QIcon(":/art/app/kavomark.svg"));
    platform.stage().show();

    app.onInvokeHandler(arguments.invocation);
    // Links from later starts take the same way as the first one, after the window has been
    // brought forward. The lambda refers to locals of this function, which live until exec() has
    // returned.
    instance.onInvoked([&](const QStringList& invocation) {
        platform.stage().raise();
        platform.stage().requestActivate();
        app.onInvokeHandler(invocation);
    });
    return QGuiApplication::exec();
}

// Help needs no display.
bool onlyAsks(int argc, char** argv)
{
    // Comparing as string_view compares the text and not the pointers. Any other spelling, such as
    // --help-all, gets the application with a display.
    return std::any_of(argv + 1, argv + argc, [](std::string_view argument) {
        return argument == "-h" || argument == "--help" || argument == "-v" || argument == "--version";
    });
}

} // namespace

int main(int argc, char** argv)
{
    // Constructing a QGuiApplication without a display ends the program, and the help would never
    // be printed.
    const auto application = onlyAsks(argc, argv) ? std::make_unique<QCoreApplication>(argc, argv)
                                                  : std::make_unique<QGuiApplication>(argc, argv);
    // The name has to be set before parseArguments(), because the default data folder is derived
    // from it.
    QCoreApplication::setApplicationName("kavomark");
    QCoreApplication::setApplicationVersion(KAVOMARK_VERSION);
    // Ties the window to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName("kavomark");
    try {
        return run(parseArguments());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kavomark: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
