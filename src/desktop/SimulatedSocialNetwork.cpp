#include "desktop/SimulatedSocialNetwork.h"

#include "Utils/Buttons.h"
#include "Utils/Log.h"
#include "Utils/RowList.h"
#include "platform/Http.h"
#include "platform/Picture.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/View.h"

namespace desktop {
namespace {

using Login = SocialNetwork::Login;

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
        text("Profiles.Empty").setText("The simulated profiles need the local server, which did not answer.");
        child<RowList>("Profiles")
            .setRows(this, qsizetype(profiles.size()), "desktop/ProfileRow",
                     [this, profiles](Clip& row, int index) {
                         row.text("Name").setText(profiles[index]["name"].text());
                         row.child<Picture>("Photo").load(profiles[index]["photo"].text());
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
    const auto report = [owner = std::move(owner), done = std::move(done)](const Login& login) {
        if (owner.alive())
            done(login);
    };
    new ProfileChooser(m_address, report, this);
}

} // namespace desktop
