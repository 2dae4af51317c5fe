#include "ui/GuideWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/ProgramInfo.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orivane {

namespace {
void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The guide's pictures are screenshots of the whole screen, each shown at most as wide as the
// page so that the page reads without scrolling sideways. A picture is decoded straight to that
// size, and only when it is first drawn: the document knows each picture's size from its file's
// header, so laying the pages out reads no picture. The pictures go with the window.
class GuideBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

    // The widest a picture is shown: the page's width less a margin. Set before the first page
    // is shown, when the page does not know its width yet, and again whenever it changes.
    void SetPictureWidth(int width) {
        width = std::max(200, width);
        if (width == pictureWidth_) return;
        pictureWidth_ = width;
        SizePictures();
    }

    QVariant loadResource(int type, const QUrl& name) override {
        if (type != QTextDocument::ImageResource) return QTextBrowser::loadResource(type, name);
        QImageReader reader(PicturePath(name));
        const QSize full = reader.size();
        if (full.isValid()) {
            reader.setScaledSize(ShownSize(full));
            QImage image = reader.read();
            if (!image.isNull()) return image;
        }
        return QTextBrowser::loadResource(type, name);
    }

    // Gives every picture of the page the size it is shown at, read from its file's header.
    void SizePictures() {
        QTextCursor cursor(document());
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid() || !fragment.charFormat().isImageFormat()) continue;
                QTextImageFormat image = fragment.charFormat().toImageFormat();
                const QSize full = QImageReader(PicturePath(QUrl(image.name()))).size();
                if (!full.isValid()) continue;
                const QSize shown = ShownSize(full);
                image.setWidth(shown.width());
                image.setHeight(shown.height());
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(),
                                   QTextCursor::KeepAnchor);
                cursor.setCharFormat(image);
            }
        }
    }

  protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        QTextBrowser::doSetSource(name, type);
        SizePictures();
    }

    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        SetPictureWidth(viewport()->width() - 24);
    }

  private:
    QSize ShownSize(QSize full) const {
        const int widest = pictureWidth_;
        if (full.width() <= widest) return full;
        return {widest,
                static_cast<int>(std::lround(double(full.height()) * widest / full.width()))};
    }

    QString PicturePath(const QUrl& name) const {
        const QUrl url = source().resolved(name);
        if (url.isLocalFile()) return url.toLocalFile();
        for (const QString& dir : searchPaths()) {
            const QString path = QDir(dir).filePath(name.toString());
            if (QFileInfo::exists(path)) return path;
        }
        return name.toString();
    }

    int pictureWidth_ = 900;
};
}  // namespace

GuideWindow::GuideWindow(QWidget* parent, const QString& path) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Orivane User Guide"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* browser = new GuideBrowser(this);
    browser_ = browser;
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});

    auto* back = new QPushButton(QStringLiteral("Back"), this);
    auto* forward = new QPushButton(QStringLiteral("Forward"), this);
    auto* home = new QPushButton(QStringLiteral("Contents"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(home, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addLayout(buttons);
    QSize size(960, 760);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableSize() * 0.9);
    }
    resize(size);
    // The page's width before the window is laid out: the window's less its margins and the
    // scroll bar.
    browser->SetPictureWidth(size.width() - 80);
    browser_->setSource(QUrl::fromLocalFile(path), QTextDocument::MarkdownResource);
}

void GuideWindow::Show(QWidget* parent) {
    static QPointer<GuideWindow> shown;
    if (shown == nullptr) {
        const QString path = GuidePath();
        if (path.isEmpty()) {
            QMessageBox::information(
                parent, QStringLiteral("Orivane User Guide"),
                QStringLiteral("The user guide is not installed. It belongs in\n%1")
                    .arg(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                         QStringLiteral("/../share/doc/orivane/guide.md"))));
            return;
        }
        shown = new GuideWindow(parent, path);
        QObject::connect(shown, &QObject::destroyed, [] {
            // Its pictures were the most memory the program held: give it back to the system
            // once they are gone, not only to the heap.
            QTimer::singleShot(0, [] { ReturnFreeMemory(); });
        });
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

}  // namespace orivane
