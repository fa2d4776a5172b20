/*
 * Lists the pending wagers of the room's players, for viewing by type or for deletion. The base
 * class loads them into m_pending and builds the rows from those that pass a filter. OpenWagers
 * changes the filter without a new request, while DeleteWagers uses wireRow() to make each row
 * clickable and loads the list again after a deletion.
 */
#include "pitboss/office/WagerLists.h"

#include "Utils/SimpleSelect.h"
#include "pitboss/ReportParts.h"

namespace pitboss {

namespace {

constexpr auto ALL = "all";

} // namespace

WagerList::WagerList(Clip& holder, BackOffice& office)
    : OfficeScreen(holder, office)
{
    label({{"IdLabel", "app-pitboss-player-id", "Player Id", Wording::Upper}});
    label(wagerWordings());
}

void WagerList::open()
{
    load(CasinoRemoteService::PITBOSS_WAGERS, {}, t("app-pitboss-loading-wagers", "Loading Wagers"))
        .send([this](const Reply& reply) {
            m_pending = reply["pending"];
            renderPitbossWagersList(ALL);
        });
}

void WagerList::renderPitbossWagersList(const QString& filter)
{
    QJsonArray admitted;
    for (const Json& wager : m_pending.list()) {
        if (filterAdmits(filter, wager["type"].text(), wager["line"].text()))
            admitted.append(wager.value());
    }
    // The row callback finds its wager by row index, so it keeps the filtered array and not
    // m_pending. If wagers 0 and 2 are admitted, row 1 is wager 2, found as admitted.at(1). The
    // callback holds its own copy, since the local array is gone once this method returns.
    showWagerRows(list(), this, "pitboss/PlayerOpenWagerLine", panels::PendingWager::listFrom(Json(admitted)),
                  [this, admitted](Clip& row, int index) {
                      const Json wager = admitted.at(index);
                      showPerson(row, wager["player"]["name"].text(), wager["player"]["photo"].text());
                      wireRow(row, wager["id"].text());
                  });
}

OpenWagers::OpenWagers(Clip& holder, BackOffice& office)
    : WagerList(holder, office)
{
    label({{"TitleText", "app-pitboss-open-wagers", "Open Wagers", Wording::Upper},
           {"WagerLabel", "app-label-wager", "Wager", Wording::AsIs, "%1:"}});

    auto& select = child<SimpleSelect>("SelectType");
    // The second value of each item is the filter that is handed to renderPitbossWagersList().
    select.setItems({{t("app-sports-all-wagers", "All Wagers"), ALL},
                     {t("app-sports-spread", "Spread"), "ps"},
                     {t("app-sports-totalpoints", "Total Points"), "ou"},
                     {t("app-sports-moneyline", "Money Line"), "ml"},
                     {t("app-sports-parlay", "Parlay"), "parlay"},
                     {t("app-sports-teaser", "Teaser"), "teaser"},
                     {t("app-sports-straightx", "Straight"), "straight"}});
    select.setSelectedValue(ALL);
    on(&select, &SimpleSelect::change, this,
       [this, &select] { renderPitbossWagersList(select.selectedValue()); });
}

void OpenWagers::open()
{
    // The rows follow at once, since the load may fail.
    if (auto& select = child<SimpleSelect>("SelectType"); select.selectedValue() != ALL) {
        select.setSelectedValue(ALL);
        renderPitbossWagersList(ALL);
    }
    // The reply is rendered with ALL whatever the select says, so the select has to be back on ALL
    // before this call.
    WagerList::open();
}

DeleteWagers::DeleteWagers(Clip& holder, BackOffice& office)
    : WagerList(holder, office)
{
    label({{"TitleText", "app-pitboss-delete-wagers", "Delete Wagers", Wording::Upper}});
}

void DeleteWagers::wireRow(Clip& row, const QString& wagerId)
{
    row.gotoAndStop("deletable");
    row.setHandCursor(true);
    attachSound(row);
    // A click only asks. The id is copied into both handlers, since the answer comes after this
    // method has returned.
    row.onClick(this, [this, wagerId] {
        const QString question =
            t("app-pitboss-message-sure-delete", "Are you sure you want to delete ticket") + ' ' + wagerId +
            '?';
        new Confirmation("ConfirmDeleteWagerBox", question, clip(), this,
                         [this, wagerId] { onAcceptDeleteWager(wagerId); });
    });
}

void DeleteWagers::onAcceptDeleteWager(const QString& wagerId)
{
    Call(this, CasinoRemoteService::PITBOSS_DELETE_WAGER, {{"id", wagerId}})
        .loading(t("app-message-loading-data", "Loading Data"))
        .send([this](const Reply&) {
            // The deleted wager leaves the list through a fresh load and not by a local change. If
            // the screen has been hidden meanwhile the load is skipped, as open() runs when the
            // screen is next opened.
            if (clip().isVisible())
                open();
        });
}

} // namespace pitboss
