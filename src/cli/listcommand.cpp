#include "commands.h"

namespace dayloom::cli {

int runList(const Context &ctx, const QStringList &)
{
    ctx.err << "list is not available yet\n";
    return kExitFailure;
}

} // namespace dayloom::cli
