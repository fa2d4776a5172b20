#pragma once

#include "pitboss/Screen.h"
#include "pitboss/office/Roster.h"

class ZiruContainer;

namespace pitboss {

class OfficeScreen;

/// The owner's screens, which share the section's history, and the players that they work on.
class BackOffice : public QObject {
public:
    /// `addScreen` gives the section an empty screen of that name.
    BackOffice(ZiruContainer& section, const std::function<Clip&(const QString&)>& addScreen);

    /// Both begin the owner's role on the home screen. A user without a room stays where he is.
    void enter() { begin({}); }
    void enterAtMaintenance();
    void open(const QString& name);
    void goBack();
    /// True when the screen shown has taken the Back step itself.
    bool stepBackWithinScreen();

    Roster& roster() const { return *m_roster; }

private:
    template <typename T>
    void add(Clip& holder);
    void begin(const std::function<void()>& onPlayers);

    ZiruContainer& m_section;
    Roster* m_roster;
    std::map<QString, Lazy<OfficeScreen>> m_screens;
};

/// Its art has the name of its holder.
class OfficeScreen : public Screen {
public:
    virtual bool stepBack() { return false; }

protected:
    OfficeScreen(Clip& holder, BackOffice& office);

    BackOffice& office() const { return m_office; }
    Roster& roster() const { return m_office.roster(); }
    /// A request that stores what the owner has entered.
    Call save(const RemoteAction& action, const QString& data);

private:
    BackOffice& m_office;
};

} // namespace pitboss
