// The session's side of the conflict copies: what resolving one does on the page's road.
#include "session.h"

namespace dayloom {

ConflictCopies::Road Session::conflictRoad()
{
    ConflictCopies::Road road;
    road.endEdit = [this] { endEdit(); };
    road.layoutOptions = [this] { return layoutOptions(); };
    road.writePage = [this] { return writePage(m_page.currentfile) == PageWrite::Written; };
    road.copyResolved = [this] {
        emit calendarMarksChanged();
        if (isDated(m_page.currentplan))
            emit entryTreeFillRequested(m_page.currentplan, QDate());
    };
    return road;
}

} // namespace dayloom
