/*
 * Paints a rounded rectangle into an image at the screen's pixel density and gives that image to
 * the scene graph. Any change of size, looks, visibility or density requests a polish;
 * updatePolish() then repaints the image and calls update(), after which Qt fetches it through
 * updatePaintNode().
 */
#include "games/kit/Plate.h"

#include "platform/ImageNode.h"
#include "platform/Stage.h"

#include <QPainter>
#include <QQmlEngine>

namespace kit {

namespace {

// The registration is a side effect of initialising this constant, so it needs no call from
// elsewhere.
const int PLATE_TYPE = qmlRegisterType<Plate>("Kavomark.Kit", 1, 0, "Plate");

} // namespace

Plate::Plate(QQuickItem* parent)
    : Clip(parent)
{
    // Without this flag Qt does not call updatePaintNode().
    setFlag(ItemHasContents);
    for (const auto changed :
         {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
        connect(this, changed, this, &QQuickItem::polish);
    connect(this, &Clip::radiusChanged, this, &QQuickItem::polish);
    connect(this, &Plate::looksChanged, this, &QQuickItem::polish);
    connect(&Stage::current(), &Stage::densityChanged, this, &QQuickItem::polish);
}

QBrush Plate::fill() const
{
    if (!m_glossy)
        return m_color;
    QLinearGradient light(0, 0, 0, height());
    light.setStops(
        {{0, m_color.lighter(135)}, {0.46, m_color}, {0.54, m_color.darker(112)}, {1, m_color.darker(135)}});
    return light;
}

void Plate::updatePolish()
{
    // A hidden plate skips the painting; visibleChanged requests it again when the plate appears.
    if (!isVisible())
        return;
    m_image = QImage((size() * pixelDensity()).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (!m_image.isNull()) {
        m_image.fill(Qt::transparent);
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The image has whole pixels, so the scale comes from its real size: a width of 10.4 at
        // density 1.5 gives 16 pixels, not 15.6.
        painter.scale(m_image.width() / width(), m_image.height() / height());
        // A QPen of width 0 still draws a hairline, hence NoPen.
        painter.setPen(m_borderWidth > 0 ? QPen(m_borderColor, m_borderWidth) : QPen(Qt::NoPen));
        painter.setBrush(fill());
        // The pen straddles its path. A border of 4 moves the path in by 2 and cuts a radius of 10
        // to 8, which keeps the outer edge on the bounds with radius 10.
        const qreal inset = m_borderWidth / 2;
        painter.drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), radius() - inset,
                                radius() - inset);
    }
    update();
}

QSGNode* Plate::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    return imageNode(*this, old, m_image);
}

} // namespace kit
