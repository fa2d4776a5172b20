/*
 * Runs the real app in a test and acts as its user. The app's requests go to m_peer, whose backend
 * calls forward(); that hands them to m_server and may alter the answer on the way back. The
 * constructor builds the server, then the peer, then the app through start(), while restart()
 * replaces the app but keeps server and peer, so accounts outlive it. The sign-in and menu helpers
 * work by taps, whereas ask() calls forward() directly, so the peer neither records nor scripts
 * its requests.
 */
#include "support/app/AppDriver.h"

#include "app/Wiring.h"
#include "platform/InputField.h"
#include "platform/Stage.h"

#include <QDir>
#include <QJsonDocument>

namespace {

QString emailOf(const QString& name)
{
    return name.toLower().remove(' ') + "@example.com";
}

// Only a literal true is removed. A refusal, or a body that is no JSON object, passes unchanged.
Answer withoutSuccess(Answer answer)
{
    QJsonObject reply = QJsonDocument::fromJson(answer.body).object();
    if (reply.value("success") == QJsonValue(true)) {
        reply.remove("success");
        answer.body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    }
    return answer;
}

} // namespace

AppDriver::AppDriver()
    : AppDriver(Options())
{
}

AppDriver::AppDriver(Options options)
    : m_options(std::move(options))
    , m_server({dataFolder(), [this] { return clock().currentTime().toUTC(); }, true, m_options.dailyBonus})
    , m_peer([this](const Heard& request) {
        // Read anew for each request, so setLeanReplies() also affects an app that is already
        // running.
        const bool lean = m_options.leanReplies && request.path.startsWith("/api/");
        return lean ? withoutSuccess(forward(request)) : forward(request);
    })
{
    // Server and peer exist by now but m_main is still null, so the hook may script replies but
    // must not tap or call main() or ask().
    if (m_options.beforeStart)
        m_options.beforeStart(*this);
    start();
}

AppDriver::~AppDriver() = default;

void AppDriver::start()
{
    AppSetup setup = desktopSetup(m_peer.address(), "local");
    // Cleared before adjustSetup runs, so that hook has the last word and can install its own.
    if (!m_options.interstitials)
        setup.interstitials = nullptr;
    if (m_options.adjustSetup)
        m_options.adjustSetup(setup);
    m_main = std::make_unique<ZiruMain>(std::move(setup));
    settle();
}

void AppDriver::restart()
{
    // The old app must go first. The assignment in start() would otherwise construct the new app
    // while the old one still lived.
    m_main.reset();
    restartPlatform();
    start();
}

Answer AppDriver::forward(const Heard& request)
{
    const server::HttpResponse response =
        m_server.handle({request.method, request.path, request.query, request.body, m_peer.address()});
    Answer answer{response.body, response.status, response.contentType};
    // Applies to ask() as well, since that also comes through here. Lean replies are made later,
    // in the peer's callback, so ask() still sees `success`.
    if (m_options.reshape)
        m_options.reshape(answer);
    return answer;
}

void AppDriver::releaseReplies()
{
    m_peer.release();
    settle();
}

void AppDriver::returnToForeground()
{
    emit Stage::current().activated();
    settle();
}

// Lets the clock run until no earlier tap nearby is younger than 301 ms. After a tap 100 ms ago
// and 20 units away it advances 201 ms; a tap 55 units away or more causes no wait.
void AppDriver::tapAt(QPointF position)
{
    constexpr Millis pause = 301ms;
    const QPointF point = m_main->root().fromStage(position);
    // Not only the last one: taps on a stand-in's dialog are none of the app's.
    for (const auto& [time, place] : std::as_const(m_recentTaps)) {
        // The time is read again for each entry, because an earlier round may already have
        // advanced the clock.
        if (uptime() - time < pause && QLineF(point, place).length() < 55)
            advance(pause - (uptime() - time));
    }
    m_recentTaps.removeIf([&](const auto& tap) { return uptime() - tap.first >= pause; });
    m_recentTaps.append({uptime(), point});
    StageDriver::tapAt(position);
}

void AppDriver::signUp(const QString& name)
{
    if (!shown("AuthScreens"))
        tap("authBTN");
    tap("RegisterBTN");
    type("Register.NameText", name);
    type("Register.EmailText", emailOf(name));
    type("Register.PasswordText", PASSWORD);
    tap("Register.EnterBTN");
}

void AppDriver::signIn(const QString& name, const QString& password)
{
    if (!shown("AuthScreens"))
        tap("authBTN");
    type("Login.EmailText", emailOf(name));
    type("Login.PasswordText", password);
    tap("Login.EnterBTN");
}

void AppDriver::signInSocial(int profile)
{
    if (!shown("AuthScreens"))
        tap("authBTN");
    tap("FacebookBTN");
    tap("ProfileChooser.Row" + QString::number(profile));
}

void AppDriver::logOut()
{
    tapProfileMenu("LogoutBtn");
}

void AppDriver::tapProfileMenu(const QString& entry)
{
    tapMenu("Profile.containerMC", entry);
}

void AppDriver::tapSettingsMenu(const QString& entry)
{
    tapMenu("FriendBtn", entry);
}

// The menu opens on hovering, not on a tap. Afterwards the pointer moves to the bottom left
// corner, off the trigger, and each half second gives the menu time to react.
void AppDriver::tapMenu(const QString& trigger, const QString& entry)
{
    hover(trigger);
    advance(500ms);
    tap("Header." + entry);
    moveTo({1, Stage::HEIGHT - 1});
    advance(500ms);
}

void AppDriver::enterAmount(const QString& path, const QString& digits)
{
    tap(path);
    // With the whole text selected, one tap on btnX is enough, however many digits the field held.
    if (InputField* field = Stage::current().focusedField())
        field->selectAll();
    tap("mcKeyboard.btnX");
    // Each character names a key: "25" taps btn2 and then btn5.
    for (const QChar digit : digits)
        tap(QString("mcKeyboard.btn") + digit);
    tap("mcKeyboard.btnDone");
}

void AppDriver::choose(const QString& select, const QString& label)
{
    tap(select + ".btnSelectButton");
    // The search is not limited to `select`, so the label should be unique among the items found.
    // The first match wins.
    for (Clip* item : findAll("mcItemContainer.txtText")) {
        if (item->property("text") == label)
            return tap(*item);
    }
    throw std::logic_error("The select does not offer " + label.toStdString());
}

QString AppDriver::game(int index, const QString& within) const
{
    QList<Clip*> rows = clip(within + ".BetData.Rows").clips();
    rows.removeIf([](const Clip* row) { return !row->objectName().startsWith("Game"); });
    // Sorted by height on the screen, since the order of the children need not be the visual one.
    std::ranges::sort(rows, {}, &Clip::y);
    if (index >= rows.size())
        throw std::logic_error("There are not so many games in view");
    return rows[index]->objectName() + '.';
}

QString AppDriver::dismissMessage()
{
    // Read before the tap, which takes the box away.
    QString message = text("MessageBox.Message");
    tap("MessageBox.ContinueBtn");
    return message;
}

Json AppDriver::ask(const QByteArray& method, const QString& path, const Form& fields)
{
    const QByteArray form = encodeForm(fields + Form{{"authToken", m_main->server.data.value("authToken")}});
    // A GET carries the form in its query, any other method in its body.
    const bool get = method == "GET";
    return Json::parse(forward({method, "/api/v1/" + path, get ? form : "", get ? "" : form}).body);
}

double AppDriver::serverChips(Purse purse)
{
    UserInfo user;
    user.readPlayer(ask("POST", "users/details", {{"list", "player"}})["player"]);
    return user.purse(purse);
}

QStringList AppDriver::mails() const
{
    QStringList texts;
    // Sorted by file name, so the order in time rests on how the server names the files.
    for (const QFileInfo& entry : QDir(dataFolder() + "/outbox").entryInfoList(QDir::Files, QDir::Name)) {
        QFile file(entry.filePath());
        if (file.open(QIODevice::ReadOnly))
            texts.append(QString::fromUtf8(file.readAll()));
    }
    return texts;
}
