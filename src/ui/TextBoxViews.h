#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

#include "ui/ControlLook.h"
#include "ui/ControlView.h"

namespace orivane {

// What both kinds of text box pass on besides the text: key downs with the program's key codes,
// the mouse-up with button and shift state, and the double click.
class TextBoxEvents {
  public:
    TextBoxEvents(ViewContext& context, Window& window, Control& control)
        : context_(context), window_(window), control_(control) {}

    // Returns false when the key must not reach the widget any more (the program ended).
    bool KeyPressed(const QKeyEvent& event);
    void MouseReleased(const QMouseEvent& event);
    void DoubleClicked();

  private:
    ViewContext& context_;
    Window& window_;
    Control& control_;
    // The release that ends a double click belongs to it.
    bool swallowRelease_ = false;
};

// A one-line text box.
class LineEditView : public QLineEdit, public ControlView {
  public:
    LineEditView(ViewContext& context, Window& window, Control& control,
                 const ControlOptions& options, QWidget* parent);
    void Sync() override;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    ControlLook look_{EditRoles};
    TextBoxEvents events_;
};

// A text box of several lines; the model's lines end in CR LF, the widget's in LF.
class TextAreaView : public QPlainTextEdit, public ControlView {
  public:
    TextAreaView(ViewContext& context, Window& window, Control& control,
                 const ControlOptions& options, QWidget* parent);
    void Sync() override;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

  private:
    void Typed();
    QString Shown(const std::string& modelText) const;
    bool joinsWords_ = false;  // a report wrapped at its blanks only

    ControlOptions options_;
    ControlLook look_{EditRoles};
    TextBoxEvents events_;
    std::string shown_;  // the model text the widget shows
};

// Line ends between the model (CR LF) and the widgets (LF).
QString ToWidgetText(const std::string& modelText);
std::string ToModelText(const QString& widgetText);

// A report read in a box that wraps its lines may break them at blanks only. Qt's line breaking
// also breaks inside numbers and arrows (".|0057", "-|>"), which reads as another number: an
// invisible word joiner between each two characters that are not blanks takes those breaks away.
// `after` is the character the text follows (a blank or none: 0).
QString JoinWords(const QString& text, QChar after = QChar());
// The text as the user meant it, the joiners taken out again (a copy, a test's look).
QString WithoutJoiners(QString text);

}  // namespace orivane
