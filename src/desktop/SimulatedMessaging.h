#pragma once

#include "platform/LinkService.h"
#include "platform/PushMessaging.h"

// On the desktop, links and tapped messages arrive on the command line.
namespace desktop {

/// Stands in for the push service. It has a device token but delivers nothing; an argument that is a JSON
/// map, such as {"link":"sports/NFL"}, counts as a tapped message.
class SimulatedPushMessaging : public PushMessaging {
public:
    bool start() override { return true; }
    void checkStoreServices(Owner owner, std::function<void(Availability)> done) override;
    void startMessaging() override {}
    void requestToken(Owner owner, TokenCallback done) override;
    std::optional<QJsonObject> payloadOf(const QStringList& arguments) const override;
};

/// Stands in for the link service. The app was installed through no link, and a click's id is its link,
/// percent-encoded.
class SimulatedLinkService : public LinkService {
public:
    void start() override { report({}); }
    void resolveClick(const QString& argument) override;

private:
    void report(const QString& link);

    Handle m_report;
};

} // namespace desktop
