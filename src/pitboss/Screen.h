#pragma once

#include "Utils/Buttons.h"
#include "Utils/RowList.h"
#include "platform/TextField.h"
#include "platform/View.h"
#include "shell/Call.h"
#include "shell/Phrases.h"
#include "shell/Wording.h"
#include "shell/ZiruMain.h"

namespace pitboss {

/// Fills the clip's "txtName" and "Picture".
void showPerson(const Clip& clip, const QString& name, const QString& photo);

/// A screen of the section or of the room. It is built when it is first opened, and then kept.
class Screen : public View {
public:
    /// Runs each time the screen is gone to, but not when Back returns to it.
    virtual void open() {}

protected:
    Screen(const QString& art, Clip& holder, QObject* owner);

    /// Keeps the fields in the user's language.
    void label(Wordings wordings);
    /// A request for what the screen shows. Leaving the screen, or another load, drops its reply.
    Call load(const RemoteAction& action, const Params& params, const QString& loadingText);
    RowList& list() const { return child<RowList>("DataContainer"); }
    /// Fills list() from a copy of the records, which stays good whatever becomes of its source.
    template <typename Record, typename Filler>
    void showRows(std::vector<Record> records, const QString& art, Filler fill)
    {
        const auto kept = std::make_shared<const std::vector<Record>>(std::move(records));
        list().setRows(this, std::ssize(*kept), art,
                       [kept, fill](Clip& row, int index) { fill(row, (*kept)[index]); });
        showWhenEmpty();
    }
    /// From now on, list() says so when it has no rows.
    void showWhenEmpty() const;

private:
    Handle m_load;
};

/// A question with Yes and No, on top of a screen. Any answer closes it.
class Confirmation : public View {
public:
    Confirmation(const QString& name, const QString& question, Clip& screen, QObject* owner,
                 const std::function<void()>& onYes);
};

/// Closes a box that stands on a screen with its Close button, and when the screen is left.
void closeWithScreen(View& box);

} // namespace pitboss
