/*
 * Drives the application's window with synthetic mouse and key events and reads back what its
 * visible clips show. A path is resolved to clips, a clip to a stage point that a tap would reach,
 * and that point to window coordinates for the event. Input ends in settle(), which pumps events
 * and the clock until the awaited requests are answered and then lays out the visible items, so
 * that the next look sees the outcome. Failed steps throw std::runtime_error.
 */
#include "support/stage/StageDriver.h"

#include "platform/Audio.h"
#include "platform/Http.h"
#include "platform/InputField.h"
#include "platform/Picture.h"
#include "platform/Stage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <QThread>

#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// Breadth first, so that the nearest comes first.
QList<Clip*> visibleClips(const QQuickItem& from)
{
    QList<Clip*> clips;
    QList<QQuickItem*> queue = from.childItems();
    // The queue grows while it is walked, which is why this goes by index: appending could
    // invalidate the iterators of a range loop.
    for (qsizetype i = 0; i < queue.size(); ++i) {
        QQuickItem* item = queue[i];
        // A hidden item drops out with everything below it, as its children are never queued.
        if (!item->isVisible())
            continue;
        if (auto* clip = qobject_cast<Clip*>(item))
            clips.append(clip);
        queue.append(item->childItems());
    }
    return clips;
}

// A field's text as the eye reads it: the art may draw it in capitals.
QString drawn(const TextField& field)
{
    return field.property("capitals").toBool() ? field.text().toUpper() : field.text();
}

void layOut(QQuickItem& item)
{
    for (QQuickItem* child : item.childItems()) {
        if (child->isVisible())
            layOut(*child);
    }
    // Children are polished before their parent, so a parent that takes its size from them finds
    // them finished.
    if (!qobject_cast<Picture*>(&item))
        item.ensurePolished();
}

} // namespace

StageDriver::StageDriver()
{
    restartPlatform();
}

StageDriver::~StageDriver() = default;

QDateTime StageDriver::startTime()
{
    return {QDate(2027, 3, 10), QTime(15, 0), Qt::UTC};
}

void StageDriver::restartPlatform()
{
    // The old platform has to be gone before the next one opens the same folder; assigning alone
    // would build the new one while the old still lived.
    m_platform.reset();
    m_platform = std::make_unique<Platform>(
        Platform::Parts{m_folder.path(), m_clock, m_random, m_device, m_secrets, false});
    m_platform->audio().onPlay = [this](const QString& name) { m_sounds.append(name); };
    Stage& stage = m_platform->stage();
    stage.show();
    stage.requestActivate();
    if (!QTest::qWaitForWindowActive(&stage, 30'000))
        fail("The window did not come up");
}

Clip& StageDriver::root() const
{
    return m_platform->stage().root();
}

QList<Clip*> StageDriver::findAll(const QString& path) const
{
    // The search starts from the root, so an empty path matches the root itself.
    QList<Clip*> matches{&root()};
    for (const QString& name : path.split('.', Qt::SkipEmptyParts)) {
        QList<Clip*> next;
        for (const Clip* holder : std::as_const(matches)) {
            for (Clip* clip : visibleClips(*holder)) {
                // Holders can be nested: for "A.B" with one A inside another, the same B turns up
                // under both and is kept once.
                if (clip->objectName() == name && !next.contains(clip))
                    next.append(clip);
            }
        }
        matches = next;
    }
    return matches;
}

Clip& StageDriver::clip(const QString& path) const
{
    const QList<Clip*> matches = findAll(path);
    // texts() without a path resolves to the root, which always matches, so this does not recurse.
    if (matches.isEmpty())
        fail(path + " is not on the screen, which shows: " + texts().join(" | ").left(1500));
    return *matches.first();
}

std::optional<QPointF> StageDriver::reach(const Clip& clip) const
{
    // The centre is tried first, then four points halfway to the edges, so a partly covered clip
    // can still be tapped. For a clip of 100 by 40 they are (50, 20), (25, 20), (75, 20), (50, 10)
    // and (50, 30).
    for (const QPointF share : {QPointF(.5, .5), {.25, .5}, {.75, .5}, {.5, .25}, {.5, .75}}) {
        const QPointF point = clip.toStage({clip.width() * share.x(), clip.height() * share.y()}).toPoint();
        const Clip& target = m_platform->stage().pointer().targetAt(point);
        // A label is tapped through the button or row that it lies in.
        const bool passesUp = !clip.listensTo(Pointer::Click) && !clip.grey() && target.holds(&clip) &&
                              target.parentItem() != &root() && &target != &root() &&
                              target.listensTo(Pointer::Click);
        if (root().boundingRect().contains(point) && (clip.holds(&target) || passesUp) && target.isEnabled())
            return point;
    }
    return std::nullopt;
}

bool StageDriver::tappable(const QString& path) const
{
    return std::ranges::any_of(findAll(path), [this](const Clip* clip) { return reach(*clip).has_value(); });
}

QList<std::pair<Clip*, QPointF>> StageDriver::liveControls() const
{
    QList<std::pair<Clip*, QPointF>> controls;
    for (Clip* clip : visibleClips(root())) {
        if (!clip->listensTo(Pointer::Click) && !clip->listensTo(Pointer::Press))
            continue;
        if (const std::optional<QPointF> point = reach(*clip))
            controls.append({clip, *point});
    }
    return controls;
}

QPointF StageDriver::pointOn(const QString& path) const
{
    // The nearest match that a tap reaches wins, so a covered namesake does not get in the way.
    for (const Clip* match : findAll(path)) {
        if (const std::optional<QPointF> point = reach(*match))
            return *point;
    }
    // Throws its own message if nothing matches; what follows is for a clip that is visible but
    // out of reach.
    const Clip& missed = clip(path);
    const Clip* cover =
        &m_platform->stage().pointer().targetAt(missed.toStage(missed.boundingRect().center()));
    fail(QString("%1 cannot be tapped: the tap goes to %2 \"%3\", which shows: %4")
             .arg(path, cover->metaObject()->className(), cover->objectName(),
                  texts(cover == &root() ? "" : cover->objectName()).join(" | ").left(400)));
}

const TextField& StageDriver::label(const QString& path) const
{
    const Clip& found = clip(path);
    const auto* field = qobject_cast<const TextField*>(&found);
    return field ? *field : found.text("txtText");
}

QString StageDriver::text(const QString& path) const
{
    return label(path).text();
}

QString StageDriver::shownText(const QString& path) const
{
    return drawn(label(path));
}

QStringList StageDriver::shownTexts(const QStringList& paths, const QString& within) const
{
    QStringList result;
    // The two are joined as they are, so `within` needs its final dot: "MessageBox." and
    // "ContinueBtn".
    for (const QString& path : paths)
        result.append(shownText(within + path));
    return result;
}

QStringList StageDriver::texts(const QString& path) const
{
    QStringList result;
    for (const Clip* inner : visibleClips(clip(path))) {
        const auto* field = qobject_cast<const TextField*>(inner);
        // Texts are collected as stored, not as drawn, so sees() has to be given the stored case.
        if (field && !field->text().isEmpty())
            result.append(field->text());
    }
    return result;
}

bool StageDriver::sees(const QString& fragment) const
{
    return !texts().filter(fragment).isEmpty();
}

QStringList StageDriver::addedCapitals() const
{
    // The stand-ins for the platform's services are our own, and so is everything in them.
    static const QStringList standIns{"GameRequest",    "Interstitial", "OfferWall", "PaymentSheet",
                                      "ProfileChooser", "ShareDialog",  "VideoAd"};
    const auto inStandIn = [](const QQuickItem* item) {
        for (; item; item = item->parentItem()) {
            if (standIns.contains(item->objectName()))
                return true;
        }
        return false;
    };
    QStringList found;
    for (const Clip* clip : visibleClips(root())) {
        const auto* field = qobject_cast<const TextField*>(clip);
        // "Play" drawn as "PLAY" is reported, while "OK" is not, since capitals leave it
        // unchanged.
        if (field && drawn(*field) != field->text() && !inStandIn(field))
            found.append(field->text());
    }
    return found;
}

void StageDriver::shot(const QString& name)
{
    settle();
    // Needs two hyphens: "app-menu-title" matches, "app-menu" does not.
    static const QRegularExpression phraseKey(R"(\bapp-[a-z]+-)", QRegularExpression::CaseInsensitiveOption);
    if (const QStringList raw = texts().filter(phraseKey); !raw.isEmpty())
        fail("A phrase key is on the screen: " + raw.join(", "));
    if (const QStringList capitals = addedCapitals(); !capitals.isEmpty())
        fail("Drawn in capitals that its text does not have: " + capitals.join(" | "));

    // The checks above run even when no folder is set, so a call is a test of the screen in any
    // case.
    const QString folder = qEnvironmentVariable("KAVOMARK_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    m_platform->stage().grabWindow().save(folder + '/' + name + ".png");
}

QPoint StageDriver::toWindow(QPointF position) const
{
    return root().mapToScene(position).toPoint();
}

void StageDriver::tap(const QString& path)
{
    tapAt(pointOn(path));
}

void StageDriver::tap(Clip& clip)
{
    const std::optional<QPointF> point = reach(clip);
    if (!point)
        fail(clip.objectName() + " cannot be tapped");
    tapAt(*point);
}

void StageDriver::tapText(const QString& text)
{
    for (const Clip* clip : visibleClips(root())) {
        const auto* field = qobject_cast<const TextField*>(clip);
        // A field with the right text that no tap reaches is passed over, and the search goes on.
        if (const auto point = field && field->text() == text ? reach(*field) : std::nullopt)
            return tapAt(*point);
    }
    fail("Nothing to tap shows \"" + text + "\" among: " + texts().join(" | ").left(1500));
}

void StageDriver::tapAt(QPointF position)
{
    // press() settles before the release is sent, so whatever the press changes is in place by
    // then.
    press(position);
    release(position);
}

void StageDriver::hover(const QString& path)
{
    moveTo(pointOn(path));
}

void StageDriver::moveTo(QPointF position)
{
    QTest::mouseMove(&m_platform->stage(), toWindow(position));
    settle();
}

void StageDriver::press(QPointF position)
{
    QTest::mousePress(&m_platform->stage(), Qt::LeftButton, {}, toWindow(position));
    settle();
}

void StageDriver::release(QPointF position)
{
    QTest::mouseRelease(&m_platform->stage(), Qt::LeftButton, {}, toWindow(position));
    settle();
}

void StageDriver::drag(QPointF from, QPointF to)
{
    press(from);
    // Stops halfway so that the drag is seen as movement: from (0, 0) to (100, 40) it passes (50,
    // 20).
    moveTo((from + to) / 2);
    moveTo(to);
    release(to);
}

void StageDriver::wheel(QPointF position, int notches)
{
    const QPointF point = toWindow(position);
    // Qt counts 120 units of angle to a wheel notch, so two notches give 240 and minus one gives
    // -120.
    QWheelEvent event(point, point, {}, {0, 120 * notches}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&m_platform->stage(), &event);
    settle();
}

void StageDriver::type(const QString& path, const QString& text)
{
    tap(path);
    InputField* field = m_platform->stage().focusedField();
    if (!field)
        fail(path + " did not take the focus");
    // Backspace on the full selection empties the field. The keys go to the window rather than to
    // the field, so the focus must stay there throughout.
    field->selectAll();
    key(Qt::Key_Backspace);
    typeKeys(text);
}

void StageDriver::typeKeys(const QString& text)
{
    for (const QChar character : text) {
        // Qt names letter keys by their capitals: "a" and "A" both give Key_A, and the text sent
        // along carries the case.
        const auto code = Qt::Key(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &m_platform->stage(), code, QString(character), {});
    }
    settle();
}

void StageDriver::key(Qt::Key key)
{
    QTest::keyClick(&m_platform->stage(), key);
    settle();
}

void StageDriver::resize(QSize size)
{
    m_platform->stage().resize(size);
    settle();
}

void StageDriver::advance(Millis duration)
{
    // 2.5 s passes as 1 s, 1 s and 0.5 s. The body runs once even for a zero duration, so this
    // settles in any case.
    do {
        const Millis step = std::min(duration, Millis(1s));
        m_clock->advance(step);
        settle();
        duration -= step;
    } while (duration > 0ms);
}

void StageDriver::jump(Millis duration)
{
    m_clock->jump(duration);
    settle();
}

void StageDriver::advanceUntil(const std::function<bool()>& condition, Millis limit)
{
    const Millis end = uptime() + limit;
    // The condition is checked before the limit, so one that already holds lets no time pass, and
    // one met on the last frame still counts.
    while (!condition()) {
        if (uptime() >= end)
            fail("Waited in vain. The screen shows: " + texts().join(" | ").left(1500));
        m_clock->advance(Millis(1s) / DISPLAY_FPS);
        // Frames with no awaited request skip settling, so the condition may see a layout that is
        // not yet current; the final settle() brings it up to date.
        if (m_platform->http().openRequests() > heldRequests())
            settle();
    }
    settle();
}

void StageDriver::settle()
{
    // This limit runs in real time, because the driver's own clock stands still here.
    const QDeadlineTimer deadline(60s);
    for (;;) {
        QCoreApplication::processEvents();
        // Gives the clock a turn without moving its time.
        m_clock->advance(0ms);
        // processEvents() does not deliver deferred deletions, so without this, objects given to
        // deleteLater() would linger.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Compares with the held count rather than zero: a subclass that holds back two replies
        // would otherwise wait here until the deadline.
        if (m_platform->http().openRequests() <= heldRequests())
            break;
        if (deadline.hasExpired())
            fail("A request was never answered");
        QThread::usleep(200);
    }
    // Layout comes last, since replies handled in the loop may still change the screen.
    layOut(root());
}

void StageDriver::drawFrame()
{
    // Deferred deletions go first so that items due to disappear are not drawn. The update request
    // is then sent directly, not posted, so it is handled before this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&m_platform->stage(), &request);
}
