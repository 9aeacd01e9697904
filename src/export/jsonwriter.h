#pragma once

#include "documentwriter.h"

namespace dayloom {

// JSON: an array of pages, each with its cells' text and, where it differs, their markup.
class JsonWriter final : public DocumentWriter {
public:
    // An array of pages, written one page at a time: memory is that of one page.
    explicit JsonWriter(const WriterSetup &setup);

    void page(const ExportedPage &page) override;

    // True when a file beginning with `head` is one this writer wrote.
    static bool isFileStart(QByteArrayView head);

private:
    bool m_first = true;
};

} // namespace dayloom
