// The tooltips of the window's controls: every control has one, commands name their keys, the labels
// and the clock are explained, and the size arrows show their up-down's tooltip.
#include "tests/ui/window_fixture.h"

#include "ui/command_keys.h"
#include "ui/toolkit/up_down.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

using namespace lum;
using lum::test::WindowTest;

namespace {

// Object names for findChild, so each must match its widget's objectName exactly, case included.
const char* const controls[] = {"OpenBtn",  "SaveBtn",   "NewMenuBtn", "PlayMenuBtn", "HelpBtn",  "Image1",
                                "versionlabel", "PaintBox1", "Label3",  "Label1",      "Hsizetext", "Hupdown",
                                "Label2",   "Vsizetext", "Vupdown",    "ClearBtn",    "Label4",   "CheckBox1",
                                "OrgBtn",   "solveBtn",  "clockbox",   "stopBtn",     "msglabel"};

// Gives an empty string both for a control without a tooltip and for a name that finds no widget,
// so a renamed control fails the callers' checks instead of crashing them.
QString tipOf(const TForm1& form, const char* name)
{
    const auto* control = form.findChild<QWidget*>(name);
    return control ? control->toolTip() : QString();
}

}  // namespace

TEST_F(WindowTest, EveryControlHasATooltip)
{
    for (const char* name : controls)
        EXPECT_FALSE(tipOf(form, name).isEmpty()) << name;
}

TEST_F(WindowTest, TooltipsNameTheKeysOfTheirCommands)
{
    // PaintBox1 stands for undo here: the board's own tooltip has to name that key.
    const std::pair<const char*, Command> keyed[] = {
        {"OpenBtn", Command::open}, {"SaveBtn", Command::save}, {"NewMenuBtn", Command::newMode},
        {"HelpBtn", Command::help}, {"stopBtn", Command::stop}, {"PaintBox1", Command::undo},
    };
    for (auto [name, command] : keyed) {
        // Only the command's first key is looked for, spelt as the platform shows it; value(0)
        // gives an empty sequence if there is none.
        const QString key = commandKeys(command).value(0).toString(QKeySequence::NativeText);
        // Every string contains the empty one, so without this stop a command lacking a key would
        // pass the next check.
        ASSERT_FALSE(key.isEmpty()) << name;
        EXPECT_TRUE(tipOf(form, name).contains(key)) << name << ": " << tipOf(form, name).toStdString();
    }
}

TEST_F(WindowTest, TooltipsExplainTheLabelsAndTheClock)
{
    // A control with several required phrases has a row for each, as CheckBox1 does; the match is
    // case-sensitive.
    const std::pair<const char*, const char*> explained[] = {
        {"NewMenuBtn", "enter a puzzle"},  {"Label3", "entering a puzzle"}, {"OrgBtn", "remove the path"},
        {"CheckBox1", "parity check"},     {"CheckBox1", "before"},          {"clockbox", "not a game timer"},
        {"clockbox", "per slice"},         {"solveBtn", "search"},           {"msglabel", "Status line"},
    };
    for (auto [name, words] : explained)
        EXPECT_TRUE(tipOf(form, name).contains(words)) << name << ": " << tipOf(form, name).toStdString();
}

TEST_F(WindowTest, TheSizeArrowsShowTheirUpDownsTooltip)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (UpDown* updown : {form.Hupdown, form.Vupdown})
        for (QToolButton* arrow : {updown->upButton(), updown->downButton()}) {
            // Sending the help event directly avoids waiting for the hover delay, and sendEvent
            // returns only once it is handled, so the text can be read straight away.
            QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), arrow->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(arrow, &help);
            EXPECT_EQ(QToolTip::text(), updown->toolTip()) << updown->objectName().toStdString();
            // The application has a single tooltip, so it is dismissed before the next arrow's
            // turn.
            QToolTip::hideText();
        }
}
