#pragma once

#include <QStringList>

/// The path of a link: what follows the host of a web address (and the canvas name, on the canvas host), or
/// the
/// "//" of any other scheme. Nothing is decoded. Empty for a text that is no link.
QString parseURL(const QString& link, const QString& canvasHost);

/// The segments before any query, the empty ones included. There is always at least one.
QStringList segmentsOf(const QString& path);

/// The path as far as it may be logged: without its query, and without the code that could sign somebody in.
QString loggablePath(const QString& path);
