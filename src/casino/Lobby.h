#pragma once

#include "platform/View.h"

namespace casino {

/// The game tiles on their two levels, and the warning that comes before a play is left.
class Lobby : public View {
    Q_OBJECT

public:
    /// A tile is live where `gameUrls` names a module.
    Lobby(Clip& parent, QObject* owner, const QStringList& gameUrls);

    /// Replaces the texts that the art came with by the phrases.
    void fillPhrases();

    bool showsSlots() const;
    void showSlots(bool shown);
    /// Where a module stands while it is shown.
    Clip& gameHolder() const;
    /// The tiles are not drawn while a game covers them.
    void setCovered(bool covered);
    void setWarningShown(bool shown);

signals:
    void gameChosen(int index);
    void leaveConfirmed();
};

} // namespace casino
