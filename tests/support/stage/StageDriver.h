#pragma once

#include "platform/Clip.h"
#include "platform/Platform.h"
#include "support/stage/Fakes.h"
#include "support/stage/ScriptedRandom.h"

#include <QTemporaryDir>

/// Works a real window as a user would, on a fresh data folder and a clock that moves only when told to.
///
/// Clips are named by paths such as "MessageBox.ContinueBtn": each name is looked for at any depth inside the
/// one before, among what is visible. An action that a user could not perform throws.
class StageDriver {
public:
    StageDriver();
    virtual ~StageDriver();

    /// Wednesday 10 March 2027, 15:00 UTC.
    static QDateTime startTime();

    Clip& root() const;
    Clock& clock() const { return *m_clock; }
    ScriptedRandom& random() const { return *m_random; }
    FakeDevice& device() const { return *m_device; }
    FakeSecrets& secrets() const { return *m_secrets; }
    QString dataFolder() const { return m_folder.path(); }

    // Looking

    /// Every visible match, the nearest first.
    QList<Clip*> findAll(const QString& path) const;
    Clip& clip(const QString& path) const;
    bool shown(const QString& path) const { return !findAll(path).isEmpty(); }
    /// Whether a tap would reach the clip.
    bool tappable(const QString& path) const;
    /// Every clip that listens for a click or a press and that a tap would reach, with the point to tap.
    QList<std::pair<Clip*, QPointF>> liveControls() const;
    /// The text of a field, or of a button's label.
    QString text(const QString& path) const;
    /// The same as it is drawn: in capitals where the art asks for them.
    QString shownText(const QString& path) const;
    /// The shown texts of the paths, each looked for inside `within`.
    QStringList shownTexts(const QStringList& paths, const QString& within = {}) const;
    /// The visible, non-empty texts inside the clip, or on the whole stage.
    QStringList texts(const QString& path = {}) const;
    /// Whether some visible text contains the fragment.
    bool sees(const QString& fragment) const;
    /// The sounds started so far.
    const QStringList& sounds() const { return m_sounds; }
    /// The visible texts that the art draws in capitals although they have lower-case letters, but for those
    /// in the stand-ins for the platform's services: a field that a phrase fills shows its text in the case
    /// that the text has.
    QStringList addedCapitals() const;
    /// Saves NAME.png under $KAVOMARK_SHOTS when that is set. Throws if a raw phrase key is on the screen,
    /// or a text drawn in capitals that it does not have.
    void shot(const QString& name);

    // Acting. Each of these settles afterwards.

    void tap(const QString& path);
    void tap(Clip& clip);
    /// Taps whatever shows exactly this text.
    void tapText(const QString& text);
    virtual void tapAt(QPointF position);
    void hover(const QString& path);
    void moveTo(QPointF position);
    void press(QPointF position);
    void release(QPointF position);
    void drag(QPointF from, QPointF to);
    /// Positive notches turn the wheel away from the user.
    void wheel(QPointF position, int notches);
    /// Taps the field and replaces its text from the keyboard.
    void type(const QString& path, const QString& text);
    void typeKeys(const QString& text);
    void key(Qt::Key key);
    void resize(QSize size);
    /// A point at which a tap reaches the clip.
    QPointF pointOn(const QString& path) const;

    // Waiting

    /// Lets time pass, settling at least once in every second of it.
    void advance(Millis duration);
    /// Skips time as a sleeping device would: see Clock::jump(). For minutes, hours and weeks.
    void jump(Millis duration);
    /// Advances frame by frame until the condition holds, and throws if it never does.
    void advanceUntil(const std::function<bool()>& condition, Millis limit = 60s);
    /// Runs until no reply is outstanding and everything is laid out. No time passes on the clock.
    void settle();
    /// Draws what has changed, now.
    void drawFrame();

protected:
    /// Ends the platform and starts another on the same folder, clock, secrets and device.
    void restartPlatform();
    /// Requests that settle() does not wait for.
    virtual int heldRequests() const { return 0; }

private:
    /// The field itself, or a button's label.
    const TextField& label(const QString& path) const;
    std::optional<QPointF> reach(const Clip& clip) const;
    QPoint toWindow(QPointF position) const;

    QTemporaryDir m_folder;
    std::shared_ptr<Clock> m_clock = std::make_shared<Clock>(startTime());
    std::shared_ptr<ScriptedRandom> m_random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<FakeDevice> m_device = std::make_shared<FakeDevice>();
    std::shared_ptr<FakeSecrets> m_secrets = std::make_shared<FakeSecrets>();
    std::unique_ptr<Platform> m_platform;
    QStringList m_sounds;
};
