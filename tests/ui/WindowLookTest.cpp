// What the user sees of the windows beyond the binding: plot overlays through redraws and
// resizes, read-only displays and the focus, the state colours, the menu bar and file dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "commands/peak/ResultsBox.h"
#include "commands/plot/PlotReadout.h"
#include "commands/plot/PlotWindowEvents.h"
#include "commands/plot/PlotWindowGraph.h"
#include "commands/studies/MarchDollaseFitCommand.h"
#include "ui/ChildWindow.h"
#include "ui/FileDialogLook.h"
#include "ui/FrameFixture.h"
#include "ui/PlotWidget.h"
#include "ui/ProgramInfo.h"

namespace orivane {
namespace {

CurveArray Curve(std::initializer_list<double> values) {
    CurveArray a(1, static_cast<int>(values.size()));
    int i = 1;
    for (double v : values) a(i++) = v;
    return a;
}

class PlotLook : public Binding {
  protected:
    void SetUp() override {
        Binding::SetUp();
        for (PlotWindow* w : std::initializer_list<PlotWindow*>{&session.windows.RockPlot,
                                                                &session.windows.PeakPlot}) {
            w->visible = true;
            w->left = 6000;
            w->top = 50;
            w->width = 9000 + 120;
            w->height = 6000 + 420;
        }
        session.windows.RockPlot.onMouseMove = [this](int, int, double x, double y) {
            RockPlotMouseMove(session, x, y);
        };
        frame.SyncAll();
    }

    void Graph(PlotWindow& w, std::initializer_list<double> values) {
        PlotGraph(session, w, Curve({40, 41, 42, 43, 44}), Curve(values), session.state.NoCurve,
                  session.state.NoCurve, "Omega (\u00b0)", "1. Raw data", "", "", 0);
        session.NotifyModelChanged();
        QApplication::processEvents();
    }

    void MovePointer(const std::string& window, QPoint at) {
        PlotWidget* plot = frame.Plot(window);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), plot->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(plot, &move);
    }

    // The user drags the window's edge: the drawing area gets this size.
    void ResizeArea(const std::string& window, QSize area) {
        QMdiSubWindow* sub = frame.Child(window)->subWindow();
        const QSize chrome = sub->size() - frame.Plot(window)->size();
        sub->resize(area + chrome);
        QApplication::processEvents();
        ASSERT_EQ(frame.Plot(window)->size(), area);
    }
};

TEST_F(PlotLook, ANewGraphStartsWithoutTheOldReadout) {
    PlotWindow& w = session.windows.RockPlot;
    Graph(w, {1, 5, 9, 5, 1});
    auto* readout = Widget<QLineEdit>("RockPlot", "RockXY");
    MovePointer("RockPlot", {300, 200});
    ASSERT_TRUE(readout->isVisible());

    // A zoom, a right click that accepts a background, an unzoom: a new graph in a new scale.
    Graph(w, {100, 500, 900, 500, 100});
    EXPECT_FALSE(readout->isVisible());
    // Still gone after the window is resized or synced again.
    frame.SyncAll();
    EXPECT_FALSE(readout->isVisible());

    MovePointer("RockPlot", {310, 200});
    EXPECT_TRUE(readout->isVisible());
    EXPECT_NE(readout->text().indexOf(QStringLiteral("cps")), -1);
}

TEST_F(PlotLook, OverlaysKeepTheirSizeAndPlaceAtEverySize) {
    PlotWindow& plot = session.windows.PeakPlot;
    Graph(plot, {10, 500, 4000, 500, 10});
    ShowResultsBox(session);
    session.NotifyModelChanged();
    auto* box = Widget<QPlainTextEdit>("PeakPlot", "PeakData");
    auto* button = Widget<QPushButton>("PeakPlot", "PrintToLog");
    auto* readout = Widget<QLineEdit>("PeakPlot", "PeakXY");
    plot.onMouseMove = [this, &plot](int, int, double x, double y) {
        ShowAngleReadout(session, plot, plot.Get("PeakXY"), x, y, UpperReadoutTop(plot.surface));
    };
    MovePointer("PeakPlot", {200, 200});
    ASSERT_TRUE(box->isVisible() && button->isVisible() && readout->isVisible());
    const QSize boxSize = box->size();
    const QSize buttonSize = button->size();
    QSize readoutSize = readout->size();

    for (const QSize area : {QSize(1200, 800), QSize(420, 260), QSize(600, 400)}) {
        SCOPED_TRACE(testing::Message() << area.width() << "x" << area.height());
        ResizeArea("PeakPlot", area);
        const QRect inside(QPoint(0, 0), area);
        EXPECT_EQ(box->size(), boxSize);
        EXPECT_EQ(button->size(), buttonSize);
        EXPECT_EQ(readout->size(), readoutSize);
        // The read-out waits for the pointer to move in the new size.
        EXPECT_FALSE(readout->isVisible());
        MovePointer("PeakPlot", {area.width() / 3, area.height() / 2});
        ASSERT_TRUE(readout->isVisible());
        // Written again by the program for the new size, it keeps that size at the next.
        readoutSize = readout->size();
        // The button stays under the box, at its right edge; nothing leaves the plot, and the
        // read-out does not cover the box.
        EXPECT_FALSE(readout->geometry().intersects(box->geometry()));
        EXPECT_EQ(button->geometry().top(), box->geometry().bottom() + 1);
        EXPECT_EQ(button->geometry().right(), box->geometry().right());
        for (QWidget* overlay : {static_cast<QWidget*>(box), static_cast<QWidget*>(button),
                                 static_cast<QWidget*>(readout)}) {
            EXPECT_TRUE(inside.contains(overlay->geometry()));
        }
        // Each shows its text whole.
        const QFontMetrics metrics = box->fontMetrics();
        EXPECT_GE(box->height(), 9 * metrics.height());
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()));
        EXPECT_GE(readout->width(), readout->fontMetrics().horizontalAdvance(readout->text()));
        EXPECT_GE(readout->height(), readout->fontMetrics().height());
    }
}

// The program places the results box in the plot's scale. A new graph in another scale that does
// not place it again (a peak read again, before the box is taken away) leaves it where it
// stood: neither stretched over the new curve nor its button drawn down the window.
TEST_F(PlotLook, ANewScaleAloneLeavesTheOverlaysWhereTheyStood) {
    PlotWindow& plot = session.windows.PeakPlot;
    Graph(plot, {10, 500, 4000, 500, 10});
    ShowResultsBox(session);
    session.NotifyModelChanged();
    QApplication::processEvents();
    auto* box = Widget<QPlainTextEdit>("PeakPlot", "PeakData");
    auto* button = Widget<QPushButton>("PeakPlot", "PrintToLog");
    const QRect boxPlace = box->geometry();
    const QRect buttonPlace = button->geometry();

    Graph(plot, {10, 50, 200, 50, 10});
    frame.SyncAll();
    EXPECT_EQ(box->geometry(), boxPlace);
    EXPECT_EQ(button->geometry(), buttonPlace);
}

// The same data plotted again (another offset that leaves the scale as it was) is a new graph
// too; and a window made larger or smaller no longer has the pointer where its read-out says.
TEST_F(PlotLook, TheReadoutWaitsForThePointerAfterTheSameGraphAgainOrAResize) {
    PlotWindow& w = session.windows.RockPlot;
    auto* readout = Widget<QLineEdit>("RockPlot", "RockXY");
    Graph(w, {1, 5, 9, 5, 1});
    MovePointer("RockPlot", {300, 200});
    ASSERT_TRUE(readout->isVisible());
    Graph(w, {1, 5, 9, 5, 1});
    EXPECT_FALSE(readout->isVisible());

    MovePointer("RockPlot", {300, 200});
    ASSERT_TRUE(readout->isVisible());
    ResizeArea("RockPlot", QSize(700, 450));
    frame.SyncAll();
    EXPECT_FALSE(readout->isVisible());
    MovePointer("RockPlot", {320, 210});
    EXPECT_TRUE(readout->isVisible());
}

// In a small window the results box would stand over the peak's top: it moves to where it hides
// none of the curve, and its button stays under it.
TEST_F(PlotLook, InASmallWindowTheResultsBoxMovesOffTheCurve) {
    PlotWindow& plot = session.windows.PeakPlot;
    Graph(plot, {10, 100, 500, 4000, 300});
    ShowResultsBox(session);
    session.NotifyModelChanged();
    auto* box = Widget<QPlainTextEdit>("PeakPlot", "PeakData");
    auto* button = Widget<QPushButton>("PeakPlot", "PrintToLog");
    ResizeArea("PeakPlot", QSize(420, 300));
    frame.SyncAll();
    PlotWidget* widget = frame.Plot("PeakPlot");
    int covered = 0;
    for (const DrawItem& item : plot.surface.items) {
        if (item.kind != DrawItem::Kind::Line || item.color == colors::Black) continue;
        const QPointF from = widget->ToPixel(item.x1, item.y1);
        const QPointF to = widget->ToPixel(item.x2, item.y2);
        for (int i = 0; i <= 100; ++i) {
            covered += box->geometry().contains((from + (to - from) * (i / 100.0)).toPoint());
        }
    }
    EXPECT_EQ(covered, 0);
    EXPECT_TRUE(QRect(QPoint(0, 0), widget->size()).contains(box->geometry()));
    EXPECT_EQ(button->geometry().top(), box->geometry().bottom() + 1);
}

// The program puts the overlap plot's option frame by the curves alone; where that covers the
// legends (a plot lower than the program reckoned with) it moves off them, and the Fit button the
// program put under it stays under it.
TEST_F(PlotLook, TheOptionFrameLeavesTheLegendsFreeAndTakesItsButtonAlong) {
    PlotWindow& plot = session.windows.OvlPlot;
    plot.visible = true;
    session.windows.MDIForm1.width = 18000;
    session.windows.MDIForm1.height = 7000;
    const std::string gap(8, ' ');
    PlotGraph(session, plot, Curve({0, 0.5, 1, 1.5, 2, 2.5}), Curve({100, 80, 45, 20, 8, 2}),
              Curve({98, 83, 40, 22, 7, 1}), Curve({102, 77, 50, 18, 9, 3}), "Omega (\u00b0)",
              "Mean intensity profile." + gap + "FWHM = 10.069\u00b0",
              "Negative omega intensity profile." + gap + "Centre = -0.021\u00b0",
              "Positive omega intensity profile." + gap + "Plotted with centre = -0.021\u00b0", 0);
    const PlotSurface& s = plot.surface;
    Control& options = plot.Get("OvlFrame");
    options.left = s.scaleLeft + 0.4 * s.scaleWidth;
    options.top = s.scaleTop + 0.02 * s.scaleHeight;
    options.visible = true;
    PlaceFitButton(session, {options.top, options.left});
    session.NotifyModelChanged();
    QApplication::processEvents();
    frame.SyncAll();

    const QRect box = Widget<QWidget>("OvlPlot", "OvlFrame")->geometry();
    const QRect button = Widget<QPushButton>("OvlPlot", "FitMarchDollase")->geometry();
    PlotWidget* widget = frame.Plot("OvlPlot");
    ASSERT_GE(widget->LaidTexts().size(), 3u);
    for (const LaidText& text : widget->LaidTexts()) {
        const QRectF at(text.box.x, text.box.y, text.box.width, text.box.height);
        EXPECT_FALSE(at.intersects(QRectF(box))) << text.lines.front();
    }
    EXPECT_TRUE(QRect(QPoint(0, 0), widget->size()).contains(box));
    EXPECT_GE(button.top(), box.bottom());
    EXPECT_LE(button.top(), box.bottom() + button.height());
    EXPECT_TRUE(button.left() < box.right() && box.left() < button.right());
}

TEST_F(PlotLook, ReadoutsAndTheOutputAreDisplaysThatNeverTakeTheFocusThemselves) {
    PlotWindow& w = session.windows.RockPlot;
    Graph(w, {1, 5, 9, 5, 1});
    MovePointer("RockPlot", {300, 200});
    auto* readout = Widget<QLineEdit>("RockPlot", "RockXY");
    auto* output = Widget<QPlainTextEdit>("Output", "Text");
    EXPECT_TRUE(readout->isReadOnly());
    EXPECT_TRUE(output->isReadOnly());
    for (QWidget* display : {static_cast<QWidget*>(readout), static_cast<QWidget*>(output)}) {
        EXPECT_EQ(display->focusPolicy(), Qt::ClickFocus);
    }
    // Selectable by the mouse, without a caret to move with the keys.
    EXPECT_EQ(output->textInteractionFlags(), Qt::TextSelectableByMouse);

    // The window is maximised and made normal again: the focus does not land in the read-out,
    // and its text is not selected.
    QMdiSubWindow* sub = frame.Child("RockPlot")->subWindow();
    sub->showMaximized();
    QApplication::processEvents();
    sub->showNormal();
    frame.area()->setActiveSubWindow(sub);
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), readout);
    EXPECT_FALSE(readout->hasSelectedText());

    // What the user selects can be copied.
    session.AppendOutput("   Peak center =  41.990\u00b0");
    session.NotifyModelChanged();
    output->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(output->textCursor().hasSelection());
}

// The face of a button is the model's colour exactly, not a style's gradient of it.
TEST_F(Binding, ButtonsAndOptionsShowTheModelsColoursFlat) {
    struct Case {
        const char* button;
        Rgb color;
    };
    for (const Case& c : {Case{"ReadPeakFile", colors::Cyan}, Case{"Quit", colors::DarkCyan},
                          Case{"PeakBrowse", colors::PaleYellow}}) {
        face().Get(c.button).backColor = c.color;
        session.NotifyModelChanged();
        auto* button = Widget<QPushButton>("DataFace", c.button);
        const QImage image = button->grab().toImage();
        for (const QPoint at : {QPoint(4, 4), QPoint(image.width() - 5, image.height() - 5),
                                QPoint(4, image.height() / 2)}) {
            EXPECT_EQ(image.pixelColor(at), QColor(c.color.r, c.color.g, c.color.b))
                << c.button << " at " << at.x() << "," << at.y();
        }
    }
    // Option buttons start on their red background.
    auto* option = Widget<QRadioButton>("DataFace", "BulkOption");
    const QImage image = option->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 2, 1), QColor(255, 0, 0));
}

QAction* FindAction(QWidget* menuOwner, const QString& text) {
    for (QAction* a : menuOwner->findChildren<QAction*>()) {
        if (a->text() == text) return a;
    }
    return nullptr;
}

TEST_F(Binding, MenuCommandsAreTheButtonsGestures) {
    int browsed = 0;
    face().PeakBrowse.onClick = [&] { ++browsed; };
    int quits = 0;
    face().Quit.onClick = [&] { ++quits; };
    QAction* browse = FindAction(&frame, QStringLiteral("Open &Peak File..."));
    QAction* quit = FindAction(&frame, QStringLiteral("&Quit"));
    ASSERT_NE(browse, nullptr);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(browse->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    browse->trigger();
    quit->trigger();
    EXPECT_EQ(browsed, 1);
    EXPECT_EQ(quits, 1);
    // The click took the focus to the button first, as a click of the mouse does.
    EXPECT_EQ(face().focus, "Quit");

    // A hidden button offers no command.
    face().PeakBrowse.visible = false;
    session.NotifyModelChanged();
    EXPECT_FALSE(browse->isEnabled());
    browse->trigger();
    EXPECT_EQ(browsed, 1);
}

TEST_F(Binding, WindowMenuBringsAnOpenWindowForward) {
    session.windows.Output.visible = true;
    session.windows.Output.width = 6000;
    session.windows.Output.height = 4000;
    session.windows.BringToFront(face());
    frame.SyncAll();
    QMenu* windows = nullptr;
    for (QAction* a : frame.menuBar()->actions()) {
        if (a->text() == QStringLiteral("&Window")) windows = a->menu();
    }
    ASSERT_NE(windows, nullptr);
    emit windows->aboutToShow();
    QAction* output = nullptr;
    for (QAction* a : windows->actions()) {
        if (a->text().endsWith(QStringLiteral("Text output"))) output = a;
        // Hidden plot windows are not listed.
        EXPECT_FALSE(a->text().endsWith(QStringLiteral("Peak Plot")));
    }
    ASSERT_NE(output, nullptr);
    output->trigger();
    QApplication::processEvents();
    int top = 0;
    for (Window* w : session.windows.All()) top = std::max(top, w->zOrder);
    EXPECT_EQ(session.windows.Output.zOrder, top);
}

TEST(FileDialogs, OpenInDetailAtALargeSizeAndKeepTheUsersSize) {
    QFileDialog first;
    SetUpFileDialog(first);
    EXPECT_EQ(first.viewMode(), QFileDialog::Detail);
    const QSize screen = first.screen()->availableSize();
    EXPECT_EQ(first.size(), QSize(940, 560).boundedTo(screen));
    first.resize(first.size() - QSize(40, 30));
    KeepFileDialogLook(first);

    QFileDialog next;
    SetUpFileDialog(next);
    EXPECT_EQ(next.size(), first.size());
}

// The program's own icon is built in, at the sizes of title bars, task bars and desktops.
TEST(ProgramIcon, IsBuiltInAtEverySize) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    }
}

TEST(ProgramInfo, AboutNamesVersionBuildDateAndLicence) {
    const QString about = AboutText();
    EXPECT_TRUE(about.contains(QRegularExpression(QStringLiteral("^Orivane \\d+\\.\\d+"))));
    // The build's date is the release's (or SOURCE_DATE_EPOCH's), not the build machine's day.
    EXPECT_TRUE(about.contains(QStringLiteral(ORIVANE_BUILD_DATE)));
    EXPECT_TRUE(about.contains(QStringLiteral("MIT License")));
}

// The guide lies beside the program in the build tree as after installation, where Help finds it.
TEST(ProgramInfo, TheUserGuideIsFoundBesideTheProgram) {
    const QString guide = GuidePath();
    ASSERT_FALSE(guide.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(guide).absolutePath() + "/modes.md"));
}

}  // namespace
}  // namespace orivane
