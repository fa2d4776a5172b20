/*
 * Starts the built app as a child process, waits for its first frame, sends it a signal and looks
 * at how it ended and what it left in its folders. AppProcess starts it in the constructor and
 * gathers its error output in one log, which tells first that a frame was drawn and later what the
 * app complained of. Read the complaints after waitForEnd(), which fetches the last of that
 * output.
 */
#include "app/QuitSignals.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

namespace {

// The real app, without a display, with temporary and runtime folders of its own, so that whatever it leaves
// behind is seen.
class AppProcess {
public:
    explicit AppProcess(std::function<void()> inChild = [] {})
    {
        for (const QString& name : QStringList{"tmp", "run", "data"})
            QDir(m_folder.path()).mkdir(name);
        // Qt warns about a runtime folder that others can enter, and that warning would count as a
        // complaint.
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", path("tmp"));
        environment.insert("XDG_RUNTIME_DIR", path("run"));
        // Makes Qt Quick log its frames, which is how the loop below learns that the app is up.
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
        m_process.setProcessEnvironment(environment);
        // waitForReadyRead() and readAll() work on the current channel, and the log goes to
        // standard error.
        m_process.setReadChannel(QProcess::StandardError);
        // Whoever runs the tests may have left these ignored, and an ignored signal is inherited.
        m_process.setChildProcessModifier([inChild = std::move(inChild)] {
            // Runs in the child before the program is loaded. The defaults come first, so that
            // inChild can still set a signal to be ignored.
            for (const int signal : QuitSignals::SIGNALS)
                std::signal(signal, SIG_DFL);
            inChild();
        });
        m_process.start(QCoreApplication::applicationDirPath() + "/kavomark", {"--data", path("data")});
        while (!m_log.toLower().contains("frame rendered")) {
            // The minute is for the next piece of output, not for the whole start.
            if (!m_process.waitForReadyRead(60'000)) {
                // The destructor does not run when the constructor throws, so the child has to be
                // ended here.
                m_process.kill();
                m_process.waitForFinished();
                throw std::runtime_error("The app drew nothing: " + m_log.toStdString());
            }
            m_log += m_process.readAll();
        }
    }

    ~AppProcess()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }
    // System and Hidden are needed to see sockets, broken links and dot files, which a plain
    // listing passes over.
    QStringList left(const QString& name) const
    {
        return QDir(path(name))
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    void send(int signal) const { ::kill(pid_t(m_process.processId()), signal); }
    bool waitForEnd(int milliseconds)
    {
        const bool ended = m_process.waitForFinished(milliseconds);
        m_log += m_process.readAll();
        return ended;
    }
    int exitCode() const
    {
        // Death by a signal gives -1, so an expected 0 also proves that the app quit by itself.
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    /// What it wrote besides its frames.
    QStringList complaints() const
    {
        QStringList lines = QString::fromUtf8(m_log).split('\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString& line) { return line.contains("renderloop"); });
        return lines;
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    QByteArray m_log;
};

class EndingSignal : public testing::TestWithParam<int> {};

TEST_P(EndingSignal, EndsTheAppAsQuittingDoesWithNothingLeftBehind)
{
    AppProcess app;
    ASSERT_THAT(app.left("tmp"), testing::ElementsAre(testing::Truly(
                                     [](const QString& name) { return name.startsWith("kavomark-"); })));
    // Shows that the lock exists while the app runs; without this its absence at the end would
    // prove nothing.
    ASSERT_TRUE(app.left("data").contains("app.lock"));

    app.send(GetParam());
    ASSERT_TRUE(app.waitForEnd(60'000));
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_THAT(app.left("tmp"), testing::IsEmpty());
    EXPECT_FALSE(app.left("data").contains("app.lock"));
    EXPECT_THAT(app.complaints(), testing::IsEmpty());
}

// Names the cases by signal, such as TERM for SIGTERM, instead of by index.
INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, testing::ValuesIn(QuitSignals::SIGNALS),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST(QuitSignals, OneThatTheAppWasStartedWithIgnoredStaysIgnored)
{
    AppProcess app([] { std::signal(SIGHUP, SIG_IGN); });
    app.send(SIGHUP);
    // Still running after a second counts as having ignored the signal.
    EXPECT_FALSE(app.waitForEnd(1000));

    // A second signal shows that the app was alive and still answers those it was not told to
    // ignore.
    app.send(SIGTERM);
    ASSERT_TRUE(app.waitForEnd(60'000));
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_THAT(app.left("tmp"), testing::IsEmpty());
}

} // namespace
