#include "commands.h"

namespace dayloom::cli {

int runExport(const Context &ctx, const QStringList &)
{
    ctx.err << "export is not available yet\n";
    return kExitFailure;
}

} // namespace dayloom::cli
