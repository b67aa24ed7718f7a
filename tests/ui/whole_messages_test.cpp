// Messages wider than the status line: the line shows them cut as ever, the status bar below the form
// shows them whole over the lines they need, and the line's tooltip shows them whole; a later message
// that fits takes them away. At the scale this test program runs with: 1, and 2 in the high-density tests.
#include "tests/ui/main_window_fixture.h"

#include "core/deduction.h"
#include "core/next_step.h"
#include "core/path_board.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QToolTip>

using namespace lum;
using lum::test::MainWindowTest;

namespace {

class WholeMessagesTest : public MainWindowTest {
protected:
    // The message whole in the bar below the form: inside the window, every line of it in the label.
    void expectReadableBelowTheForm(const QString& message)
    {
        EXPECT_EQ(barText(), message);
        EXPECT_TRUE(bar().isVisible());
        // The window grows to the bar's new height once its layout has run.
        const auto inWindow = [this] { return QRect(bar().mapTo(&window, QPoint(0, 0)), bar().size()); };
        QTRY_VERIFY(window.rect().contains(inWindow()));
        EXPECT_GE(inWindow().top(), form.geometry().bottom());
        const QRect room = bar().contentsRect();
        const QRect needed = QFontMetrics(bar().font()).boundingRect(room, Qt::TextWordWrap, message);
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
        // The form keeps its size and place.
        EXPECT_EQ(form.size(), QSize(631, 615));
    }

    void expectTooltip(const QString& message)
    {
        const QPoint inLine(5, 5);
        QHelpEvent help(QEvent::ToolTip, inLine, form.msglabel->mapToGlobal(inLine));
        QCoreApplication::sendEvent(form.msglabel, &help);
        EXPECT_EQ(QToolTip::text(), message);
        QToolTip::hideText();
    }
};

// The region rule on the far corner of the largest board gives the longest reason.
QString longestHintReason()
{
    PathBoard board;
    lum::test::numberedBoard(10, 10, {{1, 1}, {100, 2}});
    board.load(boardState());
    lum::test::emptyBoard(6, 6);
    const Deduction region{Rule::region, 100, dirLeft, false, {100, 99, 100, 0}};
    return QString::fromStdString(reasonText(board, region));
}

TEST_F(WholeMessagesTest, TheLongestHintReasonIsReadableWhole)
{
    const QString reason = longestHintReason();
    ASSERT_EQ(reason, "The path cannot go from row 10, column 10 to row 10, column 9: it must lead into the cells "
                      "around row 10, column 10, or they could not all be reached.");
    const int height = window.height();
    // As Hint shows its reason.
    form.msglabel->setText(reason);
    EXPECT_EQ(form.msglabel->text(), reason);
    EXPECT_TRUE(form.msglabel->isCut());
    expectReadableBelowTheForm(reason);
    expectTooltip(reason);

    // A message that fits takes the whole text away, and the window is as before.
    form.msglabel->setText("Next step drawn.");
    EXPECT_FALSE(form.msglabel->isCut());
    EXPECT_EQ(barText(), "");
    QTRY_COMPARE(window.height(), height);
    expectTooltip(form.msglabel->toolTip());
}

TEST_F(WholeMessagesTest, TheLongestPuzzleIdErrorIsReadableWhole)
{
    const QString error = "Bad puzzle ID: it must begin with the size, such as 6x6, with 3 to 10 columns and rows.";
    QGuiApplication::clipboard()->setText("hello");
    type(QKeySequence::keyBindings(QKeySequence::Paste).value(0));
    EXPECT_TRUE(form.msglabel->isCut());
    EXPECT_EQ(form.msglabel->wholeMessage(), error);
    expectReadableBelowTheForm(error);
    expectTooltip(error);

    // A shorter error fits: the whole text goes.
    QGuiApplication::clipboard()->setText("3x3-1g2!");
    type(QKeySequence::keyBindings(QKeySequence::Paste).value(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.msglabel->text(), "Bad puzzle ID: unexpected '!' at position 8.");
    EXPECT_EQ(barText(), "");
}

// A note stands until a message is cut; the cut message stands until the next note.
TEST_F(WholeMessagesTest, TheLatestOfANoteAndACutMessageStands)
{
    const QString reason = longestHintReason();
    emit form.note("Two solutions part after row 1, column 1.");
    form.msglabel->setText("More than one solution");
    EXPECT_EQ(barText(), "Two solutions part after row 1, column 1.");
    form.msglabel->setText(reason);
    EXPECT_EQ(barText(), reason);
    emit form.note("Dead end: good up to step 2.");
    EXPECT_EQ(barText(), "Dead end: good up to step 2.");
    form.msglabel->setText("");
    EXPECT_EQ(barText(), "Dead end: good up to step 2.");
    emit form.note("");
    EXPECT_EQ(barText(), "");
    form.msglabel->setText(reason);
    emit form.note("");
    EXPECT_EQ(barText(), reason);
}

}  // namespace
