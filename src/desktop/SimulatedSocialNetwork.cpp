#include "desktop/SimulatedSocialNetwork.h"

#include "Utils/Buttons.h"
#include "Utils/Log.h"
#include "Utils/RowList.h"
#include "desktop/StandIn.h"
#include "platform/Picture.h"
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
    // The owner is tested when the result arrives, not when the wrapper is made, because it may
    // vanish while the dialog is up.
    return [owner = std::move(owner), done = std::move(done)](const Result& result) {
        if (owner.alive())
            done(result);
    };
}

class ProfileChooser : public View {
public:
    ProfileChooser(const LocalBackend& backend, std::function<void(const Login&)> done, QObject* owner)
        : View("desktop/ProfileChooser", Stage::current().root(), owner)
        , m_backend(backend)
        , m_done(std::move(done))
    {
        for (const char* button : {"CloseBtn", "CancelBtn"})
            onButton(child(button), this, [this] { finish({Login::Cancelled}); });
        backend.get("social/profiles", this, [this](const Json& reply) { list(reply["profiles"].list()); });
    }

private:
    void list(const std::vector<Json>& profiles)
    {
        // Meant for an undefined reply, whose profile list yields no rows.
        text("Profiles.Empty").setText(NO_SERVER);
        // The row callback holds its own copy of the profiles, so it does not depend on this
        // function's argument staying alive.
        child<RowList>("Profiles")
            .setRows(this, qsizetype(profiles.size()), "desktop/ProfileRow",
                     [this, profiles](Clip& row, int index) {
                         showPerson(row, profiles[index]);
                         onButton(row, this, [this, id = profiles[index]["id"].text()] { choose(id); });
                     });
    }

    void choose(const QString& id)
    {
        // The dialog stays open while the token is fetched. A reply without a token closes it too,
        // but ends the login as failed.
        m_backend.post("social/token", {{"id", id}}, this, [this](const Json& reply) {
            const QString token = reply["token"].text();
            finish(token.isEmpty() ? Login{Login::Failed, {}, "No token was issued"}
                                   : Login{Login::Succeeded, token});
        });
    }

    void finish(const Login& login)
    {
        close();
        m_done(login);
    }

    // Only a reference, and `choose` posts through it, so the backend has to last as long as the
    // chooser is in use. Here it is a member of the network object that owns the view.
    const LocalBackend& m_backend;
    std::function<void(const Login&)> m_done;
};

using Answer = SocialNetwork::Answer;

Answer::Outcome toAnswer(Outcome outcome)
{
    return outcome == Outcome::Succeeded ? Answer::Sent
           : outcome == Outcome::Failed  ? Answer::Failed
                                         : Answer::Cancelled;
}

// Reuses the buttons of StandIn and adds a list of people to pick from. The chosen ids go out with
// each outcome, so a cancelled request may carry some as well.
class GameRequest : public StandIn {
public:
    // The base class is built before `m_chosen` exists. That works because the lambda reads the
    // member through `this` only when the dialog ends.
    GameRequest(const LocalBackend& backend, QObject* owner, const SocialNetwork::AnswerCallback& done)
        : StandIn("desktop/GameRequest", owner, [this, done](Outcome outcome) {
            done({toAnswer(outcome), m_chosen});
        })
    {
        // Nobody is chosen yet, so there is nothing to confirm; the row handler in `fill` enables
        // the button once somebody is.
        disableButton(child("ConfirmBtn"));
        backend.get("social/invitable", this, [this](const Json& reply) {
            const std::vector<Json> people = reply["friends"].list();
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
        // The mark comes from `m_chosen` and not from the row itself, so a row that is filled anew
        // shows the right state for its person.
        row.setProperty("selected", m_chosen.contains(id));
        onButton(row, this, [this, &row, id] {
            // `removeOne` tells whether the id was in the list, so one handler serves both
            // directions: with a and b chosen, a tap on a leaves b, and another tap gives b, a.
            if (!m_chosen.removeOne(id))
                m_chosen.append(id);
            row.setProperty("selected", m_chosen.contains(id));
            setButtonEnabled(child("ConfirmBtn"), !m_chosen.isEmpty());
        });
    }

    QStringList m_chosen;
};

} // namespace

SimulatedSocialNetwork::SimulatedSocialNetwork(const QString& serverAddress)
    : m_backend(serverAddress)
{
}

void SimulatedSocialNetwork::start(const QString&)
{
    Utils::debugInfo("Social network ready (simulated)");
}

void SimulatedSocialNetwork::logIn(const QStringList&, Owner owner, std::function<void(const Login&)> done)
{
    // The pointer is not kept, as the chooser belongs to `this` and closes itself in `finish`.
    new ProfileChooser(m_backend, whileAlive(std::move(owner), std::move(done)), this);
}

void SimulatedSocialNetwork::showGameRequest(const QString& title, const QString& message, Owner owner,
                                             AnswerCallback done)
{
    const Clip& dialog =
        (new GameRequest(m_backend, this, whileAlive(std::move(owner), std::move(done))))->clip();
    dialog.text("txtTitle").setText(title);
    dialog.text("Message").setText(message);
}

void SimulatedSocialNetwork::shareLink(const QString& address, Owner owner, AnswerCallback done)
{
    const auto report = [done = whileAlive(std::move(owner), std::move(done))](Outcome outcome) {
        // Sharing a link picks no recipients, so only the outcome is filled in.
        done({toAnswer(outcome)});
    };
    StandIn::open("desktop/ShareDialog", this, report).clip().text("Address").setText(address);
}

} // namespace desktop
