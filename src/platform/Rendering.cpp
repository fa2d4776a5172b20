/*
 * Turns a description of a picture into pixels on the global thread pool and shares the results
 * through a cache. A job draws its subject, tints it and rounds the corners with one painter, then
 * smears and greys the finished image. The future is cached before the drawing is done, so equal
 * requests share one run. The caches here have no lock, so start() and naturalSize() must be
 * called from a single thread.
 */
#include "platform/Rendering.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>

namespace {

constexpr qsizetype CACHE_BYTES = 64 << 20;

QString fileOf(const QString& source)
{
    return ":/art/" + source + ".svg";
}

// The weights add up to 1, so a premultiplied grey never exceeds its alpha. Pixels can be walked
// as one run because rows of 32-bit pixels have no padding.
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
    // One running sum for each byte of a row, so the four channels are averaged separately.
    std::vector<int> sums(image.bytesPerLine());
    const auto count = [&](int row, int sign) {
        if (row >= 0 && row < image.height())
            std::transform(sums.begin(), sums.end(), image.constScanLine(row), sums.begin(),
                           [sign](int sum, uchar value) { return sum + sign * value; });
    };
    // Starts early to fill the window. With a reach of 2, rows -2 to 0 add image rows 0 to 2, and
    // row 3 then adds row 5 and drops row 0. The divisor stays 5 at the edges, so rows outside the
    // image count as transparent and the ends fade out. The cost per row does not grow with the
    // reach.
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
        // Alpha is the highest byte, so a smaller value means an alpha below 255.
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
    // Multiplies what is already painted by the mask's alpha, which gives smooth corners. The
    // painter is left in this mode, so this has to be the last drawing step.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
}

void drawSubject(QPainter& painter, const Rendering& job)
{
    const QRect whole({}, job.pixels);
    const auto areaFor = [&](QSizeF natural) {
        QRectF area = whole.adjusted(0, job.smear, 0, -job.smear);
        if (job.crop) {
            // The picture covers the whole image, and the smear's inset no longer applies. A
            // natural size of 200 by 100 in 100 by 100 pixels stays 200 by 100 and runs from x =
            // -50 to 150, with the sides cut off.
            area.setSize(natural.scaled(job.pixels, Qt::KeepAspectRatioByExpanding));
            area.moveCenter(QRectF(whole).center());
        }
        return area;
    };
    if (job.original.isNull()) {
        QSvgRenderer drawing(fileOf(job.source));
        drawing.render(&painter, areaFor(drawing.defaultSize()));
    } else {
        const QRectF area = areaFor(job.original.size());
        painter.drawImage(
            area, job.original.scaled(area.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

QImage render(const Rendering& job)
{
    QImage image(job.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawSubject(painter, job);
    if (job.tint.isValid()) {
        // Paints only where the picture has coverage, so transparent parts stay transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(image.rect(), job.tint);
    }
    if (job.radius > 0)
        roundCorners(painter, job.pixels, job.radius);
    painter.end();

    // Comes after painter.end(), because the image is replaced here and must have no painter on
    // it.
    if (job.smear > 0)
        image = smeared(image, job.smear);
    if (job.grey)
        turnGrey(image);
    // Neither renderer draws what lies behind an opaque picture.
    if (isOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

std::shared_future<QImage> Rendering::start() const
{
    // The cost is four bytes a pixel: a picture of 1000 by 1000 takes 4,000,000 of 67,108,864, so
    // sixteen of them fit.
    static QCache<QString, std::shared_future<QImage>> cache(CACHE_BYTES);
    // Every field that affects the pixels must be part of the key, or one picture would be shown
    // in place of another. An invalid tint and a fully transparent black share 0, which is
    // harmless as neither changes the picture.
    const QString key = QString("%1 %2 %3x%4 %5 %6 %7 %8 %9")
                            .arg(source)
                            .arg(original.cacheKey())
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(tint.isValid() ? tint.rgba() : 0)
                            .arg(radius)
                            .arg(smear)
                            .arg(grey)
                            .arg(crop);
    if (const auto* known = cache.object(key))
        return *known;

    // A packaged_task can't be copied, so a shared pointer carries it into the pool and keeps it
    // alive until it has run. The job is captured by value because the caller's Rendering may be
    // gone by then.
    const auto task = std::make_shared<std::packaged_task<QImage()>>([job = *this] { return render(job); });
    std::shared_future<QImage> image = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    cache.insert(key, new std::shared_future(image), qsizetype(4) * pixels.width() * pixels.height());
    return image;
}

QSizeF Rendering::naturalSize(const QString& source)
{
    static QHash<QString, QSizeF> sizes;
    if (!sizes.contains(source)) {
        QFile file(fileOf(source));
        QXmlStreamReader svg(&file);
        if (!file.open(QIODevice::ReadOnly) || !svg.readNextStartElement())
            qWarning("No such picture: %s", qPrintable(source));
        const QXmlStreamAttributes root = svg.attributes();
        const QStringList box = root.value("viewBox").toString().split(' ');
        // Without a width the last two numbers of the viewBox count: "0 0 40 30" gives 40 by 30. A
        // file that can't be read gives 0 by 0, which is remembered too, so the warning comes once
        // for each source.
        sizes[source] = root.hasAttribute("width")
                            ? QSizeF(root.value("width").toDouble(), root.value("height").toDouble())
                            : QSizeF(box.value(2).toDouble(), box.value(3).toDouble());
    }
    return sizes.value(source);
}
