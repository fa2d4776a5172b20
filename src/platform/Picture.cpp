/*
 * Draws an SVG or a raster picture at the item's own pixel size. Setters only record a value and
 * ask for a polish, so several changes in one frame cost one rendering. The polish gathers the
 * recorded state into a Rendering and keeps the future it returns, and the paint step turns that
 * future into a node. Pictures from the network go through a cache that all items share, and then
 * take the same path as an image set by hand.
 */
#include "platform/Picture.h"

#include "platform/Http.h"
#include "platform/ImageNode.h"
#include "platform/Platform.h"
#include "platform/Rendering.h"
#include "platform/Stage.h"

#include <QCache>

namespace {

constexpr qsizetype MEBIBYTE = 1 << 20;
constexpr int LONGEST_SIDE = 4096;

// An entry's cost is its size in bytes, so the limit is 16 MiB of decoded pixels. QCache deletes
// at once an object that costs more than the whole limit, so an inserted pointer must not be used
// afterwards.
QCache<QString, QImage>& downloads()
{
    static QCache<QString, QImage> images(16 * MEBIBYTE);
    return images;
}

} // namespace

Picture::Picture(QQuickItem* parent)
    : Clip(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Clip::shownGreyChanged, this, &QQuickItem::polish);
    connect(&Stage::current(), &Stage::densityChanged, this, &QQuickItem::polish);
}

void Picture::setSource(const QString& source)
{
    if (std::exchange(m_source, source) == source)
        return;
    if (!source.isEmpty()) {
        const QSizeF size = Rendering::naturalSize(source);
        setImplicitSize(size.width(), size.height());
    }
    polish();
    emit sourceChanged();
}

void Picture::setTint(const QColor& tint)
{
    if (std::exchange(m_tint, tint) != tint)
        polish();
}

void Picture::setSmear(qreal reach)
{
    if (std::exchange(m_smear, reach) != reach)
        polish();
}

void Picture::setImage(const QImage& image)
{
    m_original = image;
    polish();
    emit sourceChanged();
}

void Picture::load(const QString& address, const std::function<void(Failure)>& onFailure)
{
    m_address = address;
    const QImage* known = downloads().object(address);
    // An address not yet in the cache clears the old picture at once, so it does not linger while
    // the new one is fetched.
    setImage(known ? *known : QImage());
    if (known || address.isEmpty())
        return;

    const auto fail = [onFailure](Failure failure) {
        if (onFailure)
            onFailure(failure);
    };
    const QUrl url(address);
    if (url.scheme() != "http" && url.scheme() != "https") {
        fail(Failure::Protected);
        return;
    }
    Platform::current().http().get(url, this, [this, address, fail](const HttpResult& result) {
        const QImage image = result.ok() ? QImage::fromData(result.body) : QImage();
        if (image.isNull()) {
            fail(result.status == HttpResult::SecurityError ? Failure::Protected : Failure::Broken);
            return;
        }
        downloads().insert(address, new QImage(image), image.sizeInBytes());
        // Another load may have begun in the meantime. The late reply then only fills the cache
        // and leaves the newer picture alone.
        if (address == m_address)
            setImage(image);
    });
}

void Picture::geometryChange(const QRectF& geometry, const QRectF& old)
{
    Clip::geometryChange(geometry, old);
    if (geometry.size() != old.size())
        polish();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data)
{
    Clip::itemChange(change, data);
    // Polishing is skipped while the item is hidden, so changes made in that time are caught up
    // with here.
    if (change == ItemVisibleHasChanged && data.boolValue)
        polish();
}

void Picture::updatePolish()
{
    if (!isVisible())
        return;
    // Each side is bounded on its own. An item 8192 wide at density 1 gets 4096 pixels, so a
    // radius of 16 becomes 16 * 4096 / 8192 = 8 below; the smear follows the height likewise.
    const QSize pixels = (size() * pixelDensity()).toSize().boundedTo({LONGEST_SIDE, LONGEST_SIDE});
    if (pixels.isEmpty() || (m_source.isEmpty() && m_original.isNull())) {
        m_shown = {};
    } else {
        m_shown = Rendering{.source = m_source,
                            .original = m_original,
                            .pixels = pixels,
                            .tint = m_tint,
                            .radius = radius() * pixels.width() / width(),
                            .smear = qRound(m_smear * pixels.height() / height()),
                            .grey = shownGrey(),
                            .crop = m_crop}
                      .start();
    }
    update();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // get() waits for a rendering that is still running, so the frame never shows a half-drawn
    // picture. A future without a rendering is not valid, and calling get() on it is not allowed.
    return imageNode(*this, old, m_shown.valid() ? m_shown.get() : QImage());
}
