/*
 * Gives the account panels their shared way of loading and listing. A panel calls load() with a
 * function that draws the reply, and for a list of wagers that function can pass its rows to
 * showRows().
 */
#include "Panels/AccountPanel.h"

#include "Utils/Amounts.h"
#include "Utils/DynamicText.h"
#include "Utils/MeasuredRows.h"
#include "platform/TextField.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/ZiruMain.h"

namespace panels {

AccountPanel::AccountPanel(const QString& art, QObject* owner, const QString& closeButton)
    : UserDialog(art, owner, closeButton)
{
    clip().setVisible(false);
    showTexts({{"txtTitleText", "app-my-account", "My Account"}});
}

void AccountPanel::load(const RemoteAction& action, Params params, const QString& loadingText,
                        std::function<void(const Reply&)> draw)
{
    // Added here, so that callers of load() need not send the locale themselves.
    params.insert("into", getMain().locale());
    Call(this, action, params)
        .loading(loadingText)
        .latest(m_request)
        .send([this, draw = std::move(draw)](const Reply& reply) {
            // The constructor hid the clip, so the panel first appears here, just before its reply
            // is drawn.
            getMain().showDialog(clip());
            draw(reply);
        });
}

void AccountPanel::showRows(const QString& listName, const QString& art, Columns columns,
                            const QList<Row>& rows)
{
    // Both functions hold their own copy of the rows, since the list may call them after
    // showRows() has returned. The column names are copied only as pointers, so they must outlive
    // the list, as string literals do.
    const auto showDescription = [rows](Clip& row, int index) {
        Utils::setDynamicText(row.text("Title"), rows[index].title);
        TextField& description = row.text("Description");
        description.setHtml(rows[index].description);
        Utils::decideEmbedFont(description);
    };
    const auto showColumns = [rows, columns](Clip& row, int index) {
        const Row& entry = rows[index];
        row.text(columns[0]).setText(entry.when);
        row.text("Type").setText(entry.type);
        row.text(columns[1]).setText(formatChips(entry.firstAmount));
        row.text(columns[2]).setText(formatChips(entry.secondAmount));
    };
    auto& list = child<RowList>(listName);
    txt(list.text("Empty"), "app-message-no-wagers", "There are no wagers to show.");
    setMeasuredRows(list, this, rows.size(), art, showDescription, showColumns);
    list.goTop();
}

} // namespace panels
