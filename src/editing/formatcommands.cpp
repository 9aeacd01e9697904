/*
 * Routes a formatting command either to the open editor or, with none open, to the selected cells;
 * a request equal to linkRequest takes the link routine and any other takes the tag routine.
 */
#include "formatcommands.h"

#include <editing/markup/links.h>

namespace dayloom {

bool ApplyTag(FormattingContext &context, const QString &request)
{
    const bool link = request == linkRequest;
    switch (context.editor) {
    case OpenEditor::Date:
        return false;
    case OpenEditor::Rich:
        // A missing editor or message sink makes the command do nothing and report the page
        // unmodified.
        if (!context.richEditor || !context.messages)
            return false;
        if (link)
            return linkInRichEditor(*context.richEditor, *context.messages);
        return applyTagInRichEditor(*context.richEditor, request);
    case OpenEditor::Plain:
        if (!context.plainEditor || !context.messages)
            return false;
        if (link)
            return linkInPlainEditor(*context.plainEditor, *context.messages);
        return applyTagInPlainEditor(*context.plainEditor, request);
    // With no editor open, control leaves the switch and reaches the whole-cell commands below.
    case OpenEditor::None:
        break;
    }
    if (!context.cells || !context.messages)
        return false;
    if (link)
        return linkCells(*context.cells, context.selection, *context.messages, context.locale);
    return applyTagToCells(*context.cells, context.selection, request);
}

} // namespace dayloom
