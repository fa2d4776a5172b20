#include "bench/Bench.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace bench {
namespace {

// One of the programs beside this one, watched from outside: Qt Quick can log every frame that it draws.
class Watched {
public:
    Watched(const QString& program, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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

    ~Watched()
    {
        m_process.kill();
        m_process.waitForFinished();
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

const Measurement startUp({"start.ratio", "start.ms", "memory.extra.mib", "idle.frames"},
                          []() -> std::vector<double> {
                              using namespace std::chrono_literals;
                              const QTemporaryDir folder;
                              const QStringList arguments{"--data", folder.path()};

                              // In turns, so that both meet the same load.
                              std::vector<double> times;
                              const double ratio = medianOf(15, [&] {
                                  times.push_back(Watched("kavomark", arguments).startTime);
                                  return times.back() / Watched("kavomark-bare", {}).startTime;
                              });

                              Watched bare("kavomark-bare", {});
                              Watched app("kavomark", arguments);
                              app.framesDuring(2s);
                              const int idleFrames = app.framesDuring(5s);
                              return {ratio, percentile(times, 0.5),
                                      app.residentMebibytes() - bare.residentMebibytes(), double(idleFrames)};
                          });

} // namespace
} // namespace bench
