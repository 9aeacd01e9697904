#pragma once

#include "documentwriter.h"
#include "pagetable.h"

namespace dayloom {

// HTML: one web page holding every page of the plan, each a section with its
// table and its text areas; pictures inside it, as data.
class HtmlWriter final : public DocumentWriter {
public:
    explicit HtmlWriter(const WriterSetup &setup);

    void page(const ExportedPage &page) override;

    // True when a file beginning with `head` is one this writer wrote.
    static bool isFileStart(QByteArrayView head);

private:
    QString cellHtml(const PageGrid &grid, const TableCell &cell) const;

    QString m_planFolder;
};

} // namespace dayloom
