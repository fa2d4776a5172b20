#include "platform/Picture.h"

#include "platform/Http.h"
#include "platform/ImageNode.h"
#include "platform/Platform.h"
#include "platform/Stage.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr qsizetype MEBIBYTE = 1 << 20;
constexpr int LONGEST_SIDE = 4096;

QSvgRenderer& drawing(const QString& source)
{
    static QCache<QString, QSvgRenderer> drawings(256);
    if (!drawings.contains(source))
        drawings.insert(source, new QSvgRenderer(":/art/" + source + ".svg"));
    return *drawings.object(source);
}

QCache<QString, QImage>& renderings()
{
    static QCache<QString, QImage> images(64 * MEBIBYTE);
    return images;
}

QCache<QString, QImage>& downloads()
{
    static QCache<QString, QImage> images(16 * MEBIBYTE);
    return images;
}

void turnGrey(QImage& image)
{
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    for (const QRgb* end = pixel + image.width() * image.height(); pixel != end; ++pixel) {
        const int luma = int(0.212671 * qRed(*pixel) + 0.71516 * qGreen(*pixel) + 0.072169 * qBlue(*pixel));
        *pixel = qRgba(luma, luma, luma, qAlpha(*pixel));
    }
}

// Each pixel becomes the mean of those up to `reach` rows above and below it.
QImage smeared(const QImage& image, int reach)
{
    QImage result(image.size(), image.format());
    std::vector<int> sums(image.bytesPerLine());
    const auto count = [&](int row, int sign) {
        if (row >= 0 && row < image.height())
            std::transform(sums.begin(), sums.end(), image.constScanLine(row), sums.begin(),
                           [sign](int sum, uchar value) { return sum + sign * value; });
    };
    for (int row = -reach; row < image.height(); ++row) {
        count(row + reach, 1);
        count(row - reach - 1, -1);
        if (row >= 0)
            std::ranges::transform(sums, result.scanLine(row),
                                   [reach](int sum) { return sum / (2 * reach + 1); });
    }
    return result;
}

bool isOpaque(const QImage& image)
{
    const auto* pixel = reinterpret_cast<const QRgb*>(image.constBits());
    for (const QRgb* end = pixel + image.width() * image.height(); pixel != end; ++pixel) {
        if (*pixel < 0xFF000000)
            return false;
    }
    return true;
}

void roundCorners(QPainter& painter, QSize size, qreal radius)
{
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter maskPainter(&mask);
    maskPainter.setRenderHint(QPainter::Antialiasing);
    maskPainter.setPen(Qt::NoPen);
    maskPainter.setBrush(Qt::black);
    maskPainter.drawRoundedRect(mask.rect(), radius, radius);
    maskPainter.end();
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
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
        const QSize size = drawing(source).defaultSize();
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
    if (change == ItemVisibleHasChanged && data.boolValue)
        polish();
}

void Picture::updatePolish()
{
    if (!isVisible())
        return;
    const QSize pixels = (size() * pixelDensity()).toSize().boundedTo({LONGEST_SIDE, LONGEST_SIDE});
    if (pixels.isEmpty() || (m_source.isEmpty() && m_original.isNull())) {
        m_shown = {};
    } else {
        const QString key = QString("%1 %2 %3x%4 %5 %6 %7 %8 %9")
                                .arg(m_source)
                                .arg(m_original.cacheKey())
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(m_tint.isValid() ? m_tint.rgba() : 0)
                                .arg(radius())
                                .arg(shownGrey())
                                .arg(m_crop)
                                .arg(m_smear);
        if (const QImage* known = renderings().object(key)) {
            m_shown = *known;
        } else {
            m_shown = render(pixels);
            renderings().insert(key, new QImage(m_shown), m_shown.sizeInBytes());
        }
    }
    update();
}

QImage Picture::render(QSize pixels) const
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);

    const int reach = qRound(m_smear * pixels.height() / height());
    QRectF area = image.rect().adjusted(0, reach, 0, -reach);
    if (m_crop) {
        const QSizeF natural = loaded() ? m_original.size() : drawing(m_source).defaultSize();
        area.setSize(natural.scaled(pixels, Qt::KeepAspectRatioByExpanding));
        area.moveCenter(QRectF(image.rect()).center());
    }
    if (loaded()) {
        const QSize size = area.size().toSize();
        painter.drawImage(area, m_original.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        drawing(m_source).render(&painter, area);
    }

    if (m_tint.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(image.rect(), m_tint);
    }
    if (radius() > 0)
        roundCorners(painter, pixels, radius() * pixels.width() / width());
    painter.end();

    if (reach > 0)
        image = smeared(image, reach);
    if (shownGrey())
        turnGrey(image);
    // Neither renderer draws what lies behind an opaque picture.
    if (isOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    return imageNode(*this, old, m_shown);
}
