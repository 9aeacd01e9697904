#include "commands.h"

namespace dayloom::cli {

int runShow(const Context &ctx, const QStringList &)
{
    ctx.err << "show is not available yet\n";
    return kExitFailure;
}

} // namespace dayloom::cli
