// lum-cli grade: how hard each puzzle is, by the lowest level of deduction rules that solves it.
#include <memory>
#include <sstream>

#include "cli/commands.h"
#include "cli/json_text.h"
#include "core/board.h"
#include "core/checks.h"
#include "core/completion.h"
#include "core/grade.h"
#include "core/path_board.h"

namespace lum::cli {

namespace {

// Why a puzzle was not graded, or an empty string.
std::string ungradedReason(bool numbered, const GradeReport& report)
{
    // The numbering is tested first because gradeCommand leaves the report ungraded when it fails,
    // and the next test would then give the wrong reason.
    if (!numbered)
        return "number(s) missing";
    if (!report.graded)
        return "not graded: a number stands twice or a wall on one side only";
    return "";
}

std::string jsonLine(const std::string& file, const GradeReport& report, const std::string& reason)
{
    std::ostringstream s;
    s << "{\"file\":" << jsonString(file) << ",\"grade\":\"" << (reason.empty() ? gradeName(report.grade) : "ungraded")
      << "\",\"deductions\":{";
    // The loop also tests the reason, so an ungraded puzzle keeps the "deductions" key with an
    // empty object.
    for (int r = 0; r < ruleCount && reason.empty(); ++r)
        s << (r == 0 ? "" : ",") << '"' << ruleName(static_cast<Rule>(r)) << "\":" << report.deductions[r];
    s << '}';
    if (!reason.empty())
        s << ",\"message\":" << jsonString(reason);
    s << '}';
    return s.str();
}

std::string plainLine(const std::string& file, const GradeReport& report, const std::string& reason)
{
    std::ostringstream s;
    s << file << ": ";
    if (!reason.empty())
        return s.str() + reason;
    int total = 0;
    for (int count : report.deductions)
        total += count;
    s << gradeName(report.grade) << ", " << total << " deductions";
    // The first rule listed opens the bracket and the later ones follow a comma: counts of 3, 0
    // and 2 name the first rule with 3 and the third with 2, and skip the second.
    const char* separator = " (";
    for (int r = 0; r < ruleCount; ++r)
        if (report.deductions[r] != 0) {
            s << separator << ruleName(static_cast<Rule>(r)) << ' ' << report.deductions[r];
            separator = ", ";
        }
    if (total != 0)
        s << ')';
    return s.str();
}

}  // namespace

int gradeCommand(const GradeOptions& options, std::ostream& out, std::ostream& err)
{
    // Built once, before the first file, and lent to gradePuzzle for each puzzle.
    const auto tables = std::make_unique<CompletionTables>();
    return forEachPuzzle(options.files, err, [&](const std::string& file) {
        const bool numbered = checkNumbering();
        GradeReport report{false, Grade::none, {}};
        // This ungraded default stands when the numbering check fails, so only a board that passed
        // the check is loaded and graded.
        if (numbered) {
            PathBoard board;
            board.load(boardState());
            report = gradePuzzle(board, *tables);
        }
        const std::string reason = ungradedReason(numbered, report);
        out << (options.json ? jsonLine(file, report, reason) : plainLine(file, report, reason)) << '\n' << std::flush;
        // An empty reason marks a graded puzzle, here as in both line writers. An ungraded one
        // still gets its line on `out`, but makes the file's status exitFailed.
        return reason.empty() ? exitOk : exitFailed;
    });
}

}  // namespace lum::cli
