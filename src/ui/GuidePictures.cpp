/*
 * Gives the text layout a size for each picture and draws it on demand. intrinsicSize asks the
 * file for its dimensions and shrinks them to widest_. drawObject looks in kept_ for the picture
 * at that size and decodes it only when it is not there.
 */
#include "ui/GuidePictures.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QTextFormat>
#include <QUrl>
#include <cmath>

namespace orivane {

namespace {
// Pictures kept decoded: about the ones a window of the guide shows at once.
constexpr std::size_t KeptPictures = 3;
}  // namespace

QString GuidePictures::PathOf(const QTextFormat& format) const {
    const QString name = format.toImageFormat().name();
    const QUrl url(name);
    if (url.isLocalFile()) return url.toLocalFile();
    return QDir(folder_).filePath(name);
}

QSize GuidePictures::ShownSize(QSize full) const {
    // A file that cannot be read still gets a small square in the layout.
    if (!full.isValid()) return {16, 16};
    if (full.width() <= widest_) return full;
    // The height keeps the proportions: 1920 by 1080 at a widest of 900 becomes 900 by 506.
    return {widest_, static_cast<int>(std::lround(double(full.height()) * widest_ / full.width()))};
}

QSizeF GuidePictures::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    return ShownSize(QImageReader(PathOf(format)).size());
}

void GuidePictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                               const QTextFormat& format) {
    const QString path = PathOf(format);
    const QSize size = rect.size().toSize();
    // The size is part of the match, so a picture is decoded anew after the page width changes.
    auto found = std::find_if(kept_.begin(), kept_.end(), [&](const auto& p) {
        return p.first == path && p.second.size() == size;
    });
    if (found == kept_.end()) {
        QImageReader reader(path);
        reader.setScaledSize(size);
        kept_.emplace_front(path, reader.read());
        if (kept_.size() > KeptPictures) kept_.pop_back();
        found = kept_.begin();
    } else if (found != kept_.begin()) {
        kept_.splice(kept_.begin(), kept_, found);
        found = kept_.begin();
    }
    // A failed read is kept as a null image, which draws nothing.
    if (!found->second.isNull()) painter->drawImage(rect, found->second);
}

}  // namespace orivane
