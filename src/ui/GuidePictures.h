#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QTextObjectInterface>
#include <list>
#include <utility>

namespace orivane {

// Lays out and draws the user guide's pictures in its page. The guide's pictures are screenshots
// of the whole screen: each is shown at most as wide as the page, so that the page reads without
// scrolling sideways. Laying the page out reads only each file's header; a picture is decoded,
// straight to the size it is shown at, when it is drawn, and only the few last drawn are kept.
// (The text document's own handler decodes every picture of the page at its full size and keeps
// them all while the page is open.)
class GuidePictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    explicit GuidePictures(QObject* parent) : QObject(parent) {}

    // The folder the page's picture names are relative to, and the widest a picture is shown.
    void SetFolder(const QString& folder) { folder_ = folder; }
    void SetWidest(int widest) { widest_ = std::max(100, widest); }

    QSizeF intrinsicSize(QTextDocument* doc, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int position,
                    const QTextFormat& format) override;

  private:
    QString PathOf(const QTextFormat& format) const;
    QSize ShownSize(QSize full) const;

    QString folder_;
    int widest_ = 900;
    std::list<std::pair<QString, QImage>> kept_;  // the last drawn first
};

}  // namespace orivane
