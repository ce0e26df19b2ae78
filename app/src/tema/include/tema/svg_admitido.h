#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the SVG service agrees to draw. A file it refuses is drawn as the
// placeholder, and the reason goes to the log.
namespace svg_admitido {

// Beyond these a file would hold the interface for seconds and take hundreds
// of megabytes; the pack's largest piece is 30 KB with a few hundred elements.
inline constexpr qsizetype kMaximoBytes = 2 * 1024 * 1024;
inline constexpr int kMaximoElementos = 20000;

// Why these bytes are not drawn, or nothing when they may be. Every reference
// to something outside the file is refused, since drawing it would read
// files the program never chose: links (href) other than to a part of the
// same file or, for an image, an inline data: image; url() other than to a
// part of the same file; style sheets; external entities.
std::optional<QString> rechazo(const QByteArray &bytes);

} // namespace svg_admitido
