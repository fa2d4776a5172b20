/*
 * Fills each holder clip with a check box and keeps no separate record of what is checked: the
 * frame of a box's tick clip is the state. Holders and boxes are parallel lists, so one index
 * names both. A tap goes through onTap(), which applies the exclusion lists and then toggles; the
 * public setters skip those lists, but setCheckToTrue() still clears the other boxes of an
 * exclusive group.
 */
#include "Utils/CheckBoxGroup.h"

#include "Utils/Buttons.h"
#include "Utils/DynamicText.h"
#include "Utils/Log.h"
#include "platform/TextField.h"

namespace {

constexpr int UNCHECKED = 1;
constexpr int CHECKED = 2;

QString artOf(CheckBoxGroup::Style style)
{
    static const QStringList names{"ZiruCheckBox", "CheckBoxStyle2", "SportCheckBox", "LeagueCheckBox",
                                   "CheckBoxStyleParlay"};
    // Style values start at 1 and the names must follow their order: Sport is 3, so it takes
    // names.at(2), "SportCheckBox".
    return "Utils/" + names.at(int(style) - 1);
}

Clip* tickOf(const Clip* box)
{
    return box ? box->find("CheckBox") : nullptr;
}

} // namespace

// With no holders, value(0) is null and the group has no parent to delete it.
CheckBoxGroup::CheckBoxGroup(QString name, bool exclusive, Style style, const QList<Clip*>& holders)
    : QObject(holders.value(0))
    , m_name(std::move(name))
    , m_exclusive(exclusive)
    , m_holders(holders)
{
    for (Clip* holder : holders) {
        holder->removeChildren();
        Clip& box = holder->add(artOf(style), {{"width", holder->width()}, {"height", holder->height()}});
        // The index is captured before the append, when the list's size is the position this box
        // is about to get.
        onButton(box, this, [this, index = int(m_boxes.size())] { onTap(index); });
        m_boxes.append(&box);
    }
}

void CheckBoxGroup::SetNames(const QStringList& labels)
{
    if (labels.size() != m_boxes.size()) {
        Utils::debug("Mismatched Number Of Names!");
        return;
    }
    for (int i = 0; i < labels.size(); ++i) {
        if (auto* field = m_boxes[i] ? dynamic_cast<TextField*>(m_boxes[i]->find("CheckBoxText")) : nullptr)
            Utils::setDynamicText(*field, labels[i]);
    }
}

// Exclusion works one way only. For two boxes to exclude each other, each holder needs its own
// call naming the other.
void CheckBoxGroup::addExclusionList(Clip* holder, const QList<Clip*>& others)
{
    for (Clip* other : others)
        m_exclusions.insert(holder, other);
}

bool CheckBoxGroup::isChecked(int index) const
{
    // value() gives null for an index out of range, so such a box, or one that no longer exists,
    // counts as unchecked.
    const Clip* tick = tickOf(m_boxes.value(index));
    return tick && tick->frame() == CHECKED;
}

bool CheckBoxGroup::checkBoxIsClicked() const
{
    for (int i = 0; i < m_boxes.size(); ++i) {
        if (isChecked(i))
            return true;
    }
    return false;
}

QString CheckBoxGroup::getDataString() const
{
    QStringList fields{m_name, QString::number(m_boxes.size())};
    for (int i = 0; i < m_boxes.size(); ++i)
        fields.append(isChecked(i) ? "True" : "False");
    return fields.join(", ");
}

void CheckBoxGroup::setChecked(int index, bool checked)
{
    if (Clip* tick = tickOf(m_boxes.value(index)))
        tick->gotoAndStop(checked ? CHECKED : UNCHECKED);
}

void CheckBoxGroup::setCheckToTrue(int index)
{
    for (int i = 0; m_exclusive && i < m_boxes.size(); ++i)
        setChecked(i, false);
    setChecked(index, true);
}

void CheckBoxGroup::setCheckToFalse(int index)
{
    setChecked(index, false);
}

void CheckBoxGroup::setCheckToggle(int index)
{
    // A checked box is simply unchecked, even in an exclusive group, which can therefore end up
    // with nothing checked.
    if (isChecked(index))
        setCheckToFalse(index);
    else
        setCheckToTrue(index);
}

void CheckBoxGroup::onTap(int index)
{
    // Exclusions apply only when the tap is about to check the box, so this must be tested before
    // the toggle. Unchecking leaves the others as they are.
    if (!isChecked(index)) {
        for (const Clip* other : m_exclusions.values(m_holders[index])) {
            Utils::debug(other->objectName());
            // A clip that is not one of the holders gives index -1, which setChecked() ignores.
            setCheckToFalse(int(m_holders.indexOf(other)));
        }
    }
    setCheckToggle(index);
}

void CheckBoxGroup::enableCheckBoxGroup()
{
    for (Clip* box : std::as_const(m_boxes))
        enableButton(*box);
}

void CheckBoxGroup::disableCheckBoxGroup()
{
    for (Clip* box : std::as_const(m_boxes))
        disableButton(*box);
}

void CheckBoxGroup::ClearCheckBoxes()
{
    // This removes the tick too, so afterwards isChecked() is false and the setters have no
    // effect, though the empty boxes still count in the list.
    for (Clip* box : std::as_const(m_boxes))
        box->removeChildren();
}
