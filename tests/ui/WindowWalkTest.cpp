// Faults a user met walking the main path in the real window: where the keyboard's focus goes,
// the file dialogs, and the Window menu's arrangements.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextFormat>
#include <QTimer>
#include <map>
#include <set>

#include "commands/plot/PlotExport.h"
#include "ui/ChildWindow.h"
#include "ui/ControlLook.h"
#include "ui/FrameFixture.h"
#include "ui/GuidePictures.h"
#include "ui/PlotWidget.h"
#include "ui/QtServices.h"
#include "ui/TextFit.h"
#include "ui/WindowArrangement.h"

namespace orivane {
namespace {

// A command button that hides itself when clicked (Store Offset File, Store Results) leaves the
// keyboard's focus on the next command button, never in a text box with all its text selected,
// where the next key would replace a setting unseen.
TEST_F(Binding, TheFocusLeavesAHiddenButtonForTheNextButtonWithoutSelectingText) {
    face().StoreOffsetPeak.visible = true;
    face().StoreOffsetPeak.onClick = [this] { face().StoreOffsetPeak.visible = false; };
    frame.SyncAll();
    auto* store = Widget<QPushButton>("DataFace", "StoreOffsetPeak");
    ASSERT_NE(store, nullptr);
    store->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(store->hasFocus());

    QTest::mouseClick(store, Qt::LeftButton);
    ASSERT_TRUE(store->isHidden());
    QWidget* focus = QApplication::focusWidget();
    for (auto* box : frame.findChildren<QLineEdit*>()) {
        EXPECT_FALSE(box->hasSelectedText()) << box->objectName().toStdString();
    }
    if (focus != nullptr) {
        EXPECT_NE(qobject_cast<QPushButton*>(focus), nullptr);
        EXPECT_TRUE(focus->isVisible());
    }
    // A key now changes no box.
    const std::string ini = face().IniFileBox.Text();
    if (focus != nullptr) QTest::keyClick(focus, Qt::Key_5);
    EXPECT_EQ(face().IniFileBox.Text(), ini);
}

// Drives the next modal file dialog: types `name` into its file name box and presses its
// accept button if that is enabled; otherwise cancels. Reports whether the button was enabled.
void AnswerNextFileDialog(const QString& name, bool* acceptEnabled) {
    QTimer::singleShot(0, [name, acceptEnabled] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameBox, nullptr);
        nameBox->setText(name);
        QApplication::processEvents();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QPushButton* accept = buttons->button(QDialogButtonBox::Open);
        if (accept == nullptr) accept = buttons->button(QDialogButtonBox::Save);
        *acceptEnabled = accept != nullptr && accept->isEnabled();
        if (*acceptEnabled) {
            accept->click();
        } else {
            dialog->reject();
        }
    });
}

// The output's Browse names files still to be written, so its dialog takes a new name; the
// input files' dialogs take only files that are there.
TEST(FileDialogs, TheOutputDialogTakesANameThatDoesNotExistYet) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtServices services;
    OpenFileRequest output{"Select output file name", "Output files (*.crc)|*.crc|All (*.*)|*.*",
                           dir.path().toStdString(), ""};
    output.mustExist = false;
    bool enabled = false;
    AnswerNextFileDialog(QStringLiteral("new results.crc"), &enabled);
    const std::string chosen = services.OpenFile(output);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(chosen, QDir(dir.path()).filePath(QStringLiteral("new results.crc")).toStdString());

    OpenFileRequest peak{"Open peak file", "All (*.*)|*.*", dir.path().toStdString(), ""};
    AnswerNextFileDialog(QStringLiteral("no such peak.xyp"), &enabled);
    EXPECT_EQ(services.OpenFile(peak), "");
    EXPECT_FALSE(enabled);
}

// Save Plot As is a save dialog: its button reads "Save", it proposes the name it is given, and
// it tells which type was chosen in its list; it asks nothing itself (the command asks before
// replacing, once the type has settled the name).
TEST(FileDialogs, TheSaveDialogSavesAndTellsTheChosenType) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile existing(QDir(dir.path()).filePath(QStringLiteral("old.svg")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QtServices services;
    const SaveFileRequest request{"Save Plot As", "PNG image|*.png|SVG drawing|*.svg",
                                  dir.path().toStdString(), "textured rocking curve.OvlPlot.png"};
    QString proposed, button;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameBox, nullptr);
        proposed = nameBox->text();
        QPushButton* save = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
        ASSERT_NE(save, nullptr);
        button = save->text();
        dialog->selectNameFilter(dialog->nameFilters().value(1));
        nameBox->setText(QStringLiteral("old.svg"));
        QApplication::processEvents();
        save->click();
    });
    const SaveFileChoice choice = services.SaveFile(request);
    EXPECT_EQ(proposed, QStringLiteral("textured rocking curve.OvlPlot.png"));
    EXPECT_EQ(button.remove(QChar('&')), QStringLiteral("Save"));
    EXPECT_EQ(choice.path, QDir(dir.path()).filePath(QStringLiteral("old.svg")).toStdString());
    EXPECT_EQ(choice.type, 1);
}

// Where no window manager draws the dialogs' titles (this test's screen has none), the title
// of a file error, which names the file, stands in the box above the specified text; an input
// box's title stands above its prompt.
TEST_F(Binding, WithoutTitleBarsADialogsTitleStandsInItsBox) {
    ASSERT_LT(frame.geometry().top() - frame.frameGeometry().top(), 10) << "a title bar is drawn";
    QtServices qt;
    qt.SetDialogParent(&frame);
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    qt.MessageBox({"PATH NOT FOUND", "Error number 76 writing file /none/newrun/mysample.crc"});
    EXPECT_EQ(shown, QStringLiteral("Error number 76 writing file /none/newrun/mysample.crc\n\n"
                                    "PATH NOT FOUND"));

    // An input box too: its prompt follows its title.
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->labelText();
        dialog->accept();
    });
    InputRequest request;
    request.prompt = "Enter the name of a folder";
    request.title = "First use of program";
    request.defaultText = "/home";
    EXPECT_EQ(qt.InputBox(request), "/home");
    EXPECT_EQ(shown, QStringLiteral("First use of program\n\nEnter the name of a folder"));
}

// A plot is maximised, the next plot opens, and Window > Data Interface brings the data window
// forward: it shows at its own place and size (it cannot be maximised), the next plot opens as
// the model says, and a key typed into the box the user clicked reaches that box.
TEST_F(Binding, TheDataWindowComesForwardAtItsOwnSizeAfterAMaximisedPlot) {
    PlotWindow& peak = session.windows.PeakPlot;
    PlotWindow& rock = session.windows.RockPlot;
    for (PlotWindow* w : {&peak, &rock}) {
        w->visible = true;
        w->left = 6000;
        w->top = 50;
        w->width = 9000;
        w->height = 6000;
    }
    rock.visible = false;
    face().SmoothNumBox.visible = true;
    frame.SyncAll();
    QMdiSubWindow* peakSub = frame.Child("PeakPlot")->subWindow();
    peakSub->showMaximized();
    QApplication::processEvents();
    ASSERT_EQ(peak.windowState, WindowState::Maximized);

    rock.visible = true;
    session.windows.BringToFront(rock);
    frame.SyncAll();
    QApplication::processEvents();
    EXPECT_FALSE(frame.Child("RockPlot")->subWindow()->isMaximized());
    EXPECT_EQ(rock.windowState, WindowState::Normal);

    QMdiSubWindow* faceSub = frame.Child("DataFace")->subWindow();
    frame.area()->setActiveSubWindow(faceSub);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(faceSub->isMaximized());
    EXPECT_EQ(face().windowState, WindowState::Normal);
    EXPECT_EQ(faceSub->pos(), QPoint(0, 0));
    EXPECT_EQ(faceSub->height(), 12000 / 15);
    EXPECT_LT(faceSub->width(), frame.area()->viewport()->width() / 2);

    auto* smoothing = Widget<QLineEdit>("DataFace", "SmoothNumBox");
    QTest::mouseClick(smoothing, Qt::LeftButton);
    smoothing->selectAll();
    const std::string radius = face().DiffRadBox.Text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    EXPECT_EQ(face().SmoothNumBox.Text(), "5");
    EXPECT_EQ(face().DiffRadBox.Text(), radius);
}

// Window > Cascade steps the windows down the area and leaves each at its size.
TEST_F(Binding, CascadeKeepsEveryWindowAtAUsableSize) {
    for (PlotWindow* w : session.windows.Plots()) {
        w->visible = true;
        w->left = 3000;
        w->top = 1500;
        w->width = 9000;
        w->height = 6000;
    }
    frame.SyncAll();
    QApplication::processEvents();
    std::map<QMdiSubWindow*, QSize> before;
    for (QMdiSubWindow* sub : frame.area()->subWindowList()) {
        if (!sub->isHidden()) before[sub] = sub->size();
    }
    ASSERT_GE(before.size(), 7u);

    CascadeWindows(*frame.area());
    QApplication::processEvents();
    const QRect room(QPoint(0, 0), frame.area()->viewport()->size());
    std::set<int> lefts;
    for (const auto& [sub, size] : before) {
        SCOPED_TRACE(sub->objectName().toStdString());
        EXPECT_EQ(sub->size(), size.boundedTo(room.size()));
        EXPECT_TRUE(room.contains(sub->geometry()));
        lefts.insert(sub->x());
    }
    EXPECT_GT(lefts.size(), 1u);
    // The model keeps the window's new place, as after the user's own move.
    const QMdiSubWindow* face = frame.Child("DataFace")->subWindow();
    EXPECT_EQ(session.DataFace().left, face->x() * 15.0);
}

// Window > Tile gives the plots new sizes; the model takes them, so that a plot saved then comes
// out at the size the window shows.
TEST_F(Binding, TileLeavesTheModelTheSizesItGaveThePlots) {
    for (PlotWindow* w : session.windows.Plots()) {
        w->visible = true;
        w->width = 9000;
        w->height = 6000;
    }
    frame.SyncAll();
    QApplication::processEvents();
    frame.area()->tileSubWindows();
    QApplication::processEvents();
    frame.SyncAll();
    QApplication::processEvents();
    for (PlotWindow* w : session.windows.Plots()) {
        ChildWindow* child = frame.Child(w->Name());
        ASSERT_NE(child, nullptr);
        SCOPED_TRACE(w->Name());
        const PictureSize size = WindowPictureSize(*w);
        EXPECT_EQ(QSize(size.width, size.height), child->plot()->size());
    }
}

// A legend in a small plot is fitted to the window's width rather than cut: its long gap is
// shortened, then its font made smaller to a legible size, and only then are its lines wrapped.
// A text that fits is left as it is.
TEST(PlotTexts, ALegendIsFittedToASmallWindowRatherThanCut) {
    const QFont font = ProgramFont(8.25);
    const QString legend = QStringLiteral("  Mean intensity profile.") + QString(41, QChar(' ')) +
                           QStringLiteral(
                               "FWHM of corrected rocking curve = 1.234\u00b0   (raw "
                               "= 1.5\u00b0)");
    const int full = QFontMetrics(font).horizontalAdvance(legend);
    for (const int width : {full + 10, full * 3 / 4, full / 2, full / 4}) {
        SCOPED_TRACE(width);
        const FittedText fitted = FitText({legend}, font, width);
        const QFontMetrics metrics(fitted.font);
        for (const QString& line : fitted.lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
        }
        EXPECT_GE(fitted.font.pointSizeF(), 6.5);
        // Every word is still there.
        EXPECT_EQ(fitted.lines.join(QChar(' ')).simplified(), legend.simplified());
        if (width > full) {
            EXPECT_EQ(fitted.lines, QStringList{legend});
            EXPECT_EQ(fitted.font, font);
        }
    }
}

// The guide lays its pictures out at the page's width from their files' headers, and draws them
// decoded at that size.
TEST(UserGuide, PicturesAreLaidOutAndDrawnAtThePagesWidth) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage shot(1600, 1000, QImage::Format_RGB32);
    shot.fill(Qt::blue);
    ASSERT_TRUE(shot.save(dir.filePath(QStringLiteral("shot.png"))));
    GuidePictures pictures(nullptr);
    pictures.SetFolder(dir.path());
    pictures.SetWidest(800);
    QTextImageFormat format;
    format.setName(QStringLiteral("shot.png"));
    EXPECT_EQ(pictures.intrinsicSize(nullptr, 0, format), QSizeF(800, 500));
    pictures.SetWidest(2000);
    EXPECT_EQ(pictures.intrinsicSize(nullptr, 0, format), QSizeF(1600, 1000));

    QImage page(900, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    pictures.drawObject(&painter, QRectF(10, 10, 800, 500), nullptr, 0, format);
    painter.end();
    EXPECT_EQ(page.pixelColor(400, 300), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(850, 550), QColor(Qt::white));
}

}  // namespace
}  // namespace orivane
