#pragma once

#include "services/remote/RemoteService.h"
#include "shell/ui/UserDialog.h"

namespace panels {

/// A panel under "My Account". It stays hidden until its first reply has been drawn.
class AccountPanel : public UserDialog {
protected:
    AccountPanel(const QString& art, QObject* owner, const QString& closeButton = "CloseBtn");

    /// Replaces a load that is still under way.
    void load(const RemoteAction& action, Params params, const QString& loadingText,
              std::function<void(const Reply&)> draw);

    /// What a WagerRow shows.
    struct Row {
        QString when;
        QString type;
        double firstAmount;
        double secondAmount;
        QString title;
        QString description;
    };
    /// The names of the row's fields for `when` and the two amounts.
    using Columns = std::array<const char*, 3>;
    void showRows(const QString& list, const QString& art, Columns columns, const QList<Row>& rows);

private:
    Handle m_request;
};

} // namespace panels
