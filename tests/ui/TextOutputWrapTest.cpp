#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/FrameFixture.h"
#include "ui/TextBoxViews.h"

namespace orivane {
namespace {

// The report wraps at the Text output's width, at blanks only: a line never breaks inside a
// number (".|0057", "-.|019") or an arrow ("-|>"), at any width; a copy gives the report as
// written.
TEST_F(Binding, TheTextOutputWrapsAtBlanksOnly) {
    const char* lines[] = {
        "   - flat specimen correction at end of illuminated area = .0057 degrees",
        "   FWHM = 10.0691\u00b0                  -5.056\u00b0 -> 5.013\u00b0",
        "   - defocus = -.019  when omega is -15.0 deg and gamma = -.25",
    };
    session.AppendOutput(lines[0]);
    session.NotifyModelChanged();
    // Appended lines are joined as the first ones are.
    session.AppendOutput(lines[1]);
    session.AppendOutput(lines[2]);
    session.NotifyModelChanged();
    auto* text = Widget<QPlainTextEdit>("Output", "Text");
    ASSERT_NE(text, nullptr);
    const QFontMetricsF metrics(text->font());
    for (int chars = 12; chars <= 70; chars += 2) {
        SCOPED_TRACE(chars);
        text->resize(static_cast<int>(metrics.horizontalAdvance(QString(chars, 'x')) + 40), 400);
        QApplication::processEvents();
        int wrapped = 0;
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            text->document()->documentLayout()->blockBoundingRect(block);
            const QTextLayout* layout = block.layout();
            const QString shown = block.text();
            for (int i = 1; i < layout->lineCount(); ++i, ++wrapped) {
                const int start = layout->lineAt(i).textStart();
                EXPECT_TRUE(shown[start - 1].isSpace() || shown[start].isSpace())
                    << WithoutJoiners(shown.left(start)).toStdString() << " | "
                    << WithoutJoiners(shown.mid(start)).toStdString();
            }
        }
        if (chars < 60) {
            EXPECT_GT(wrapped, 0);
        }
    }
    text->selectAll();
    text->copy();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              std::string(lines[0]) + "\n" + lines[1] + "\n" + lines[2] + "\n");
}

}  // namespace
}  // namespace orivane
