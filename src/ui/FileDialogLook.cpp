#include "ui/FileDialogLook.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace orivane {

namespace {

struct Look {
    QSize size;
    QByteArray state;
};

Look& Kept() {
    static Look look;
    return look;
}

// Room for a side bar of places and the four columns with a long file name.
constexpr QSize FirstSize(940, 560);
constexpr int NameColumnWidth = 240;

// The size, type and date columns as wide as their longest texts, and the name the rest.
void ShowColumnsWhole(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>();
    if (view == nullptr) return;
    const QFontMetrics metrics = view->fontMetrics();
    const int padding = 3 * metrics.averageCharWidth();
    const QString date =
        QLocale().toString(QDateTime(QDate(2026, 12, 31), QTime(23, 59)), QLocale::ShortFormat);
    const int size = metrics.horizontalAdvance(QStringLiteral("1,023.99 KiB")) + padding;
    const int type = metrics.horizontalAdvance(QStringLiteral("plain text document")) + padding;
    const int when = metrics.horizontalAdvance(date) + padding;
    // The list takes the dialog's width less the side bar of places and the margins.
    const int list = dialog.width() * 4 / 5;
    QHeaderView* header = view->header();
    header->resizeSection(0, std::max(NameColumnWidth, list - size - type - when));
    header->resizeSection(1, size);
    header->resizeSection(2, type);
    header->resizeSection(3, when);
}

}  // namespace

void SetUpFileDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setViewMode(QFileDialog::Detail);
    const Look& kept = Kept();
    if (!kept.state.isEmpty()) dialog.restoreState(kept.state);
    dialog.setViewMode(QFileDialog::Detail);

    QSize size = kept.size.isValid() ? kept.size : FirstSize;
    const QScreen* screen =
        dialog.screen() != nullptr ? dialog.screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) size = size.boundedTo(screen->availableSize());
    dialog.resize(size);
    if (kept.state.isEmpty()) ShowColumnsWhole(dialog);
}

void KeepFileDialogLook(const QFileDialog& dialog) {
    Look& kept = Kept();
    kept.size = dialog.size();
    kept.state = dialog.saveState();
}

}  // namespace orivane
