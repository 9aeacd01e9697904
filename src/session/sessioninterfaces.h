#pragma once

#include <QString>

namespace dayloom {

// The save and open dialogs. Both answer an empty text when cancelled.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual QString getSaveFileName(const QString &folder, const QString &proposedName, const QString &filter) = 0;
    virtual QString getOpenFileName(const QString &folder, const QString &filter) = 0;
};

// What the session needs from the view of the page: its open cell editors.
class PageEditors {
public:
    virtual ~PageEditors() = default;
    // An open cell editor holds edits that have not reached the cell yet.
    virtual bool hasUnsavedEdit() const = 0;
    // Ends any edit in progress; its text goes into the cell.
    virtual void endEdit() = 0;
    // Hides the drop-down date editor and spin editors without keeping their text.
    virtual void hideEditors() = 0;
};

// The filter of both file dialogs.
inline const QString kPlanFileFilter = QStringLiteral("TXT files (*.txt)");

} // namespace dayloom
