#include "desktop/SimulatedSocialNetwork.h"

#include "Utils/Buttons.h"
#include "Utils/Log.h"
#include "Utils/RowList.h"
#include "desktop/StandIn.h"
#include "platform/Http.h"
#include "platform/Picture.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/View.h"

namespace desktop {
namespace {

using Login = SocialNetwork::Login;

constexpr const char* NO_SERVER = "The simulated profiles need the local server, which did not answer.";

void showPerson(Clip& row, const Json& person)
{
    row.text("Name").setText(person["name"].text());
    row.child<Picture>("Photo").load(person["photo"].text());
}

template <typename Result>
auto whileAlive(Owner owner, std::function<void(const Result&)> done)
{
    return [owner = std::move(owner), done = std::move(done)](const Result& result) {
        if (owner.alive())
            done(result);
    };
}

class ProfileChooser : public View {
public:
    ProfileChooser(QString address, std::function<void(const Login&)> done, QObject* owner)
        : View("desktop/ProfileChooser", Stage::current().root(), owner)
        , m_address(std::move(address))
        , m_done(std::move(done))
    {
        for (const char* button : {"CloseBtn", "CancelBtn"})
            onButton(child(button), this, [this] { finish({Login::Cancelled}); });
        Platform::current().http().get(m_address + "/profiles", this, [this](const HttpResult& result) {
            list(Json::parse(result.body)["profiles"].list());
        });
    }

private:
    void list(const std::vector<Json>& profiles)
    {
        text("Profiles.Empty").setText(NO_SERVER);
        child<RowList>("Profiles")
            .setRows(this, qsizetype(profiles.size()), "desktop/ProfileRow",
                     [this, profiles](Clip& row, int index) {
                         showPerson(row, profiles[index]);
                         onButton(row, this, [this, id = profiles[index]["id"].text()] { choose(id); });
                     });
    }

    void choose(const QString& id)
    {
        Platform::current().http().post(
            m_address + "/token", {{"id", id}}, this, [this](const HttpResult& result) {
                const QString token = Json::parse(result.body)["token"].text();
                finish(token.isEmpty() ? Login{Login::Failed, {}, "No token was issued"}
                                       : Login{Login::Succeeded, token});
            });
    }

    void finish(const Login& login)
    {
        close();
        m_done(login);
    }

    QString m_address;
    std::function<void(const Login&)> m_done;
};

using Answer = SocialNetwork::Answer;

Answer::Outcome toAnswer(Outcome outcome)
{
    return outcome == Outcome::Succeeded ? Answer::Sent
           : outcome == Outcome::Failed  ? Answer::Failed
                                         : Answer::Cancelled;
}

class GameRequest : public StandIn {
public:
    GameRequest(const QString& address, QObject* owner, const SocialNetwork::AnswerCallback& done)
        : StandIn("desktop/GameRequest", owner, [this, done](Outcome outcome) {
            done({toAnswer(outcome), m_chosen});
        })
    {
        disableButton(child("ConfirmBtn"));
        Platform::current().http().get(address + "/invitable", this, [this](const HttpResult& result) {
            const std::vector<Json> people = Json::parse(result.body)["friends"].list();
            text("People.Empty").setText(NO_SERVER);
            child<RowList>("People").setRows(
                this, std::ssize(people), "desktop/RecipientRow",
                [this, people](Clip& row, int index) { fill(row, people[index]); });
        });
    }

private:
    void fill(Clip& row, const Json& person)
    {
        const QString id = person["id"].text();
        showPerson(row, person);
        row.setProperty("selected", m_chosen.contains(id));
        onButton(row, this, [this, &row, id] {
            if (!m_chosen.removeOne(id))
                m_chosen.append(id);
            row.setProperty("selected", m_chosen.contains(id));
            setButtonEnabled(child("ConfirmBtn"), !m_chosen.isEmpty());
        });
    }

    QStringList m_chosen;
};

} // namespace

SimulatedSocialNetwork::SimulatedSocialNetwork(QString serverAddress)
    : m_address(std::move(serverAddress) + "/sim/social")
{
}

void SimulatedSocialNetwork::start(const QString&)
{
    Utils::debugInfo("Social network ready (simulated)");
}

void SimulatedSocialNetwork::logIn(const QStringList&, Owner owner, std::function<void(const Login&)> done)
{
    new ProfileChooser(m_address, whileAlive(std::move(owner), std::move(done)), this);
}

void SimulatedSocialNetwork::showGameRequest(const QString& title, const QString& message, Owner owner,
                                             AnswerCallback done)
{
    const Clip& dialog =
        (new GameRequest(m_address, this, whileAlive(std::move(owner), std::move(done))))->clip();
    dialog.text("txtTitle").setText(title);
    dialog.text("Message").setText(message);
}

void SimulatedSocialNetwork::shareLink(const QString& address, Owner owner, AnswerCallback done)
{
    const auto report = [done = whileAlive(std::move(owner), std::move(done))](Outcome outcome) {
        done({toAnswer(outcome)});
    };
    (new StandIn("desktop/ShareDialog", this, report))->clip().text("Address").setText(address);
}

} // namespace desktop
