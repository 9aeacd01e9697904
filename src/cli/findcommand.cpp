#include "commands.h"

namespace dayloom::cli {

int runFind(const Context &ctx, const QStringList &)
{
    ctx.err << "find is not available yet\n";
    return kExitFailure;
}

} // namespace dayloom::cli
