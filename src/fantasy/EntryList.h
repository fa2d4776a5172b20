#pragma once

#include "fantasy/Screen.h"
#include "fantasy/rules/Results.h"

struct RemoteAction;

namespace fantasy {

/// A screen that lists entries of the user.
class EntryList : public Screen {
public:
    using Screen::Screen;

protected:
    /// Empties the rows while it waits.
    void loadContests(const RemoteAction& action, std::function<void(std::vector<FantasyContest>)> onLoaded);
    void loadEntry(const QString& entryId, std::function<void(const EntryDetails&)> onLoaded);
};

} // namespace fantasy
