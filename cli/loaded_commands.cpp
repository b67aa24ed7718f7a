// The loaded part's runLoadedCommand: it runs the command itself.
#include "cli/loaded_commands.h"

namespace lum::cli {

namespace {

// Inherits from every lambda it is given and joins their call operators in one overload set, so
// that std::visit picks the lambda by the type of the options.
template <typename... Runs>
struct Overloaded : Runs... {
    using Runs::operator()...;
};
// Lets the compiler deduce the lambdas' types, which cannot be written out.
template <typename... Runs>
Overloaded(Runs...) -> Overloaded<Runs...>;

}  // namespace

int runLoadedCommand(const LoadedCommand& command, int, const char* const*, std::ostream& out, std::ostream& err)
{
    // An alternative added to LoadedCommand without a lambda that accepts it here does not
    // compile.
    return std::visit(Overloaded{
                          [&](const RenderOptions& options) { return renderCommand(options, out, err); },
                          [&](const SheetOptions& options) { return sheetCommand(options, out, err); },
                          [&](const StatsOptions& options) { return statsCommand(options, out, err); },
                      },
                      command);
}

}  // namespace lum::cli
