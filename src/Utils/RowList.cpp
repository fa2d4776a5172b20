/*
 * Shows a long list by building only the rows that cross the visible window. setRows() turns row
 * heights into a running list of starts, and refresh() drops the old rows and gives the slider the
 * content height. The slider's change signal then drives showWindow(), which removes rows that
 * left the window and makes those that entered it; scrolling takes the same path.
 * componentComplete() must run before rows are set, since they need the slider and the content.
 */
#include "Utils/RowList.h"

#include "Utils/SimpleSlider.h"

void RowList::componentComplete()
{
    Clip::componentComplete();
    m_content = &child("Rows");
    m_slider = &child<SimpleSlider>("Slider");
    m_slider->attachTo(*m_content, width(), height(), m_step);
    connect(m_slider, &SimpleSlider::change, this, &RowList::showWindow);
}

void RowList::geometryChange(const QRectF& geometry, const QRectF& old)
{
    Clip::geometryChange(geometry, old);
    if (m_slider && count() > 0 && geometry.size() != old.size())
        refresh();
}

void RowList::fitWindow()
{
    m_slider->setWindowSize({width() - m_barWidth, height()});
    m_slider->setSliderHeight(height());
    m_slider->updateHeight(contentHeight());
}

void RowList::setRows(Owner owner, qsizetype count, const QString& art, Filler fill)
{
    setRows(
        std::move(owner), count, [art](int) { return RowKind{art}; }, std::move(fill));
}

void RowList::setRows(Owner owner, qsizetype count, std::function<RowKind(int)> kindOf, Filler fill)
{
    m_owner = std::move(owner);
    m_kindOf = std::move(kindOf);
    m_fill = std::move(fill);
    m_tops.resize(count + 1);
    // Heights 30 and 40 with spacing 5 give starts 0, 35 and 75; the first entry stays 0 through
    // every resize.
    for (int i = 0; i < count; ++i)
        m_tops[i + 1] = m_tops[i] + heightOf(m_kindOf(i)) + m_spacing;
    emit countChanged();
    refresh();
}

void RowList::setGrid(Owner owner, qsizetype count, int columns, const QString& art, CellFiller addCell,
                      int leastRows)
{
    // Rounds up: 10 cells in 4 columns give 13 / 4 = 3 rows, and the last gets only cells 8 and 9.
    const qsizetype rows = std::max<qsizetype>((count + columns - 1) / columns, leastRows);
    setRows(std::move(owner), rows, art,
            [count, columns, addCell = std::move(addCell)](Clip& row, int index) {
                for (int column = 0; column < columns && index * columns + column < count; ++column)
                    addCell(row, index, column);
            });
}

void RowList::clear()
{
    setRows({}, 0, QString(), {});
}

void RowList::refresh()
{
    // The old rows must go first: fitWindow() ends in the slider's change signal, and showWindow()
    // keeps the rows it finds.
    dropRows();
    fitWindow();
}

Clip* RowList::row(int index) const
{
    const auto found = m_rows.find(index);
    return found == m_rows.end() ? nullptr : found->second.data();
}

void RowList::forEachRow(const Filler& visit) const
{
    // Walks a copy of the map, because showWindow() erases entries during the visit.
    for (const auto& [index, row] : std::map(m_rows)) {
        if (row && !isRetired(row))
            visit(*row, index);
    }
}

void RowList::goTop()
{
    m_slider->goTop();
}

void RowList::reveal(int index)
{
    // With 50-high rows, no spacing, a window of 120 and offset 0, row 3 gives max(0, 200 - 120) =
    // 80, then min(80, 150) = 80. The row's start is applied last, so a row taller than the window
    // shows its top.
    if (index >= 0 && index < count())
        m_slider->goTop(
            std::min(std::max(m_slider->offset(), m_tops[index + 1] - m_spacing - height()), m_tops[index]));
}

qreal RowList::heightOf(const RowKind& kind)
{
    if (kind.height > 0)
        return kind.height;
    qreal& height = m_artHeights[kind.art];
    if (height == 0) {
        const std::unique_ptr<Clip> sample(&m_content->add(kind.art, {{"width", width() - m_barWidth}}));
        height = sample->height();
    }
    return height;
}

qreal RowList::contentHeight() const
{
    return std::max<qreal>(m_tops.back() - m_spacing, 0);
}

void RowList::dropRows()
{
    for (const auto& [index, row] : std::exchange(m_rows, {})) {
        if (row)
            row->remove();
    }
}

void RowList::showWindow()
{
    if (!m_owner.alive())
        return;
    const qreal top = m_slider->offset();
    // Starts 0, 50, 100, 150 with offset 60 and height 60 give first 1 and end 3, so rows 1 and 2
    // are in view.
    const int first = int(std::ranges::upper_bound(m_tops, top) - m_tops.begin()) - 1;
    const int end = int(std::ranges::lower_bound(m_tops, top + height()) - m_tops.begin());

    forEachRow([&](Clip& row, int index) {
        if (index < first || index >= end) {
            m_rows.erase(index);
            row.remove();
        }
    });
    // count() is read on every turn because a filler may set fewer rows meanwhile. It also limits
    // end, which can point past the extra last start.
    for (int index = first; index < std::min(end, count()); ++index) {
        if (!m_rows.contains(index))
            makeRow(index);
    }
}

void RowList::makeRow(int index)
{
    const RowKind kind = m_kindOf(index);
    QVariantMap geometry{{"y", m_tops[index]}, {"width", width() - m_barWidth}};
    if (kind.height > 0)
        geometry.insert("height", kind.height);
    Clip& row = m_content->add(kind.art, geometry);
    row.setObjectName("Row" + QString::number(index));
    row.setProperty("index", index);
    m_rows[index] = &row;
    // A copy: the filler may replace the rows.
    const Filler fill = m_fill;
    fill(row, index);
}
