/*
 * Paints a soft glow around a rounded rectangle into a half-size image and shows it behind the
 * parent item. surround() places the item and redraws the image; the update() it requests leads to
 * updatePaintNode(), which hands the image to the scene graph.
 */
#include "platform/Halo.h"

#include "platform/ImageNode.h"

namespace {

// A blur has no detail to lose.
constexpr qreal UNITS_PER_PIXEL = 2;

QImage drawHalo(QSizeF size, qreal radius, qreal spread, const QColor& color)
{
    const QSizeF outer = size.grownBy({spread, spread, spread, spread});
    QImage image((outer / UNITS_PER_PIXEL).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A corner cannot be rounder than half the shorter side; a larger radius would make `core`
    // negative.
    radius = std::min({radius, size.width() / 2, size.height() / 2});
    const QSizeF core = size / 2 - QSizeF(radius, radius);
    const QRgb rgba = color.rgba();
    const int width = image.width();

    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const qreal dy = std::abs((y + 0.5) / image.height() - 0.5) * outer.height() - core.height();
        for (int x = 0; x < (width + 1) / 2; ++x) {
            const qreal dx = (0.5 - (x + 0.5) / width) * outer.width() - core.width();
            const qreal depth = std::min(std::max(dx, dy), 0.0);
            // Distance from the rounded outline, negative inside. For size 100x60, radius 10 and
            // spread 20, the leftmost pixel of a middle row has dx 29 and distance 19, so fade is
            // 0.05.
            const qreal distance = std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + depth - radius;
            const qreal fade = std::clamp(1 - distance / spread, 0.0, 1.0);
            // Faint inside, where a clip without a background would be washed out.
            const qreal strength = distance < -UNITS_PER_PIXEL ? 0.15 : 0.7 * fade * fade;
            const int alpha = int(qAlpha(rgba) * strength);
            // The shape is symmetric, so the left half is computed and mirrored.
            line[x] = line[width - 1 - x] = qPremultiply(qRgba(qRed(rgba), qGreen(rgba), qBlue(rgba), alpha));
        }
    }
    return image;
}

} // namespace

Halo::Halo(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setZ(-1);
}

void Halo::surround(QSizeF size, qreal radius, qreal spread, const QColor& color)
{
    setPosition({-spread, -spread});
    setSize(size.grownBy({spread, spread, spread, spread}));
    m_image = size.isEmpty() ? QImage() : drawHalo(size, radius, spread, color);
    update();
}

QSGNode* Halo::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    return imageNode(*this, old, m_image);
}
