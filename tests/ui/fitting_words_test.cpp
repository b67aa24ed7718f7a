// Words that fit the board: undo and redo bring back the message of the board they bring back, never
// a run's "searching..."; a note below the form goes when the board it speaks of changes, and the
// dead-end note stays while the path stays dead; a stopped search's hidden path is not the player's
// path for Hint, Back to the last good step, the keys and the dead-end check.
#include "tests/ui/main_window_fixture.h"

#include "core/board.h"
#include "core/fast_search.h"
#include "core/path.h"
#include "tests/ui/between_slices.h"
#include "ui/board_history.h"
#include "ui/toolkit/paint_box.h"
#include "ui/toolkit/speed_button.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace lum;
using lum::test::MainWindowTest;

namespace {

using Numbers = std::initializer_list<std::pair<int, int>>;

class FittingWordsTest : public MainWindowTest {
protected:
    void play(int columns, int rows, Numbers numbers)
    {
        lum::test::numberedBoard(columns, rows, numbers);
        form.redrawBoard();
        form.enterPlayMode();
        ASSERT_EQ(form.mode, modePlay) << status().toStdString();
    }

    // Types the key and waits until the run it started has handed back its result.
    void run(const QKeySequence& key)
    {
        type(key);
        QTRY_VERIFY_WITH_TIMEOUT(!form.searching, 20000);
        QCoreApplication::processEvents();
    }

    void key(Qt::Key key)
    {
        QTest::keyClick(form.windowHandle(), key);
        QCoreApplication::processEvents();
    }

    // Solve, stopped between its first slices: the cells keep the search's path, hidden.
    void stoppedSearch()
    {
        lum::test::whenClockShows(form, 1, [this] { QTest::mouseClick(form.stopBtn, Qt::LeftButton); });
        QTest::mouseClick(form.solveBtn, Qt::LeftButton);
        ASSERT_EQ(status(), "Search terminated.");
        ASSERT_TRUE(form.pathHidden);
        ASSERT_GT(pathCells().size(), 2u);
    }

    // The path layer without a path: exactly the grid layer.
    bool bareBoard() const { return form.boardBitmap->image() == form.gridBitmap->image(); }

    QString status() const { return form.msglabel->text(); }

    const QKeySequence solveAtOnce{Qt::CTRL | Qt::Key_Return};
    const QKeySequence hint{Qt::CTRL | Qt::Key_H};
    const QKeySequence backToGood{Qt::CTRL | Qt::Key_B};
    const QKeySequence count{Qt::CTRL | Qt::Key_U};
    const QKeySequence nextRandom{Qt::CTRL | Qt::SHIFT | Qt::Key_N};
    const QKeySequence undo{QKeySequence::Undo};
    const QKeySequence redo{QKeySequence::Redo};
};

// 4 x 4 from corner 1 to corner 4 in play mode; the random puzzle comes on the start board.
TEST_F(FittingWordsTest, UndoAndRedoBringBackTheMessageOfTheBoardNotARunsWords)
{
    const struct {
        const char* what;
        bool inPlay;
        QKeySequence key;
    } cases[] = {
        {"Solve at once", true, solveAtOnce},
        {"Hint", true, hint},
        {"New random puzzle", false, nextRandom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.inPlay)
            play(4, 4, {{1, 1}, {4, 2}});
        const QString before = status();
        run(c.key);
        ASSERT_EQ(form.history->stack().undoText(), c.what);
        const QString after = status();
        for (const QString& words : {before, after})
            EXPECT_FALSE(words.endsWith("...")) << words.toStdString();
        type(undo);
        EXPECT_EQ(status(), before);
        type(redo);
        EXPECT_EQ(status(), after);
        type(undo);
        EXPECT_EQ(status(), before);
    }
}

// 3 x 3 from corner 1 to corner 3 with 2 in cell 4 and the path's first step drawn: counting tells where
// two solutions part. The note goes with every command that changes the board, and only with those.
TEST_F(FittingWordsTest, TheNoteGoesWhenTheBoardItSpeaksOfChanges)
{
    const QString file = QDir(LUM_EXAMPLES_DIR).filePath("L_example");
    form.runFileDialog = [file](QFileDialog&) { return file; };
    const std::function<void()> paste = [this] {
        QGuiApplication::clipboard()->setText("4x3-1c2f3-dh");
        type(QKeySequence::keyBindings(QKeySequence::Paste).value(0));
    };
    const struct {
        const char* command;
        std::function<void()> act;
        bool goes;
        bool setsTheBoardAside = false;  // asks first whether to save the drawn step; Discard goes on
    } cases[] = {
        {"original", [this] { QTest::mouseClick(form.OrgBtn, Qt::LeftButton); }, true},
        {"new mode", [this] { QTest::mouseClick(form.NewMenuBtn, Qt::LeftButton); }, true},
        {"solve at once", [this] { run(solveAtOnce); }, true},
        {"solve", [this] { QTest::mouseClick(form.solveBtn, Qt::LeftButton); }, true},
        {"paste puzzle ID", paste, true, true},
        {"open", [this] { type(QKeySequence::keyBindings(QKeySequence::Open).value(0)); }, true, true},
        {"next random puzzle", [this] { run(nextRandom); }, true, true},
        {"a step by key", [this] { key(Qt::Key_Down); }, true},
        {"a step taken back", [this] { key(Qt::Key_Backspace); }, true},
        {"undo", [this] { type(undo); }, true},
        {"a step onto a wall", [this] { key(Qt::Key_Up); }, false},
        {"count again", [this] { run(count); }, false},
        {"copy puzzle ID", [this] { action("actionCopyId")->trigger(); }, false},
        {"play", [this] { QTest::mouseClick(form.PlayMenuBtn, Qt::LeftButton); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        play(3, 3, {{1, 1}, {4, 2}, {3, 3}});
        key(Qt::Key_Right);
        run(count);
        ASSERT_EQ(status(), "More than one solution");
        ASSERT_EQ(barText(), "Two solutions part after row 1, column 1.");
        if (c.setsTheBoardAside)
            questions.script = {QMessageBox::Discard};
        c.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(barText().isEmpty(), c.goes) << barText().toStdString();
    }
}

// 4 x 4 from corner 1 to corner 4: after 1, 5, 9, 10 cell 13 has one free neighbour left. Every path
// that goes on from there is dead too; undo and redo keep the note while they keep that beginning.
TEST_F(FittingWordsTest, TheDeadEndNoteStaysWhileThePathStaysDead)
{
    play(4, 4, {{1, 1}, {4, 2}});
    for (Qt::Key step : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
        key(step);
    ASSERT_EQ(barText(), "Dead end: good up to step 2.");
    for (Qt::Key step : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
        key(step);
        EXPECT_EQ(barText(), "Dead end: good up to step 2.") << pathCells().size();
    }
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 5, 9, 10, 6, 7, 11}));
    type(undo);
    EXPECT_EQ(barText(), "Dead end: good up to step 2.");
    // Back to a good path: the note goes, and redo, on a path dead again, does not bring it back.
    for (int i = 0; i < 3; ++i)
        type(undo);
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(barText(), "");
    type(redo);
    EXPECT_EQ(barText(), "");
    // Another puzzle with the same path is another board.
    key(Qt::Key_Backspace);
    key(Qt::Key_Right);
    ASSERT_EQ(barText(), "Dead end: good up to step 2.");
    QTest::mouseClick(form.NewMenuBtn, Qt::LeftButton);
    EXPECT_EQ(barText(), "");
}

// 7 x 7 from cell 1 to cell 3: solve, stopped, leaves a partial path in the cells that the board does
// not show. The commands take the board as it looks: a path of the start alone.
TEST_F(FittingWordsTest, AStoppedSearchsHiddenPathIsNotThePlayersPath)
{
    play(7, 7, {{1, 1}, {3, 2}});
    stoppedSearch();
    const std::vector<int> hidden = pathCells();
    run(backToGood);
    EXPECT_EQ(status(), "The path can be completed.");
    EXPECT_EQ(pathCells(), hidden);
    EXPECT_TRUE(bareBoard());

    run(hint);
    EXPECT_FALSE(status().startsWith("Dead end")) << status().toStdString();
    ASSERT_EQ(pathCells().size(), 2u);
    EXPECT_EQ(pathCells().front(), 1);
    EXPECT_FALSE(form.pathHidden);
    EXPECT_FALSE(bareBoard());
    type(undo);
    EXPECT_EQ(pathCells(), hidden);
    EXPECT_TRUE(form.pathHidden);
    EXPECT_TRUE(bareBoard());
    EXPECT_EQ(status(), "The path can be completed.");

    // Keys: nothing to take back; a step goes from the start.
    key(Qt::Key_Backspace);
    EXPECT_EQ(pathCells(), hidden);
    EXPECT_TRUE(bareBoard());
    key(Qt::Key_Down);
    EXPECT_EQ(pathCells(), (std::vector<int>{1, 8}));
    EXPECT_FALSE(form.pathHidden);
    EXPECT_EQ(barText(), "");
}

// The dead-end check after a stopped search judges the step from the start, as the fast search
// judges the path of the start and that step.
TEST_F(FittingWordsTest, TheDeadEndCheckAfterAStoppedSearchJudgesThePlayersPath)
{
    for (const auto& [step, next] : {std::pair{Qt::Key_Right, 2}, std::pair{Qt::Key_Down, 8}}) {
        play(7, 7, {{1, 1}, {3, 2}});
        stoppedSearch();
        key(step);
        ASSERT_EQ(pathCells(), (std::vector<int>{1, next}));
        FastSearch search;
        const bool dead = search.enteredDeadEnd(boardState(), {1, static_cast<std::uint8_t>(next)}, SearchLimits{});
        EXPECT_EQ(barText(), dead ? "Dead end: good up to the start." : "") << next;
    }
}

}  // namespace
