#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "commands/plot/PlotWindowGraph.h"
#include "commands/startup/Quit.h"
#include "script/ScriptedServices.h"
#include "session/DataFaceLayout.h"
#include "ui/ChildWindow.h"
#include "ui/ControlView.h"
#include "ui/FrameFixture.h"
#include "ui/MainFrame.h"
#include "ui/PlotWidget.h"
#include "ui/TextBoxViews.h"

namespace orivane {
namespace {

TEST_F(Binding, TypingReachesTheModelAndRunsItsChangeHandling) {
    int changes = 0;
    face().DiffRadBox.foreColor = colors::LightRed;
    face().DiffRadBox.onChange = [&] {
        ++changes;
        face().DiffRadBox.foreColor = colors::Black;
        face().ReadRockFile.visible = false;
    };
    auto* box = Widget<QLineEdit>("DataFace", "DiffRadBox");
    ASSERT_NE(box, nullptr);
    box->selectAll();
    QTest::keyClicks(box, "200");

    EXPECT_EQ(face().DiffRadBox.Text(), "200");
    EXPECT_EQ(changes, 3);  // one change a key
    EXPECT_EQ(face().focus, "DiffRadBox");
    // What the handler changed shows at once, and the box keeps the user's text.
    EXPECT_TRUE(Widget<QPushButton>("DataFace", "ReadRockFile")->isHidden());
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(box->text(), "200");
}

TEST_F(Binding, KeysClicksAndScrollingReachTheirHandlers) {
    std::vector<std::pair<int, int>> keys;
    face().PeakNameBox.onKeyDown = [&](int code, int shift) { keys.emplace_back(code, shift); };
    int scrolled = 0;
    face().PeakArrows.onChange = [&] { ++scrolled; };
    int modeClicks = 0;
    face().ThinFilmOption.onClick = [&] { ++modeClicks; };
    std::vector<int> pressed;
    face().ReadPeakFile.onMouseDown = [&](int button, int, double, double) {
        pressed.push_back(button);
    };
    int reads = 0;
    face().ReadPeakFile.onClick = [&] { ++reads; };

    auto* name = Widget<QLineEdit>("DataFace", "PeakNameBox");
    QTest::keyClick(name, Qt::Key_Up);
    QTest::keyClick(name, Qt::Key_Down, Qt::ControlModifier);
    // Ctrl goes down first, as a key of its own.
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{38, 0}, {17, 2}, {40, 2}}));

    // The lower arrow steps the value up, as the model's scroll bars count.
    Widget<QScrollBar>("DataFace", "PeakArrows")
        ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(face().PeakArrows.Value(), 30001);
    EXPECT_EQ(scrolled, 1);

    QTest::mouseClick(Widget<QRadioButton>("DataFace", "ThinFilmOption"), Qt::LeftButton);
    EXPECT_TRUE(face().ThinFilmOption.Selected());
    EXPECT_FALSE(face().BulkOption.Selected());
    EXPECT_TRUE(Widget<QRadioButton>("DataFace", "ThinFilmOption")->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>("DataFace", "BulkOption")->isChecked());
    EXPECT_EQ(modeClicks, 1);

    auto* read = Widget<QPushButton>("DataFace", "ReadPeakFile");
    QTest::mouseClick(read, Qt::RightButton);
    QTest::mouseClick(read, Qt::LeftButton);
    EXPECT_EQ(pressed, (std::vector<int>{RightButton, LeftButton}));
    EXPECT_EQ(reads, 1);

    // The focused button takes Enter (either key) as Space.
    read->setFocus();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(read, key);
    }
    EXPECT_EQ(reads, 4);
}

// The frame's close button runs Quit's handler: with results not stored it asks, a No keeps
// the program and its window, a Yes ends it.
TEST_F(Binding, TheCloseButtonAsksAsQuitDoes) {
    face().Quit.onClick = [this] { QuitCommand(session); };
    session.state.UnstoredResults = "scan.xyp (the omega scan)";
    services.QueueButton(MsgResult::No);
    EXPECT_FALSE(frame.close());
    EXPECT_FALSE(session.Ended());
    EXPECT_TRUE(frame.isVisible());
    ASSERT_EQ(services.Dialogs().size(), 1u);
    EXPECT_NE(services.Dialogs()[0].line.find(
                  "The results of scan.xyp (the omega scan) are not stored. Quit anyway?"),
              std::string::npos);

    services.QueueButton(MsgResult::Yes);
    frame.close();
    EXPECT_TRUE(session.Ended());
    EXPECT_EQ(services.Dialogs().size(), 2u);
}

TEST_F(Binding, MovingTheFocusRunsLostFocusOnceAndGotFocusOnce) {
    std::vector<std::string> events;
    for (Control* c : {&face().InputDirBox, &face().PeakNameBox}) {
        c->onGotFocus = [&events, c] { events.push_back("got " + c->Name()); };
        c->onLostFocus = [&events, c] { events.push_back("lost " + c->Name()); };
    }
    face().focus.clear();
    Widget<QLineEdit>("DataFace", "InputDirBox")->setFocus(Qt::MouseFocusReason);
    Widget<QLineEdit>("DataFace", "PeakNameBox")->setFocus(Qt::TabFocusReason);
    // Into another window: the box loses the focus and the other window's control takes it.
    Widget<QPlainTextEdit>("Output", "Text")->setFocus(Qt::MouseFocusReason);

    EXPECT_EQ(events, (std::vector<std::string>{"got InputDirBox", "lost InputDirBox",
                                                "got PeakNameBox", "lost PeakNameBox"}));
    EXPECT_EQ(face().focus, "");
    EXPECT_EQ(session.windows.Output.focus, "Text");
}

TEST_F(Binding, ModelChangesShowWithoutFeedingBack) {
    int nameChanges = 0;
    face().PeakNameBox.onChange = [&] { ++nameChanges; };
    int arrowChanges = 0;
    face().PeakArrows.onChange = [&] { ++arrowChanges; };
    int bulkClicks = 0;
    face().BulkOption.onClick = [&] { ++bulkClicks; };

    face().PeakNameBox.SetText("peak12.xyp");
    face().PeakArrows.SetValue(12);
    face().ReadPeakFile.caption = "Read It";
    face().ReadPeakFile.backColor = colors::DarkCyan;
    face().ThicknessBox.visible = false;
    face().BgdMessageBox.SetText("line one\r\nline two");
    face().ThinFilmOption.Select();
    face().PointsOption.Click();
    session.AppendOutput("   first");
    session.NotifyModelChanged();
    session.AppendOutput("   second");
    session.NotifyModelChanged();

    EXPECT_EQ(Widget<QLineEdit>("DataFace", "PeakNameBox")->text(), "peak12.xyp");
    EXPECT_EQ(Widget<QScrollBar>("DataFace", "PeakArrows")->value(), 12);
    auto* read = Widget<QPushButton>("DataFace", "ReadPeakFile");
    EXPECT_EQ(read->text(), "Read It");
    EXPECT_EQ(read->palette().color(QPalette::Button), QColor(0, 192, 192));
    EXPECT_TRUE(Widget<QLineEdit>("DataFace", "ThicknessBox")->isHidden());
    EXPECT_EQ(WithoutJoiners(Widget<QPlainTextEdit>("DataFace", "BgdMessageBox")->toPlainText()),
              "line one\nline two");
    EXPECT_TRUE(Widget<QRadioButton>("DataFace", "ThinFilmOption")->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>("DataFace", "BulkOption")->isChecked());
    EXPECT_TRUE(Widget<QCheckBox>("DataFace", "PointsOption")->isChecked());
    EXPECT_EQ(WithoutJoiners(Widget<QPlainTextEdit>("Output", "Text")->toPlainText()),
              "   first\n   second\n");
    // Each change ran its handler once, from the model; the widgets' signals stayed out.
    EXPECT_EQ(nameChanges, 1);
    EXPECT_EQ(arrowChanges, 1);
    EXPECT_EQ(bulkClicks, 0);

    // The program moves a box on the form: the widget follows, at 15 twips a pixel.
    face().BgdMessageBox.top = 6100;
    face().BgdMessageBox.left = 3500;
    face().BgdMessageBox.width = 2500;
    face().BgdMessageBox.height = 1000;
    session.NotifyModelChanged();
    EXPECT_EQ(Widget<QPlainTextEdit>("DataFace", "BgdMessageBox")->geometry(),
              QRect(233, 407, 167, 67));
}

class PlotBinding : public Binding {
  protected:
    void SetUp() override {
        Binding::SetUp();
        PlotWindow& plot = session.windows.RockPlot;
        plot.visible = true;
        plot.left = 6000;
        plot.top = 50;
        // A drawing area of 600 x 400 pixels: the window less its border and title bar.
        plot.width = 9000 + 120;
        plot.height = 6000 + 420;
        plot.surface.scaleLeft = 10;
        plot.surface.scaleTop = -110;
        plot.surface.scaleWidth = 20;
        plot.surface.scaleHeight = 120;
        session.windows.BringToFront(plot);
        frame.SyncAll();
    }
    PlotWidget* plot() { return frame.Plot("RockPlot"); }
};

TEST_F(PlotBinding, DrawingAreaHasTheSizeTheEngineMeasuresAgainst) {
    EXPECT_EQ(plot()->size(), QSize(600, 400));
    EXPECT_FALSE(frame.Child("RockPlot")->subWindow()->isHidden());
    EXPECT_EQ(frame.area()->activeSubWindow(), frame.Child("RockPlot")->subWindow());
}

TEST_F(PlotBinding, PointerGesturesArriveInTheUserScale) {
    struct Seen {
        std::string what;
        int button;
        int shift;
        double x;
        double y;
    };
    std::vector<Seen> seen;
    PlotWindow& w = session.windows.RockPlot;
    w.onMouseDown = [&](int b, int s, double x, double y) { seen.push_back({"down", b, s, x, y}); };
    w.onMouseUp = [&](int b, int s, double x, double y) { seen.push_back({"up", b, s, x, y}); };
    w.onMouseMove = [&](int b, int s, double x, double y) { seen.push_back({"move", b, s, x, y}); };
    w.onDblClick = [&] { seen.push_back({"dblclick", 0, 0, 0, 0}); };

    QTest::mousePress(plot(), Qt::RightButton, Qt::ShiftModifier, QPoint(150, 100));
    QTest::mouseRelease(plot(), Qt::RightButton, Qt::ShiftModifier, QPoint(150, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 0), plot()->mapToGlobal(QPointF(300, 0)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot(), &move);
    // A double click as the window system delivers it: press, release, then the second press
    // as the double click, whose release belongs to it.
    QTest::mousePress(plot(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 400));
    QTest::mouseRelease(plot(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 400));
    QTest::mouseDClick(plot(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 400));
    QTest::mouseRelease(plot(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 400));

    std::vector<Seen> moves;
    std::vector<Seen> others;
    for (const Seen& s : seen) (s.what == "move" ? moves : others).push_back(s);
    ASSERT_GE(others.size(), 2u);
    // x = scale left + px / width * scale width; y = scale top + py / height * scale height.
    EXPECT_EQ(others[0].what, "down");
    EXPECT_EQ(others[0].button, RightButton);
    EXPECT_EQ(others[0].shift, ShiftKey);
    EXPECT_DOUBLE_EQ(others[0].x, 15.0);
    EXPECT_DOUBLE_EQ(others[0].y, -80.0);
    EXPECT_EQ(others[1].what, "up");
    EXPECT_DOUBLE_EQ(others[1].x, 15.0);
    ASSERT_FALSE(moves.empty());
    EXPECT_DOUBLE_EQ(moves.back().x, 20.0);
    EXPECT_DOUBLE_EQ(moves.back().y, -110.0);
    // The double click at the bottom-right corner: down and up there, then the double click
    // alone (its second press is not another mouse down).
    ASSERT_EQ(others.size(), 5u);
    EXPECT_EQ(others[2].what, "down");
    EXPECT_DOUBLE_EQ(others[2].x, 30.0);
    EXPECT_DOUBLE_EQ(others[2].y, 10.0);
    EXPECT_EQ(others[3].what, "up");
    EXPECT_EQ(others[4].what, "dblclick");
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// A new graph that happens to have the old one's scale, number of primitives and last primitive
// (the same extents and y maximum, another shape and legend) must still be shown.
TEST_F(PlotBinding, ANewGraphIsPaintedEvenWhenItsOutlineIsTheOld) {
    PlotWindow& w = session.windows.RockPlot;
    const auto curve = [](std::initializer_list<double> values) {
        CurveArray a(1, static_cast<int>(values.size()));
        int i = 1;
        for (double v : values) a(i++) = v;
        return a;
    };
    const CurveArray x = curve({1, 2, 3, 4, 5});
    PlotGraph(session, w, x, curve({0, 8, 2, 6, 1}), session.state.NoCurve, session.state.NoCurve,
              "x", "first", "", "", 10);
    session.NotifyModelChanged();
    QApplication::processEvents();
    PaintCounter counter;
    plot()->installEventFilter(&counter);

    PlotGraph(session, w, x, curve({0, 2, 8, 1, 6}), session.state.NoCurve, session.state.NoCurve,
              "x", "second", "", "", 10);
    session.NotifyModelChanged();
    QApplication::processEvents();
    plot()->removeEventFilter(&counter);
    EXPECT_GE(counter.paints, 1);
}

TEST_F(PlotBinding, ReadoutBoxesArePlacedInTheUserScale) {
    Control& box = session.windows.RockPlot.RockXY;
    box.visible = true;
    box.SetText("12.00\u00b0  1,234.00 cps");
    box.left = 20;   // half way across
    box.top = -80;   // a quarter down
    box.width = 6;   // three tenths of the width
    box.height = 6;  // a twentieth of the height
    session.NotifyModelChanged();

    auto* shown = Widget<QLineEdit>("RockPlot", "RockXY");
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isHidden());
    EXPECT_EQ(shown->geometry(), QRect(300, 100, 180, 20));
    EXPECT_EQ(shown->text(), QString::fromUtf8("12.00\u00b0  1,234.00 cps"));
}

}  // namespace
}  // namespace orivane
