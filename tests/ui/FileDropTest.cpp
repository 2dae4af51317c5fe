#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "FrameFixture.h"
#include "commands/selection/GivenFiles.h"
#include "ui/FileDrop.h"
#include "ui/ProgramInfo.h"

namespace orivane {
namespace {

using FileDropTest = Binding;

// A drag over a widget and its drop there, as the window system delivers them.
bool DragAndDrop(QWidget* target, const QMimeData& data) {
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

TEST_F(FileDropTest, AFileDroppedOnABoxIsOpenedNotPasted) {
    new FileDrop(frame,
                 [this](const std::vector<std::string>& files) { OpenGivenFiles(session, files); });
    auto* box = Widget<QLineEdit>("DataFace", "RockNameBox");
    ASSERT_NE(box, nullptr);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/run 7/peak 3.xyp")),
                   QUrl::fromLocalFile(QStringLiteral("/data/run 7/omega 3.xyp"))});
    ASSERT_TRUE(DragAndDrop(box, files));
    EXPECT_EQ(face().PeakNameBox.Text(), "peak 3.xyp");
    EXPECT_EQ(face().InputDirBox.Text(), "/data/run 7");
    EXPECT_EQ(face().RockNameBox.Text(), "omega 3.xyp");

    // Text dragged from elsewhere is the box's business, not a file to open.
    QMimeData text;
    text.setText(QStringLiteral("peak 4.xyp"));
    DragAndDrop(box, text);
    EXPECT_EQ(face().PeakNameBox.Text(), "peak 3.xyp");
}

// A desktop ties a window to its menu entry (and so to its icon) by the class the window gives
// the window system, which Qt takes from the application's name.
TEST(WindowClass, IsTheOneTheMenuEntryNames) {
    SetUpApplication();
    QFile entry(QStringLiteral(ORIVANE_SOURCE_DIR "/packaging/org.orivane.Orivane.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QString named;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(QStringLiteral("StartupWMClass="))) named = line.mid(15);
    }
    EXPECT_EQ(named, QCoreApplication::applicationName());
    EXPECT_EQ(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
              QStringLiteral("org.orivane.Orivane.desktop"));
}

}  // namespace
}  // namespace orivane
