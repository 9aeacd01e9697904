#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <map>

namespace dayloom::rtf {

// The Windows code page of a font's \fcharset; 0 for the document's own.
int codePageOfCharset(int charset);

// The code pages read: those of the \fcharset values. Any other is read as
// Windows-1252, so a document cannot ask for endless decoders.
bool isKnownCodePage(int codePage);

// Bytes of a Windows code page as text, a decoder kept for each code page met.
class CodePageDecoders {
public:
    QString decode(int codePage, const QByteArray &bytes);

private:
    std::map<int, QStringDecoder> m_decoders;
};

} // namespace dayloom::rtf
