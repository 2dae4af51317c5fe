#include "ui/TextBoxViews.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "ui/InputCodes.h"
#include "ui/Twips.h"

namespace orivane {

QString ToWidgetText(const std::string& modelText) {
    QString text = QString::fromStdString(modelText);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

std::string ToModelText(const QString& widgetText) {
    QString text = widgetText;
    text.replace(QChar(0x2029), QChar('\n'));  // paragraph separators of a selection
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text.toStdString();
}

namespace {
// The zero-width no-break space, which joins as the word joiner (U+2060) does but, unlike it,
// the common monospace fonts hold: a character the font lacks is drawn from a fallback font,
// whose taller lines would space the report out.
constexpr QChar WordJoiner(0xFEFF);

bool Blank(QChar c) {
    return c.isNull() || c.isSpace();
}
}  // namespace

QString JoinWords(const QString& text, QChar after) {
    QString joined;
    joined.reserve(text.size() * 2);
    QChar previous = after;
    for (const QChar c : text) {
        // A joiner never parts a surrogate pair or a mark from its letter.
        if (!Blank(previous) && !Blank(c) && !previous.isHighSurrogate() && !c.isLowSurrogate() &&
            !c.isMark()) {
            joined += WordJoiner;
        }
        joined += c;
        previous = c;
    }
    return joined;
}

QString WithoutJoiners(QString text) {
    text.remove(WordJoiner);
    return text;
}

bool TextBoxEvents::KeyPressed(const QKeyEvent& event) {
    const int code = KeyCodeOf(event.key());
    if (code == 0 || !context_.AcceptsGestures()) return true;
    UserGesture g{GestureKind::KeyDown, &window_, &control_};
    g.number = code;
    g.shift = ShiftStateOf(event.modifiers());
    context_.Gesture(g);
    return !context_.session().Ended();
}

void TextBoxEvents::MouseReleased(const QMouseEvent& event) {
    if (swallowRelease_) {
        swallowRelease_ = false;
        return;
    }
    const int button = ButtonOf(event.button());
    if (button == 0 || !context_.AcceptsGestures()) return;
    UserGesture g{GestureKind::MouseUp, &window_, &control_};
    g.button = button;
    g.shift = ShiftStateOf(event.modifiers());
    g.x = TwipsOf(event.position().x());
    g.y = TwipsOf(event.position().y());
    context_.Gesture(g);
}

void TextBoxEvents::DoubleClicked() {
    swallowRelease_ = true;
    if (!context_.AcceptsGestures()) return;
    context_.Gesture(UserGesture{GestureKind::DblClickEvent, &window_, &control_});
}

LineEditView::LineEditView(ViewContext& context, Window& window, Control& control,
                           const ControlOptions& options, QWidget* parent)
    : QLineEdit(parent),
      ControlView(context, window, control, this),
      events_(context, window, control) {
    setFrame(!options.frameless);
    setReadOnly(options.readOnly);
    // A display is read and copied with the mouse; the keyboard's focus never lands on it by
    // itself (Tab, a window coming forward), where it would select the whole text.
    if (options.readOnly) setFocusPolicy(Qt::ClickFocus);
    if (options.frameless) setTextMargins(1, 0, 1, 0);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!this->context().AcceptsGestures()) return;
        UserGesture g{GestureKind::Type, &this->owner(), &this->control()};
        g.text = text.toStdString();
        this->context().Gesture(g);
    });
}

void LineEditView::Sync() {
    look_.Apply(*this, control());
    const QString text = QString::fromStdString(control().Text());
    if (this->text() != text) {
        // Keep the caret where the user left it when the program changes the text under it.
        const int caret = cursorPosition();
        setText(text);
        // A box the user is not in shows the start of its text.
        setCursorPosition(hasFocus() ? std::min(caret, static_cast<int>(text.size())) : 0);
    }
}

void LineEditView::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Only the user's Tab selects the whole text; a focus the program's windows move while they
    // are brought up to the model (a control hidden, a window activated) comes as a Tab too.
    const bool tabbed =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (tabbed && context().Syncing()) deselect();
    FocusGained();
}

void LineEditView::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    FocusLost();
}

void LineEditView::keyPressEvent(QKeyEvent* event) {
    if (events_.KeyPressed(*event)) QLineEdit::keyPressEvent(event);
}

void LineEditView::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    events_.MouseReleased(*event);
}

void LineEditView::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    events_.DoubleClicked();
}

TextAreaView::TextAreaView(ViewContext& context, Window& window, Control& control,
                           const ControlOptions& options, QWidget* parent)
    : QPlainTextEdit(parent),
      ControlView(context, window, control, this),
      options_(options),
      events_(context, window, control) {
    setReadOnly(options.readOnly);
    // A box on a plot is sized to its lines; the others break long lines at their width, a
    // report only at its blanks.
    setLineWrapMode(options.frameless ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    joinsWords_ = options.readOnly && !options.frameless;
    setTabChangesFocus(true);
    if (options.readOnly) {
        // Selectable and copyable (Ctrl+C, Ctrl+A), without a caret, and never the focus target
        // by itself.
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setFocusPolicy(Qt::ClickFocus);
    }
    if (options.fixedPitch) setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    if (options.frameless) {
        setFrameShape(QFrame::NoFrame);
        document()->setDocumentMargin(1);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Typed(); });
}

void TextAreaView::Typed() {
    if (isReadOnly() || !context().AcceptsGestures()) return;
    const std::string typed = ToModelText(toPlainText());
    if (typed == shown_) return;
    shown_ = typed;
    UserGesture g{GestureKind::Type, &owner(), &control()};
    g.text = typed;
    context().Gesture(g);
}

void TextAreaView::Sync() {
    look_.Apply(*this, control());
    const std::string& text = control().Text();
    if (text == shown_) return;
    // Reports only grow: add the new end rather than setting the whole text again.
    const bool appended = !shown_.empty() && text.size() > shown_.size() &&
                          text.compare(0, shown_.size(), shown_) == 0 &&
                          (shown_.back() != '\r' || text[shown_.size()] != '\n');
    if (appended) {
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        QString added = ToWidgetText(text.substr(shown_.size()));
        if (joinsWords_) {
            // Only whether the text ends in a blank matters, which its last byte tells.
            const char last = shown_.back();
            const bool blank = last == ' ' || last == '\t' || last == '\r' || last == '\n';
            added = JoinWords(added, blank ? QChar() : QChar('x'));
        }
        end.insertText(added);
    } else {
        setPlainText(Shown(text));
    }
    shown_ = text;
    if (options_.followEnd) {
        moveCursor(QTextCursor::End);
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
}

QString TextAreaView::Shown(const std::string& modelText) const {
    const QString text = ToWidgetText(modelText);
    return joinsWords_ ? JoinWords(text) : text;
}

QMimeData* TextAreaView::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(WithoutJoiners(textCursor().selection().toPlainText()));
    return data;
}

void TextAreaView::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    FocusGained();
}

void TextAreaView::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    FocusLost();
}

void TextAreaView::keyPressEvent(QKeyEvent* event) {
    if (events_.KeyPressed(*event)) QPlainTextEdit::keyPressEvent(event);
}

void TextAreaView::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    events_.MouseReleased(*event);
}

void TextAreaView::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    events_.DoubleClicked();
}

}  // namespace orivane
