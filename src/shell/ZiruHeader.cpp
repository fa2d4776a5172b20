/*
 * Runs the header bar: binds its buttons to the shell's services and keeps the purse, sound, push
 * and notification displays in step with their state. A setting that is on or off is drawn as a
 * pair of buttons with one visible; a press changes the setting first and then redraws the pair
 * from it. The purse on show is held in m_chipsMode, and a changed balance, a new language and a
 * press on the purse all pass through setChipsMode.
 */
#include "shell/ZiruHeader.h"

#include "Utils/Amounts.h"
#include "Utils/Buttons.h"
#include "Utils/DynamicText.h"
#include "Utils/Log.h"
#include "Utils/Sounds.h"
#include "platform/TextField.h"
#include "shell/AccountPanels.h"
#include "shell/Phrases.h"
#include "shell/ShellServices.h"
#include "shell/ZiruFacebook.h"
#include "shell/ZiruMain.h"
#include "shell/session/Session.h"
#include "shell/social/Sharing.h"
#include "shell/ui/HeaderMenu.h"

ZiruHeader::ZiruHeader(Clip& mainScreen, QObject* owner)
    : View("shell/HeaderMC", mainScreen, owner)
{
    Utils::debug("Header Added");
    ZiruMain& main = getMain();
    onButton(
        child("HeaderBtn"), this, [&main] { main.enableMainScreen(); }, "BackSound");
    child("chipBtn").onClick(this, [this] { showNextPurse(); });
    onButton(child("LogoutBtn"), this, [&main] { main.session().onLogout(); });
    onButton(child("SoundsBtn"), this, [this] { toggleSounds(); });
    onButton(child("Sounds2Btn"), this, [this] { toggleSounds(); });
    showSoundSetting();
    wireServices();

    Utils::debug("Initializing Header");
    Clip& picture = child("Profile.containerMC");
    ZiruFacebook::loadAvatar(picture, main.getUser().photo);
    new HeaderMenu(child("Profile"), picture, child("PlayerMenuBox"), this);
    new HeaderMenu(child("Settings"), child("FriendBtn"), child("InfoBox"), this);
    initializeI18N(this, [this] { fillTexts(); });
}

void ZiruHeader::wireServices()
{
    ShellServices& services = getMain().services();
    onButton(child("InvitePlayersBtn"), this, [] { getMain().clickInvites(); });
    onButton(child("RateUsBtn"), this, rateUs);
    onButton(child("buyChipsBtn"), this, [&services] { services.store.showBuyChipsDialog(); });
    onButton(child("earnChipsBtn"), this, [&services] { services.rewards.showEarnChipsDialog(); });
    onButton(child("ButtonDeals"), this, [&services] { services.rewards.onVideoAds(); }).setVisible(true);
    onButton(child("leaderBoardBtn"), this, [&services] { services.leaderboard.showLeaders(); });

    // The panels are dereferenced here, so the setup must already hold them when a header is
    // built.
    AccountPanels& panels = *services.setup.panels;
    onButton(child("PendingWagersBtn"), this, [&panels] { panels.loadPendingWagers(); });
    onButton(child("AccountHistoryBtn"), this, [&panels] { panels.loadAccountHistory(); });
    onButton(child("DailyFiguresBtn"), this, [&panels] { panels.loadDailyFigures(); });

    // Both buttons of the pair get the same handler. It negates the stored setting instead of
    // relying on which button was pressed, and showPushSetting then reads the setting back.
    for (const char* entry : {"AppNotificationsBtn", "AppNotifications2Btn"}) {
        onButton(child(entry), this, [this, &services] {
            services.push.setPushesActivated(!PushMessages::getPushesActivated());
            showPushSetting();
        });
    }
    showPushSetting();

    for (const char* entry : {"NotificationsBtn", "Notifications2Btn"}) {
        onButton(child(entry), this, [this, &services] {
            services.notifications.ShowNotifications();
            // Opening the list clears the count at once, without asking the service; the next
            // NotificationsRetrieved sets it from the service again.
            showUnread(0);
        });
    }
    on(&services.notifications, &ZiruNotifications::NotificationsRetrieved, this,
       [this] { updateNotifications(); });
}

void ZiruHeader::resetNotifications()
{
    // The unread count is not touched here. It follows through updateNotifications when the
    // service signals NotificationsRetrieved.
    getMain().getNotifications().HideNotifications();
    getMain().getNotifications().getNotifications();
}

void ZiruHeader::updateNotifications()
{
    showUnread(getMain().getNotifications().getNotificationsUnreadLength());
}

void ZiruHeader::showUnread(int count)
{
    child("FriendBtn.Notifications").setVisible(count > 0);
    text("NotNumber").setText(QString::number(count));
    // The two buttons carry different labels, so one of them must be visible at a time: with 3
    // unread it is Notifications2Btn, with 0 it is NotificationsBtn.
    child("NotificationsBtn").setVisible(count == 0);
    child("Notifications2Btn").setVisible(count > 0);
}

void ZiruHeader::showPushSetting()
{
    const bool on = PushMessages::getPushesActivated();
    child("AppNotificationsBtn").setVisible(on);
    child("AppNotifications2Btn").setVisible(!on);
}

void ZiruHeader::fillTexts()
{
    // Each row holds the button, the phrase key and the fallback text. A button listed here needs
    // a field named txtText.
    const std::array<const char*, 3> labels[] = {
        {"leaderBoardBtn", "app-main-leaderboard", "Leader board"},
        {"PendingWagersBtn", "app-main-menu-pending", "Pending Wagers"},
        {"AccountHistoryBtn", "app-main-menu-history", "Account History"},
        {"DailyFiguresBtn", "app-main-menu-figures", "Daily Figures"},
        {"LogoutBtn", "app-main-menu-logout", "Logout"},
        {"InvitePlayersBtn", "app-main-menu-invite", "Invite"},
        {"NotificationsBtn", "app-main-menu-notifications", "Notifications"},
        {"Notifications2Btn", "app-main-menu-notifications-new", "New Notifications"},
        {"SoundsBtn", "app-main-menu-sounds-on", "Sounds ON"},
        {"Sounds2Btn", "app-main-menu-sounds-off", "Sounds OFF"},
        {"AppNotificationsBtn", "app-main-menu-pushes-on", "Push Notifications ON"},
        {"AppNotifications2Btn", "app-main-menu-pushes-off", "Push Notifications OFF"},
        {"RateUsBtn", "app-main-menu-rate", "Rate us"},
    };
    for (const auto& [button, key, fallback] : labels)
        txt(child(button).text("txtText"), key, fallback);
    // The tokens balance contains a translated word, so the purse has to be written again along
    // with the labels.
    redraw();
}

void ZiruHeader::setChipsMode(Purse mode)
{
    m_chipsMode = mode;
    const double balance = getMain().getChips(mode);
    Utils::setDynamicText(text("chipsTxt"), mode == Purse::Tokens ? formatNumbers(balance) + ' ' +
                                                                        t("app-label-tokens", "Tokens")
                                                                  : formatChips(balance));
    // The art has a frame, with its colour, for each purse.
    child("chipBtn").gotoAndStop(int(mode));
}

void ZiruHeader::showNextPurse()
{
    const UserInfo& user = getMain().getUser();
    // Tokens wraps round to Chips. Any other purse steps to the next value of the enum, so the
    // order of Purse decides the round.
    Purse next = m_chipsMode == Purse::Tokens ? Purse::Chips : Purse(int(m_chipsMode) + 1);
    // The two checks must stay in this order, because the first can yield Tokens, which the second
    // may refuse. When the next purse would be Room, a user with neither a casino nor a managing
    // pitboss is passed on to Tokens and from there to Chips.
    if (next == Purse::Room && !user.casino)
        next = Purse::Tokens;
    if (next == Purse::Tokens && !(user.pitboss && user.pitboss->manager))
        next = Purse::Chips;
    setChipsMode(next);
}

void ZiruHeader::toggleSounds()
{
    Sounds& sounds = getMain().sounds();
    sounds.setSoundSettings(!sounds.soundsEnabled());
    showSoundSetting();
}

void ZiruHeader::showSoundSetting()
{
    const bool on = getMain().sounds().soundsEnabled();
    child("SoundsBtn").setVisible(on);
    child("Sounds2Btn").setVisible(!on);
}
