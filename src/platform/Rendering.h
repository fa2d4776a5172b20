#pragma once

#include <QColor>
#include <QImage>

#include <future>

/// All that decides the pixels of a Picture.
struct Rendering {
    /// An SVG of the art, unless there is an `original`.
    QString source;
    QImage original;
    QSize pixels;
    QColor tint;
    /// In pixels, as is `smear`.
    qreal radius = 0;
    int smear = 0;
    bool grey = false;
    bool crop = false;

    /// From the cache, or else begun on another thread, so that the new pictures of a frame are drawn side by
    /// side.
    std::shared_future<QImage> start() const;

    /// The size that an SVG declares.
    static QSizeF naturalSize(const QString& source);
};
