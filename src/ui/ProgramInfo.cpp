/*
 * Gives Qt the program's identity and locates its guide. SetUpApplication takes its icon from
 * ProgramIcon, which registers the built-in pictures before loading them; GuidePath tests the path
 * that GuideInstallPath derives from the installation prefix.
 */
#include "ui/ProgramInfo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QStyleFactory>

#include "session/HostDirectories.h"

#ifndef ORIVANE_VERSION
#define ORIVANE_VERSION "unknown"
#endif

// The icon's pictures are built into this library; a static library's resources are registered
// only when asked for.
static void RegisterResources() {
    // The macro declares a global function, so calling it inside a namespace would break the link.
    Q_INIT_RESOURCE(orivane);
}

namespace orivane {

QIcon ProgramIcon() {
    RegisterResources();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        // Size 16 loads orivane-16.png; Qt later picks the best fit for each use.
        icon.addFile(QStringLiteral(":/orivane/icons/orivane-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Orivane"));
    QApplication::setApplicationVersion(QStringLiteral(ORIVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orivane.Orivane"));
    // Null when Qt lacks this style; the platform's default then stays. The application takes
    // ownership of the style.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QApplication::setWindowIcon(ProgramIcon());
}

QString AboutText() {
    // One arg call fills all three places in a single pass, so a "%2" inside a value stays
    // literal.
    return QStringLiteral(
               "Orivane %1\n\n"
               "Quantitative texture analysis from X-ray diffraction scans made on a two-circle "
               "diffractometer.\n\n"
               "Built on %2 with Qt %3.\n\n"
               "Copyright (c) 2026 The Orivane developers.\n"
               "Released under the MIT License: you may use, copy, modify and distribute it, "
               "provided the copyright and licence notice are kept; it comes without warranty "
               "of any kind.")
        .arg(QStringLiteral(ORIVANE_VERSION), QStringLiteral(ORIVANE_BUILD_DATE),
             QString::fromLatin1(qVersion()));
}

QString GuideInstallPath() {
    const QDir prefix(QString::fromStdString(InstallationPrefix()));
    // Cleaning folds "..": prefix /opt/bin/.. gives /opt/share/orivane/guide/guide.md.
    return QDir::cleanPath(prefix.absoluteFilePath(QStringLiteral("share/orivane/guide/guide.md")));
}

QString GuidePath() {
    const QString path = GuideInstallPath();
    return QFileInfo::exists(path) ? path : QString();
}

}  // namespace orivane
