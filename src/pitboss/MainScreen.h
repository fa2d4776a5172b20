#pragma once

#include "pitboss/Screen.h"

namespace pitboss {

/// The three ways on: create a room, run it, or play in one.
class MainScreen : public Screen {
public:
    MainScreen(Clip& holder, QObject* owner);

    /// The action runs for a signed-in user. Anybody else gets the sign-in box.
    void onRole(const QString& button, const std::function<void()>& action);
    /// Offers the roles that are open to the user, and the instructions when they are due.
    void open() override;

private:
    void onUserStatusChanged();
};

} // namespace pitboss
