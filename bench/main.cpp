/*
 * Runs the registered measurements that have a figure with the wanted prefix. The environment is
 * set first, because Qt reads it as the application starts and child processes inherit it. A
 * measurement that throws is reported on stderr and makes the exit status a failure, while the
 * others still run.
 */
#include "bench/Bench.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

// kavomark-bench [PREFIX]: prints "name value" for each figure whose name begins with PREFIX.
int main(int argc, char** argv)
{
    const QTemporaryDir runtimeFolder;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    }
    // Qt adopts this locale on Unix, so printf writes a decimal point, which firstOpeningElsewhere
    // needs to read a child's output.
    qputenv("LC_ALL", "C.UTF-8");
    const QGuiApplication application(argc, argv);
    const QString prefix = QGuiApplication::arguments().value(1);
    const auto wanted = [&](const QString& figure) { return figure.startsWith(prefix); };

    int status = EXIT_SUCCESS;
    for (const bench::Measurement* measurement : bench::Measurement::all()) {
        if (std::ranges::none_of(measurement->figures, wanted))
            continue;
        try {
            // Runs as a whole even if only one of its figures is wanted. Values are matched to
            // figures by position, and at() throws if there are too few.
            const std::vector<double> values = measurement->run();
            for (int i = 0; i < measurement->figures.size(); ++i) {
                if (wanted(measurement->figures[i]))
                    std::printf("%s %.2f\n", qPrintable(measurement->figures[i]), values.at(i));
            }
            std::fflush(stdout);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(measurement->figures.first()), error.what());
            status = EXIT_FAILURE;
        }
    }
    return status;
}
