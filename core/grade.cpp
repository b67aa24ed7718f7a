// Grading a puzzle with the deduction solver, and the completion search for what it cannot finish.
#include "core/grade.h"

#include "core/completion.h"

namespace lum {

bool hasSolution(const PathBoard& board, CompletionTables& tables)
{
    bool free[maxCells + 1] = {};
    for (int c = 1; c <= board.count; ++c)
        free[c] = c != board.start;
    RunBudget budget(SearchLimits{});
    Completion completion(board, budget, tables);
    // The path already stands on the start, number 1, so a 6x6 board leaves 35 cells and 2 comes
    // next; one solution found is enough.
    return completion.count({free, board.start, board.count - 1, 2, true}, 1) > 0;
}

GradeReport gradePuzzle(const PathBoard& board, CompletionTables& tables)
{
    DeductionSolver solver(board);
    // One run serves every grade: a puzzle solved without hard rules gets its lower grade from
    // hardestUsed.
    const SolveOutcome outcome = solver.solve(Grade::hard);
    GradeReport report{true, Grade::none, solver.ruleCounts()};
    switch (outcome) {
    case SolveOutcome::solved:
        report.grade = solver.hardestUsed();
        break;
    case SolveOutcome::stuck:
        // Takes the solver's board, as the caller's may lack the start, end and top that
        // hasSolution needs.
        report.grade = hasSolution(solver.board(), tables) ? Grade::search : Grade::none;
        break;
    case SolveOutcome::contradiction:
        report.grade = Grade::none;
        break;
    case SolveOutcome::unsupported:
        // The grade stays none, as for a contradiction, so callers must check this flag first.
        report.graded = false;
        break;
    }
    return report;
}

}  // namespace lum
