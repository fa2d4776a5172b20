/*
 * Keeps a list of items with one chosen index and shows them in a drop-down whose rows exist only
 * while it is open. open() builds the rows, moves the frame to a top layer and watches the root
 * for presses and wheel turns outside; close() undoes this. setSelectedIndex() is the one place
 * that writes the chosen index, and it keeps it at -1 or within the items.
 */
#include "Utils/SimpleSelect.h"

#include "Utils/DynamicText.h"
#include "Utils/Json.h"
#include "Utils/SimpleSlider.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace {

// Between the list's frame and its rows.
constexpr qreal INSET = 2;
constexpr qreal GAP = 4;

QString valueText(const QVariant& value)
{
    return Json(QJsonValue::fromVariant(value)).text();
}

// The app's root clip rather than the stage, so that the list is zoomed and moved with the app.
Clip& topLayer(Clip& clip)
{
    Clip& root = Stage::current().root();
    for (Clip* top : root.clips()) {
        if (top->isAncestorOf(&clip))
            return *top;
    }
    return root;
}

} // namespace

void SimpleSelect::componentComplete()
{
    Clip::componentComplete();
    m_frame = &child("mcItemContainer");
    m_frame->setVisible(false);
    Clip& opener = child("btnSelectButton");
    opener.setHandCursor(true);
    opener.onClick(this, [this] { isOpen() ? close() : open(); });
    // An open list lives in another layer and would not vanish with the select.
    connect(this, &QQuickItem::visibleChanged, this, &SimpleSelect::close);
}

void SimpleSelect::setItems(QList<SelectItem> items)
{
    m_items = std::move(items);
    // Checks the old index against the new size: index 4 with 3 new items becomes -1. It also
    // renews the automatic label.
    setSelectedIndex(m_selectedIndex);
}

void SimpleSelect::setSelectedIndex(int index)
{
    m_selectedIndex = index >= 0 && index < m_items.size() ? index : -1;
    if (m_autoText)
        setText(selectedItem() ? selectedItem()->label : QString());
}

const SelectItem* SimpleSelect::selectedItem() const
{
    return m_selectedIndex < 0 ? nullptr : &m_items[m_selectedIndex];
}

QString SimpleSelect::selectedValue() const
{
    return selectedItem() ? valueText(selectedItem()->value) : QString();
}

void SimpleSelect::setSelectedValue(const QVariant& value)
{
    const auto found = std::find_if(m_items.cbegin(), m_items.cend(), [&](const SelectItem& item) {
        return item.value.isValid() == value.isValid() && valueText(item.value) == valueText(value);
    });
    // When nothing matches, this is the item count, which setSelectedIndex() turns into -1.
    setSelectedIndex(int(found - m_items.cbegin()));
}

void SimpleSelect::setText(const QString& text)
{
    m_text = text;
    if (auto* field = dynamic_cast<TextField*>(find("txtText")))
        Utils::setDynamicText(*field, text);
}

void SimpleSelect::setWidth(qreal width, bool alsoList)
{
    // A list width of 0 would follow the select, so the old width is pinned before it changes:
    // from 100, setWidth(150, false) leaves the list at 100.
    m_autoWidth = alsoList ? width : m_autoWidth > 0 ? m_autoWidth : this->width();
    setWidth(width);
}

void SimpleSelect::open()
{
    buildRows();
    placeList();
    m_frame->setVisible(true);

    // The opened list is no longer inside the select, so both are asked. A press on the select is
    // left to its opener, whose click would otherwise open the list again.
    const auto closeIfOutside = [this](const PointerEvent& event) {
        if (!holds(event.target) && !m_frame->holds(event.target))
            close();
    };
    Clip& root = Stage::current().root();
    m_outsideClick = root.listen(Pointer::Press, this, closeIfOutside, {.capture = true});
    m_outsideWheel = root.listen(Pointer::Wheel, this, closeIfOutside, {.capture = true});
    emit openChanged();
}

void SimpleSelect::close()
{
    if (!m_list)
        return;
    m_outsideClick.stop();
    m_outsideWheel.stop();
    std::exchange(m_list, nullptr)->remove();
    m_frame->setVisible(false);
    // Back under the select, in whose coordinates placeList() works.
    m_frame->setParentItem(this);
    emit openChanged();
}

void SimpleSelect::buildRows()
{
    const qreal listWidth = m_autoWidth > 0 ? m_autoWidth : width();
    const bool scrolls = m_maxItems > 0 && m_items.size() > m_maxItems;
    m_list = &m_frame->addNew();
    m_list->setPosition({INSET, INSET});
    Clip& rows = m_list->addNew();
    auto* slider = scrolls ? &m_list->add<SimpleSlider>(m_selectSliderClass) : nullptr;
    // A list width of 200 with a 20-wide slider leaves 200 - 4 - 20 = 176.
    const qreal rowWidth = listWidth - 2 * INSET - (slider ? slider->width() : 0);

    SimpleClipButton::Group group;
    qreal rowHeight = 0;
    for (int index = 0; index < m_items.size(); ++index) {
        auto& row = rows.add<SimpleSelectItem>(m_selectItemClass);
        rowHeight = row.height();
        row.setObjectName("Item" + QString::number(index));
        row.code = QString::number(index);
        row.setY(index * rowHeight);
        row.setAutoWidth(rowWidth);
        row.setText(m_items[index].label);
        row.setSelected(index == m_selectedIndex);
        if (Clip* mark = row.find("mcMark"))
            mark->setVisible(m_items[index].marked);
        row.onClick(this, [this, index] { pick(index); });
        group.append(&row);
    }
    // Formed only now, because each member gets a copy of the whole group.
    SimpleClipButton::formGroup(group);

    const qreal shownHeight = rowHeight * qreal(scrolls ? m_maxItems : m_items.size());
    m_frame->setSize({listWidth, shownHeight + 2 * INSET});
    if (slider) {
        slider->setX(rowWidth);
        slider->attachTo(rows, rowWidth, shownHeight, rowHeight);
        slider->setSliderHeight(shownHeight);
        slider->updateHeight(rowHeight * qreal(m_items.size()));
        // Starts with the chosen row at the top where the range allows; -1 gives a negative
        // offset, which goTop() clamps to 0.
        slider->goTop(m_selectedIndex * rowHeight);
    }
}

// Below the select, or above it when it would run off the screen.
void SimpleSelect::placeList()
{
    const QPointF corner = fromStage({Stage::WIDTH, Stage::HEIGHT});
    const qreal below = height() + GAP;
    const qreal above = std::max(-GAP - m_frame->height(), fromStage({}).y());
    // In the select's coordinates: with the screen's right edge at 150 and a 200-wide list, x is
    // -50.
    m_frame->setX(std::min<qreal>(0, corner.x() - m_frame->width()));
    m_frame->setY(below + m_frame->height() <= corner.y() ? below : above);
    m_frame->moveInto(topLayer(*this));
}

void SimpleSelect::pick(int index)
{
    // Closed first, so a change listener finds the list shut. Picking the chosen item again does
    // no more than this.
    close();
    if (index == m_selectedIndex)
        return;
    setSelectedIndex(index);
    emit change();
}
