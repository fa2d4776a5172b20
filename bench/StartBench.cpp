#include "bench/Bench.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace bench {
namespace {

// A display of our own, on which programs get real windows and the renderer that a user gets.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        m_server.start("Xvfb",
                       {"-displayfd", "1", "-screen", "0", "1400x800x24", "-nolisten", "tcp", "-noreset"});
        if (!m_server.waitForReadyRead(30'000))
            throw std::runtime_error("Xvfb did not start");
        environment.insert("DISPLAY", ':' + m_server.readLine().trimmed());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.remove("QT_QUICK_BACKEND");
    }

    ~VirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

private:
    QProcess m_server;
};

// One of the programs beside this one, watched from outside: Qt Quick can log every frame that it draws.
class Watched {
public:
    Watched(const QString& program, const QStringList& arguments, QProcessEnvironment environment)
    {
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
        m_process.setProcessEnvironment(environment);
        m_process.setReadChannel(QProcess::StandardError);
        startTime = millisecondsOf([&] {
            m_process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
            while (takeFrames() == 0) {
                if (!m_process.waitForReadyRead(30'000))
                    throw std::runtime_error(program.toStdString() + " drew nothing");
            }
        });
    }

    // Ended as a log-out ends it, so that it tidies up after itself as it would for a user.
    ~Watched()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(30'000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    int framesDuring(std::chrono::milliseconds time)
    {
        for (const QDeadlineTimer end(time); !end.hasExpired();)
            m_process.waitForReadyRead(int(end.remainingTime()));
        return takeFrames();
    }

    double residentMebibytes() const
    {
        QFile status(QString("/proc/%1/status").arg(m_process.processId()));
        status.open(QIODevice::ReadOnly);
        return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
    }

    double startTime = 0;

private:
    int takeFrames() { return int(m_process.readAll().toLower().count("frame rendered")); }

    QProcess m_process;
};

std::vector<double> measureStart(const QProcessEnvironment& environment)
{
    const QTemporaryDir folder;
    const QStringList arguments{"--data", folder.path()};

    // In turns, so that both meet the same load.
    std::vector<double> times;
    const double ratio = medianOf(15, [&] {
        times.push_back(Watched("kavomark", arguments, environment).startTime);
        return times.back() / Watched("kavomark-bare", {}, environment).startTime;
    });

    const Watched bare("kavomark-bare", {}, environment);
    Watched app("kavomark", arguments, environment);
    app.framesDuring(std::chrono::seconds(2));
    const int idleFrames = app.framesDuring(std::chrono::seconds(5));
    return {ratio, percentile(times, 0.5), app.residentMebibytes() - bare.residentMebibytes(),
            double(idleFrames)};
}

const Measurement inWindow({"start.ratio", "start.ms", "memory.extra.mib", "idle.frames"},
                           [] { return measureStart(VirtualDisplay().environment); });

// Without a display the yardstick has next to nothing to do, which shows the app's own share more sharply.
const Measurement headless({"start.headless.ratio", "start.headless.ms"},
                           [] { return measureStart(QProcessEnvironment::systemEnvironment()); });

} // namespace
} // namespace bench
