/*
 * Runs the server as a console program: reads the folder and the port, constructs a Service once
 * as a test, then listens, prints the address and enters the event loop. A standard exception on
 * the way ends it with a message on stderr and exit code 1.
 */
#include "server/LocalServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // Must come before the options, since the default data folder contains this name.
    QCoreApplication::setApplicationName("kavomark-server");

    const QCommandLineOption data("data", "Keep the database and the outbox in <folder>.", "folder",
                                  QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    const QCommandLineOption port("port", "Listen on port <number>; 0 takes a free one.", "number", "0");
    QCommandLineParser parser;
    parser.setApplicationDescription("The local Kavomark server. Its first line of output is its address.");
    parser.addHelpOption();
    parser.addOptions({data, port});
    parser.process(application);

    try {
        bool valid = false;
        // Fails on an empty text, on letters and on values such as 70000.
        const quint16 number = parser.value(port).toUShort(&valid);
        if (!valid)
            throw std::runtime_error("The port must be a number from 0 to 65535");

        const server::Options options{.dataFolder = parser.value(data)};
        // An unusable database should end the program rather than be reported to every client.
        server::Service{options}; // NOLINT(bugprone-unused-raii)

        const server::LocalServer localServer(options, number);
        std::puts(qPrintable(localServer.address()));
        // Output to a pipe is buffered, so a program waiting for the address would get nothing
        // without this.
        std::fflush(stdout);
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kavomark-server: %s\n", error.what());
        return 1;
    }
}
