/*
 * Reads members from the server's JSON, looks up their packages and writes their next packages
 * back as JSON. After reading, an empty id stands for no package, and findPackage() answers it
 * with null, so its callers must test the pointer.
 */
#include "pitboss/rules/Players.h"

namespace pitboss {

namespace {

bool flag(const Json& value)
{
    // A value that yields no number counts as false.
    return value.numberOr(0) != 0;
}

QString packageId(const Json& value)
{
    // The text is compared as well, so that a "0" held as a string also means no package.
    return value.truthy() && value.text() != "0" ? value.text() : QString();
}

} // namespace

const ZiruTokenData* findPackage(const Packages& packages, const QString& id)
{
    const auto found = std::ranges::find(packages, id, &ZiruTokenData::id);
    // The pointer leads into the caller's list and holds only while that list is left unchanged.
    return id.isEmpty() || found == packages.end() ? nullptr : &*found;
}

Player Player::fromJson(const Json& entry)
{
    Player player{.id = entry["id"].text(),
                  .name = entry["name"].text(),
                  .photo = entry["photo"].text(),
                  .accepted = flag(entry["accepted"]),
                  .declined = flag(entry["declined"]),
                  .deleted = flag(entry["deleted"]),
                  .active = flag(entry["active"]),
                  .token = packageId(entry["token"]),
                  .next = packageId(entry["next"]),
                  .gameLimit = entry["game_limit"].numberOr(0),
                  .weekLimit = entry["week_limit"].numberOr(0),
                  .weekTotal = entry["week_total"].numberOr(0)};
    // Each right lands at the index of its name in RIGHT_FIELDS, the pairing that
    // maintenancePayload() uses to write them.
    std::ranges::transform(RIGHT_FIELDS, player.rights.begin(),
                           [&](const char* field) { return flag(entry[field]); });
    return player;
}

QString Player::packageName(const Packages& packages) const
{
    // An inactive member gets an empty name even if he has a token.
    const ZiruTokenData* package = active ? findPackage(packages, token) : nullptr;
    return package ? package->name : QString();
}

QString packagesPayload(const std::vector<Player>& players)
{
    QJsonObject data;
    for (const Player& player : players)
        data[player.id] = QJsonObject{{"next", player.next}};
    return Json(data).stringify();
}

} // namespace pitboss
