#pragma once

#include "documentwriter.h"

#include <editing/rtf/rtfparser.h>

namespace dayloom {

// Markdown: a document of the pages, each a table and its text areas below it;
// pictures as files of a folder beside the document.
class MarkdownWriter final : public DocumentWriter {
public:
    explicit MarkdownWriter(const WriterSetup &setup);

    void page(const ExportedPage &page) override;

    // True when a file beginning with `head` is one this writer wrote.
    static bool isFileStart(QByteArrayView head);

private:
    // The picture as a file of the pictures' folder; its link, or empty when it was left out.
    QString savePicture(const QString &pageFile, int number, const rtf::Picture &picture);

    WriterSetup m_setup;
    int m_pictures = 0;
};

} // namespace dayloom
