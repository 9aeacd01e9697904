#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <vector>

namespace dayloom::rtf {

// Character properties of the RTF group in force; the sinks turn them into their own formats.
struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int font = -1;      // index into the font table, -1: none given
    int halfPoints = 0; // 0: size not given
    int foreground = 0; // colour table index, 0: automatic
    int background = 0; // colour table index, 0: none
    QString link;       // target of the HYPERLINK field whose result this is

    bool operator==(const CharProps &) const = default;
};

enum class Align { Left, Center, Right, Justify };

enum class PictureKind { Unknown, Png, Jpeg };

struct Picture {
    PictureKind kind = PictureKind::Unknown;
    QByteArray bytes;
    int widthTwips = 0; // displayed size wanted, 0: the picture's own
    int heightTwips = 0;
    int scaleX = 100;
    int scaleY = 100;
};

// What the parser finds, in reading order. Paragraph ends carry the alignment of the paragraph they end;
// finish() carries the alignment of the last paragraph.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void text(QStringView text, const CharProps &props) = 0;
    virtual void picture(const Picture &picture) = 0;
    virtual void paragraphEnd(Align align) = 0;
    virtual void finish(Align align) = 0;
};

struct Tables {
    QHash<int, QString> fonts;
    QList<QColor> colours; // invalid entries are "automatic"
};

// A document keeps one resource per name whatever its type, so the file bytes of a picture (kept so a JPEG is
// not re-encoded on every save) live under a name of their own beside the decoded image.
inline QUrl pictureSourceName(const QString &imageName)
{
    return QUrl(QStringLiteral("dayloom-image-source:") + QUrl(imageName).path());
}

// Parses the RTF into the sink; the tables are complete by the time text follows them in any sane document.
void parse(QStringView rtf, Sink &sink, Tables &tables);

} // namespace dayloom::rtf
