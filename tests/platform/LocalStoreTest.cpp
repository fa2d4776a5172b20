/*
 * Checks that stores of one name share their data, survive a damaged file and cannot write outside
 * their folder.
 */
#include "platform/LocalStore.h"
#include "support/stage/StageDriver.h"

#include <QFile>

TEST(LocalStore, KeepsOtherKeysSurvivesDamageAndStaysInItsFolder)
{
    const StageDriver user;
    const LocalStore first("SettingsData");
    first.set("soundsEnabled", false);
    LocalStore("SettingsData").set("useEnglishAlways", true);
    EXPECT_FALSE(first.value("soundsEnabled").toBool(true));
    EXPECT_TRUE(first.value("useEnglishAlways").toBool());

    // Cutting the file to nine bytes breaks its JSON, so the value is missing and the default
    // applies.
    ASSERT_TRUE(QFile::resize(user.dataFolder() + "/stores/SettingsData.json", 9));
    EXPECT_TRUE(first.value("soundsEnabled").toBool(true));

    LocalStore("../outside").set("key", 1);
    EXPECT_FALSE(QFile::exists(user.dataFolder() + "/outside.json"));
}
