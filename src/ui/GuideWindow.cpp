/*
 * Shows the user guide in a modeless window, at most one at a time. GuideWindow::Show finds the
 * guide's path, creates the window or reuses the open one, and brings it forward. The window wraps
 * a text browser with navigation buttons, and the browser shrinks wide pictures as it loads them.
 * Closing the window destroys it, and the next Show starts afresh.
 */
#include "ui/GuideWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/ProgramInfo.h"

namespace orivane {

namespace {
// The guide's pictures are screenshots of the whole screen: each is shown at most as wide as the
// page, so that the page reads without scrolling sideways.
class GuideBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

    // The base class finds the resource; only images are looked at further.
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::ImageResource) return resource;
        QImage image;
        if (resource.canConvert<QImage>()) image = resource.value<QImage>();
        // The image may come as undecoded file bytes, which must be decoded before its width is
        // known.
        if (image.isNull() && resource.canConvert<QByteArray>()) {
            image.loadFromData(resource.toByteArray());
        }
        // A viewport 924 pixels wide allows 900; the floor of 200 keeps pictures legible in a very
        // narrow one.
        const int widest = std::max(200, viewport()->width() - 24);
        // An image that cannot be decoded, or already fits, goes back just as it was loaded.
        if (image.isNull() || image.width() <= widest) return resource;
        return image.scaledToWidth(widest, Qt::SmoothTransformation);
    }
};
}  // namespace

GuideWindow::GuideWindow(QWidget* parent, const QString& path) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Orivane User Guide"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    browser_ = new GuideBrowser(this);
    browser_->setOpenExternalLinks(true);
    // Relative picture names are looked up in the guide's own folder, so this must be set before
    // the source is loaded.
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    browser_->setSource(QUrl::fromLocalFile(path), QTextDocument::MarkdownResource);

    auto* back = new QPushButton(QStringLiteral("Back"), this);
    auto* forward = new QPushButton(QStringLiteral("Forward"), this);
    auto* home = new QPushButton(QStringLiteral("Contents"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    // The browser reports only changes in its history, and a page just opened has none, so both
    // buttons start disabled.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    // home returns to the first page loaded, which is the guide itself.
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
        // On a small screen the window takes at most nine tenths of the usable width and height.
        size = size.boundedTo(screen->availableSize() * 0.9);
    }
    resize(size);
}

void GuideWindow::Show(QWidget* parent) {
    // The pointer turns null by itself when the closed window is deleted, which is how the next
    // call knows to create another.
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
    }
    shown->show();
    // A guide that is already open may lie behind other windows, so showing it is not enough.
    shown->raise();
    shown->activateWindow();
}

}  // namespace orivane
