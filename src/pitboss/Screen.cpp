/*
 * Holds what the section's screens and boxes have in common: labels that follow the language, one
 * request at a time for a screen's contents, and boxes that vanish with the screen under them. A
 * screen's requests share one handle, m_load, which is stopped when the screen's clip is hidden.
 */
#include "pitboss/Screen.h"

#include "shell/ZiruFacebook.h"

namespace pitboss {

void showPerson(const Clip& clip, const QString& name, const QString& photo)
{
    showText(clip, "txtName", name);
    ZiruFacebook::loadAvatar(clip.child("Picture"), photo);
}

void closeWithScreen(View& box)
{
    const auto close = [&box] { box.close(); };
    onButton(box.clip().child("CloseBtn"), &box, close);
    // In Qt Quick an item's visibility follows its parent's, so hiding the screen also fires this
    // signal on the box's clip.
    on(&box.clip(), &QQuickItem::visibleChanged, &box, close);
}

Screen::Screen(const QString& art, Clip& holder, QObject* owner)
    : View("pitboss/" + art, holder, owner)
{
    on(&clip(), &QQuickItem::visibleChanged, this, [this] {
        if (!clip().isVisible())
            m_load.stop();
    });
}

void Screen::label(Wordings wordings)
{
    // The closure owns the wordings, since they are needed again whenever the language changes.
    initializeI18N(this, [this, wordings = std::move(wordings)] { applyWording(clip(), wordings); });
}

Call Screen::load(const RemoteAction& action, const Params& params, const QString& loadingText)
{
    return Call(this, action, params).loading(loadingText).latest(m_load);
}

void Screen::showWhenEmpty() const
{
    txt(list().text("Empty"), "app-pitboss-nothing-to-show", "Nothing to show");
}

Confirmation::Confirmation(const QString& name, const QString& question, Clip& screen, QObject* owner,
                           const std::function<void()>& onYes)
    : View("pitboss/Confirmation", screen, owner)
{
    clip().setObjectName(name);
    showText(clip(), "txtMessage", question);
    applyWording(clip(), {{"txtTitle", "app-label-warning", "Warning"},
                          {"YesBtn", "app-button-yes", "Yes", Wording::Upper},
                          {"NoBtn", "app-button-no", "No", Wording::Upper}});
    closeWithScreen(*this);
    onButton(child("NoBtn"), this, [this] { close(); });
    onButton(child("YesBtn"), this, [this, onYes] {
        // The question is closed before onYes runs, so a callback that changes screens does not
        // start with it open.
        close();
        onYes();
    });
}

} // namespace pitboss
