#include "ui/GuideWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/GuidePictures.h"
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

// The page's pictures are laid out and drawn by GuidePictures; a new page and a new width lay
// the page out again.
class GuideBrowser : public QTextBrowser {
  public:
    explicit GuideBrowser(QWidget* parent)
        : QTextBrowser(parent), pictures_(new GuidePictures(this)) {}

    void SetPictureWidth(int width) {
        pictures_->SetWidest(width);
        document()->markContentsDirty(0, document()->characterCount());
    }

  protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        pictures_->SetFolder(QFileInfo(name.toLocalFile()).absolutePath());
        document()->documentLayout()->registerHandler(QTextFormat::ImageObject, pictures_);
        QTextBrowser::doSetSource(name, type);
    }

    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        SetPictureWidth(viewport()->width() - 24);
    }

  private:
    GuidePictures* pictures_;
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
                    .arg(GuideInstallPath()));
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
