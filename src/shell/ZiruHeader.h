#pragma once

#include "Utils/UserInfo.h"
#include "platform/View.h"

/// The bar across the top for a signed-in user: one purse, his picture, and the two menus.
class ZiruHeader : public View {
public:
    ZiruHeader(Clip& mainScreen, QObject* owner);

    Purse chipsMode() const { return m_chipsMode; }
    /// Shows that purse with its present balance.
    void setChipsMode(Purse mode = Purse::Chips);
    /// Shows the same purse again, after its balance has changed.
    void redraw() { setChipsMode(m_chipsMode); }

    /// Closes the notification list and reloads it.
    void resetNotifications();

private:
    void wireServices();
    void updateNotifications();
    void showUnread(int count);
    void showPushSetting();
    void fillTexts();
    void showNextPurse();
    void toggleSounds();
    void showSoundSetting();

    Purse m_chipsMode = Purse::Chips;
};
