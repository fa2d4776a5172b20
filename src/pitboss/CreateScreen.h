#pragma once

#include "pitboss/Screen.h"

namespace pitboss {

/// The form that names a user's one room.
class CreateScreen : public Screen {
public:
    CreateScreen(Clip& holder, QObject* owner, std::function<void()> onCreated);

    static Wordings wordings();
    void open() override;

private:
    void onCreatePitbossHandler();

    std::function<void()> m_onCreated;
    Handle m_creating;
};

} // namespace pitboss
