#pragma once

#include "platform/View.h"
#include "shell/Call.h"
#include "shell/Wording.h"

namespace betafriend {

using enum Wording::Case;

/// What the section's screens have in common. A screen is made while its holder is shown.
class Screen : public View {
    Q_OBJECT

protected:
    Screen(const QString& art, Clip& holder, QObject* section);

    /// The owner of the screen's requests. It ends when the screen is left, so that a late reply draws
    /// nothing.
    QObject* visit() const { return m_visit; }

    /// Wires a box that is hidden until it is needed, and again once the screen is left. Each of
    /// `dismissers` hides it and runs `onDismissed`.
    Clip& addBox(const QString& name, std::initializer_list<const char*> dismissers,
                 const std::function<void()>& onDismissed = {});
    /// Adds the box that announces a new bet.
    void addCreatedBox(const std::function<void()>& onDismissed = {});
    /// What the user was shown before he sent a bet. The reply's own figures count where it has them.
    struct Asked {
        /// The member of the reply's `bet` that holds the chips taken.
        QString riskField;
        double risk = 0;
        QString title;
    };
    /// Sends a bet and, once the server has it, takes its risk from the game chips and announces it after
    /// `lead`.
    void sendBet(const RemoteAction& action, const Params& fields, const Asked& asked, const QString& lead,
                 std::function<void()> onFailure = {});

signals:
    /// The server has taken a bet that sendBet() sent.
    void betCreated();

private:
    QObject* m_visit;
};

/// False, after telling the user, unless his game chips cover the risk of a bet that he creates.
bool affordsToCreate(double risk);
/// To accept a bet or place a side bet he must have more than the risk.
bool affordsToAccept(double risk);

/// Answering or deciding a bet takes its row out of the shell's list.
void reloadNotifications(const Reply& reply);

} // namespace betafriend
