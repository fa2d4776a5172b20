/*
 * Advances a game's clock frame by frame and records the real time that each frame costs, from
 * which p99 gives one figure. Separately it measures how long a game takes to open: this program
 * starts itself again for each sample, an environment variable names the module for the child to
 * open, and the parent reads the time from the child's output.
 */
#include "bench/FrameMeter.h"

#include "bench/Bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <stdexcept>

namespace bench {

FrameMeter::FrameMeter(const QString& module)
    : GameHost(module, 1e6)
{
    // Drawn outside play(), so the cost of the first frame stays out of m_frames.
    drawFrame();
}

void FrameMeter::play(Millis duration)
{
    constexpr Millis FRAME = Millis(1s) / DISPLAY_FPS;
    for (; duration > 0ms; duration -= FRAME) {
        m_frames.push_back(millisecondsOf([&] {
            clock().advance(FRAME);
            drawFrame();
        }));
    }
}

QString FrameMeter::playUntil(const QStringList& controls)
{
    // Controls are looked for after each 100 ms of play, so at least that much is played even if
    // one is ready. If several are, the first in the list wins.
    for (const Millis end = uptime() + 120s; uptime() < end;) {
        play(100ms);
        const auto live =
            std::ranges::find_if(controls, [this](const QString& name) { return tappable(name); });
        if (live != controls.end())
            return *live;
    }
    throw std::runtime_error("Waited in vain for " + controls.join(", ").toStdString());
}

double FrameMeter::p99() const
{
    // Sorts a copy; of 200 frames it returns index 198, the second slowest.
    return percentile(m_frames, 0.99);
}

namespace {

constexpr auto MODULE_TO_OPEN = "KAVOMARK_BENCH_MODULE";

double firstOpening(const QString& module)
{
    // The sample stands in for the lobby, which has started the QML engine before any game opens.
    GameHost host("Prototype");
    host.drawFrame();
    host.close();
    return millisecondsOf([&] {
        host.open(module);
        host.drawFrame();
    });
}

// Each opening gets a process of its own, in which nothing is cached yet.
double firstOpeningElsewhere(const QString& module)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(MODULE_TO_OPEN, module);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {"game.open.ms"});
    if (!process.waitForFinished() || process.exitCode() != 0)
        throw std::runtime_error(process.readAllStandardError().toStdString());
    return process.readAllStandardOutput().split(' ').last().toDouble();
}

const Measurement opening({"game.open.ms"}, []() -> std::vector<double> {
    // The variable is set in the child, which ends the recursion: it opens one module and starts
    // no further process.
    if (qEnvironmentVariableIsSet(MODULE_TO_OPEN))
        return {firstOpening(qEnvironmentVariable(MODULE_TO_OPEN))};
    double slowest = 0;
    for (const QFileInfo& file :
         QDir(QCoreApplication::applicationDirPath() + "/_games").entryInfoList(QDir::Files))
        slowest = std::max(slowest, medianOf(3, [&] { return firstOpeningElsewhere(file.baseName()); }));
    return {slowest};
});

} // namespace

} // namespace bench
