/*
 * Reads RTF text in one forward pass, reporting text runs, paragraph ends and pictures to a Sink
 * in reading order and filling the font and colour Tables on the way. run() scans literal
 * characters, control words, control symbols and \'hh bytes. A stack of GroupState is copied on
 * each "{" and popped on "}", so properties and the destination (body text, skipped, font table,
 * colour table, picture, field instruction) end with their group. Text collects in m_text while
 * its CharProps stay equal, and a paragraph mark is held until more content follows. Bytes of a
 * code page other than 1252 collect in m_bytes and are decoded as one run.
 */
#include "rtfparser.h"

#include "rtfcodepages.h"

#include <planner/cp1252.h>

#include <algorithm>
#include <map>

namespace dayloom::rtf {

namespace {

// Deeper groups than this share the state of the deepest one, so hostile nesting costs no memory.
constexpr int kMaxDepth = 200;
// Letters of a control word beyond this are still consumed, but they are cut from the word that is
// compared.
constexpr int kMaxWordLength = 32;
// Characters past these lengths are dropped, so an instruction or font name cannot grow with the
// input.
constexpr qsizetype kMaxFieldInstruction = 4096;
constexpr qsizetype kMaxFontName = 256;

// Where the characters of the current group go.
enum class Dest { Text, Skip, FontTable, ColourTable, Picture, FieldInstruction };

// The state a group inherits from its parent on "{" and loses on "}".
struct GroupState {
    CharProps props;
    Align align = Align::Left;
    Dest dest = Dest::Text;
    int uc = 1;
    bool hidden = false;
    bool fieldResult = false; // the group is a \fldrslt: it takes the link of its field
};

// Characters a document can hold as text. Controls, the object replacement
// character and the frame markers mean structure inside a QTextDocument, and
// the writer leaves them out, so they are no text here either.
bool isPlainCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0x20 && u != 0xFFFC && u != 0xFDD0 && u != 0xFDD1;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

QChar cp1252Char(int byte)
{
    // Built once: all 256 byte values decoded as Windows-1252, so each \'hh byte costs one lookup.
    static const QString table = [] {
        QByteArray all(256, 0);
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        return decodeCp1252(all);
    }();
    // The byte always comes from two hex digits, so it lies in 0..255.
    return table.at(byte);
}

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9';
}

// The target of a field instruction such as HYPERLINK "http://x" or HYPERLINK \l "mark".
QString hyperlinkTarget(const QString &instruction)
{
    // With a quote, the target runs from the first quote to the next one, or to the end if it is
    // unclosed. Without a quote, it is the first space-separated word after the nine letters of
    // HYPERLINK. For example, HYPERLINK \l "mark" gives mark.
    const QString trimmed = instruction.trimmed();
    if (!trimmed.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return {};
    const qsizetype open = trimmed.indexOf(QLatin1Char('"'));
    if (open >= 0) {
        const qsizetype close = trimmed.indexOf(QLatin1Char('"'), open + 1);
        return trimmed.mid(open + 1, close < 0 ? -1 : close - open - 1);
    }
    return trimmed.mid(9).trimmed().section(QLatin1Char(' '), 0, 0);
}

class Parser {
public:
    Parser(QStringView src, Sink &sink, Tables &tables) : m_src(src), m_sink(sink), m_tables(tables)
    {
        // openGroup never grows the stack past kMaxDepth, so this reserve means a push never
        // reallocates.
        m_stack.reserve(kMaxDepth);
        // The bottom entry is the state outside any group; closeGroup never pops it.
        m_stack.push_back(GroupState{});
    }

    void run();

private:
    GroupState &state() { return m_stack.back(); }
    void openGroup();
    void closeGroup();
    void controlWord(QStringView word, bool hasParam, int param);
    void controlSymbol(QChar c);
    void character(QChar c);
    void emitText(QChar c);
    void flushText();
    void flushParagraph();
    void paragraph();
    void skipFallback();
    void finishPicture();
    int codePage() const;
    void codePageByte(int byte, int codePage);
    void flushBytes();

    QStringView m_src;
    qsizetype m_pos = 0;
    Sink &m_sink;
    Tables &m_tables;
    std::vector<GroupState> m_stack;
    int m_overflow = 0;     // groups opened beyond kMaxDepth
    bool m_starred = false; // "\*" seen: an unknown destination that follows is skipped
    int m_skip = 0;         // fallback characters still to drop after \uN

    QString m_text; // pending text, all in the props of m_textProps
    CharProps m_textProps;
    // Set by a paragraph mark and cleared once content follows or finish() takes it.
    bool m_pendingParagraph = false;
    Align m_pendingAlign = Align::Left;

    int m_fontIndex = -1;
    QString m_fontName;
    int m_red = -1, m_green = -1, m_blue = -1;
    Picture m_picture;
    int m_pictureNibble = -1;
    int m_pictureDepth = 0; // stack size of the group that holds the \pict
    QString m_fieldInstruction;
    QString m_fieldLink;
    int m_defaultFont = -1;

    // \'hh bytes are Windows-1252 unless \ansicpg or the font's \fcharset
    // names another code page; bytes of another one are decoded together, as
    // a character of the East Asian code pages takes two.
    int m_documentCodePage = 1252;
    // The code page of each font index, from \fcharset or \cpg; entries of 0 fall back to the
    // document's page.
    std::map<int, int> m_fontCodePages;
    QByteArray m_bytes;
    int m_bytesCodePage = 1252;
    CodePageDecoders m_decoders;
};

// Inside the font table, the entry being defined decides the page, so a font's name is read in
// that font's own charset. Elsewhere the current \f decides.
int Parser::codePage() const
{
    const GroupState &s = m_stack.back();
    const int font = s.dest == Dest::FontTable ? m_fontIndex : s.props.font;
    const auto it = m_fontCodePages.find(font);
    return it != m_fontCodePages.end() && it->second > 0 ? it->second : m_documentCodePage;
}

void Parser::codePageByte(int byte, int codePage)
{
    // A change of page ends the run, so bytes of two pages are never decoded together.
    if (!m_bytes.isEmpty() && codePage != m_bytesCodePage)
        flushBytes();
    m_bytesCodePage = codePage;
    m_bytes.append(char(byte));
}

void Parser::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    const QString text = m_decoders.decode(m_bytesCodePage, m_bytes);
    m_bytes.clear();
    // Decoded characters go through character() just as literal text would.
    for (const QChar c : text)
        character(c);
}

void Parser::run()
{
    while (m_pos < m_src.size()) {
        const QChar c = m_src[m_pos];
        // Bytes of another code page are decoded once their run ends; line ends inside it are no text.
        if (!m_bytes.isEmpty() && c != QLatin1Char('\r') && c != QLatin1Char('\n') &&
            !(c == QLatin1Char('\\') && m_pos + 1 < m_src.size() && m_src[m_pos + 1] == QLatin1Char('\'')))
            flushBytes();
        if (c == QLatin1Char('{')) {
            ++m_pos;
            m_skip = 0;
            openGroup();
        } else if (c == QLatin1Char('}')) {
            ++m_pos;
            m_skip = 0;
            // Taken before closing: true only when a real group is open, not one counted in
            // m_overflow.
            const bool documentOpen = m_stack.size() > 1 && m_overflow == 0;
            closeGroup();
            // The document ends with its outermost group; clipboard data often has more bytes after it.
            if (documentOpen && m_stack.size() == 1)
                break;
        } else if (c == QLatin1Char('\\')) {
            ++m_pos;
            if (m_pos >= m_src.size())
                break;
            const QChar next = m_src[m_pos];
            if (isLetter(next)) {
                const qsizetype start = m_pos;
                while (m_pos < m_src.size() && isLetter(m_src[m_pos]))
                    ++m_pos;
                // Letters past kMaxWordLength are consumed but left out of the word.
                const QStringView word = m_src.sliced(start, std::min<qsizetype>(m_pos - start, kMaxWordLength));
                bool negative = false;
                // A "-" counts as part of the parameter only when a digit follows it.
                if (m_pos < m_src.size() && m_src[m_pos] == QLatin1Char('-') && m_pos + 1 < m_src.size() &&
                    isDigit(m_src[m_pos + 1])) {
                    negative = true;
                    ++m_pos;
                }
                bool hasParam = false;
                qint64 value = 0;
                while (m_pos < m_src.size() && isDigit(m_src[m_pos])) {
                    hasParam = true;
                    // Digits stop accumulating once the value reaches 100000000000, so a long
                    // digit string cannot overflow qint64. The clamp below then gives INT_MAX; for
                    // example, \fs99999999999999 reads as INT_MAX.
                    if (value < 100000000000LL)
                        value = value * 10 + (m_src[m_pos].unicode() - '0');
                    ++m_pos;
                }
                // One space after a control word is its delimiter, not text.
                if (m_pos < m_src.size() && m_src[m_pos] == QLatin1Char(' '))
                    ++m_pos;
                value = std::clamp<qint64>(negative ? -value : value, INT_MIN, INT_MAX);
                if (m_skip > 0) {
                    --m_skip;
                    // \bin carries raw bytes even in a fallback; they must not be read as RTF.
                    if (word == u"bin" && hasParam && value > 0)
                        m_pos = std::min<qsizetype>(m_src.size(), m_pos + value);
                    continue;
                }
                controlWord(word, hasParam, int(value));
            } else if (next == QLatin1Char('\'')) {
                ++m_pos;
                int byte = -1;
                // A \' without two hex digits gives no byte, but it still uses up a pending
                // fallback character.
                if (m_pos + 1 < m_src.size()) {
                    const int hi = hexValue(m_src[m_pos]);
                    const int lo = hexValue(m_src[m_pos + 1]);
                    if (hi >= 0 && lo >= 0) {
                        byte = hi * 16 + lo;
                        m_pos += 2;
                    }
                }
                if (m_skip > 0) {
                    --m_skip;
                    continue;
                }
                if (byte < 0)
                    continue;
                const int page = codePage();
                // Windows-1252 bytes go out at once through the table; only other pages buffer
                // their bytes.
                if (page == 1252) {
                    flushBytes();
                    character(cp1252Char(byte));
                } else {
                    codePageByte(byte, page);
                }
            } else {
                ++m_pos;
                if (m_skip > 0) {
                    --m_skip;
                    continue;
                }
                controlSymbol(next);
            }
        } else {
            ++m_pos;
            // Literal line ends only lay out the source, so they are neither text nor fallback
            // characters.
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                continue;
            if (m_skip > 0) {
                --m_skip;
                continue;
            }
            character(c);
        }
    }
    // Bytes still buffered at the end are decoded before the open groups close.
    flushBytes();
    // Unclosed groups: close them so a picture or field in progress still ends properly.
    while (m_stack.size() > 1 || m_overflow > 0)
        closeGroup();
    flushText();
    // A held final paragraph mark is never emitted; its alignment goes to finish() instead, so
    // "abc\par}" yields one paragraph.
    m_sink.finish(m_pendingParagraph ? m_pendingAlign : state().align);
}

void Parser::openGroup()
{
    // Past kMaxDepth only a counter grows, and the deepest state stays in force for the
    // overflowing groups.
    if (m_stack.size() >= size_t(kMaxDepth)) {
        ++m_overflow;
        return;
    }
    GroupState copy = state();
    // The new group starts as a copy of its parent, but the \fldrslt flag belongs to its own
    // group; the link itself is still inherited through props.
    copy.fieldResult = false;
    m_stack.push_back(copy);
    m_starred = false;
}

void Parser::closeGroup()
{
    m_starred = false;
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    if (m_stack.size() <= 1)
        return; // a stray "}" before the document
    // The state is copied because pop_back below destroys the entry.
    const GroupState closing = state();
    if (closing.dest == Dest::FontTable && m_fontIndex >= 0 && !m_fontName.trimmed().isEmpty()) {
        // A font entry closed without its ";".
        m_tables.fonts.insert(m_fontIndex, m_fontName.trimmed());
        m_fontName.clear();
    }
    // Only the group in which \pict appeared ends the picture. Nested groups inherit the Picture
    // destination but close at a larger stack size.
    if (closing.dest == Dest::Picture && int(m_stack.size()) == m_pictureDepth)
        finishPicture();
    m_stack.pop_back();
    // The link is taken once the outermost instruction group closes, before the \fldrslt that
    // follows reads it.
    if (closing.dest == Dest::FieldInstruction && state().dest != Dest::FieldInstruction)
        m_fieldLink = hyperlinkTarget(m_fieldInstruction);
}

void Parser::finishPicture()
{
    m_pictureDepth = 0;
    // A picture without hex or \bin data produces nothing.
    if (m_picture.bytes.isEmpty())
        return;
    // Pending text and any held paragraph go first, so the picture lands in reading order.
    flushText();
    flushParagraph();
    m_sink.picture(m_picture);
    m_picture = Picture{};
}

void Parser::flushText()
{
    if (m_text.isEmpty())
        return;
    m_sink.text(m_text, m_textProps);
    m_text.clear();
}

void Parser::flushParagraph()
{
    if (!m_pendingParagraph)
        return;
    m_pendingParagraph = false;
    m_sink.paragraphEnd(m_pendingAlign);
}

// A paragraph mark is held back until something follows it, so the mark that ends the last paragraph of a
// document does not add an empty one.
void Parser::paragraph()
{
    // A mark still held goes out first, so two \par in a row give an empty paragraph between them.
    flushText();
    flushParagraph();
    m_pendingParagraph = true;
    m_pendingAlign = state().align;
}

void Parser::emitText(QChar c)
{
    const GroupState &s = m_stack.back();
    if (s.dest != Dest::Text || s.hidden)
        return;
    // A held paragraph mark is released only now that text follows it.
    if (m_pendingParagraph) {
        flushText();
        flushParagraph();
    }
    // When the props change, the run so far goes out and a new run starts.
    if (!m_text.isEmpty() && !(m_textProps == s.props))
        flushText();
    if (m_text.isEmpty())
        m_textProps = s.props;
    m_text.append(c);
}

void Parser::character(QChar c)
{
    GroupState &s = state();
    switch (s.dest) {
    case Dest::Text:
        // Control characters other than tab are dropped here.
        if (c == QLatin1Char('\t') || isPlainCharacter(c))
            emitText(c);
        return;
    case Dest::Skip:
        return;
    case Dest::FontTable:
        // An entry ends at ";". A name read before any \fN of its entry is discarded.
        if (c == QLatin1Char(';')) {
            if (m_fontIndex >= 0)
                m_tables.fonts.insert(m_fontIndex, m_fontName.trimmed());
            m_fontName.clear();
        } else if (m_fontName.size() < kMaxFontName && c.unicode() >= 0x20) {
            m_fontName.append(c);
        }
        return;
    case Dest::ColourTable:
        if (c == QLatin1Char(';')) {
            // An entry with no \red, \green or \blue is automatic, like the leading ";" of most
            // tables. Components missing from a partly given entry clamp from -1 to 0, so
            // "\red255;" gives (255, 0, 0).
            if (m_red < 0 && m_green < 0 && m_blue < 0)
                m_tables.colours.append(QColor());
            else
                m_tables.colours.append(
                    QColor(std::clamp(m_red, 0, 255), std::clamp(m_green, 0, 255), std::clamp(m_blue, 0, 255)));
            m_red = m_green = m_blue = -1;
        }
        return;
    case Dest::Picture: {
        const int v = hexValue(c);
        if (v < 0)
            return;
        // Hex digits pair into bytes, high nibble first; any other character between them is
        // ignored.
        if (m_pictureNibble < 0) {
            m_pictureNibble = v;
        } else {
            m_picture.bytes.append(char(m_pictureNibble * 16 + v));
            m_pictureNibble = -1;
        }
        return;
    }
    case Dest::FieldInstruction:
        if (m_fieldInstruction.size() < kMaxFieldInstruction)
            m_fieldInstruction.append(c);
        return;
    }
}

void Parser::controlSymbol(QChar c)
{
    switch (c.unicode()) {
    case '\\':
    case '{':
    case '}':
        character(c);
        break;
    case '~':
        // \~ gives a no-break space, and \_ gives a plain hyphen.
        character(QChar(0x00A0));
        break;
    case '_':
        character(QLatin1Char('-'));
        break;
    case '*':
        m_starred = true;
        return;
    // A backslash before a line end marks a paragraph in body text.
    case '\r':
    case '\n':
        if (state().dest == Dest::Text)
            paragraph();
        break;
    default: // "\-" optional hyphen, "\|", "\:" and the like draw nothing
        break;
    }
    // Any symbol other than \* ends the starred state; \* returns above before reaching this.
    m_starred = false;
}

void Parser::controlWord(QStringView word, bool hasParam, int param)
{
    GroupState &s = state();
    // \* applies only to the control word right after it.
    const bool starred = m_starred;
    m_starred = false;
    // A word without a parameter, or with a non-zero one, switches on: \b and \b1 set bold, and
    // \b0 clears it.
    const bool on = !hasParam || param != 0;
    auto is = [&](const char16_t *w) { return word == QStringView(w); };

    // Destinations first: they decide where the rest of the group goes.
    if (is(u"fonttbl")) {
        s.dest = Dest::FontTable;
        m_fontIndex = -1;
        m_fontName.clear();
        return;
    }
    if (is(u"colortbl")) {
        s.dest = Dest::ColourTable;
        m_red = m_green = m_blue = -1;
        return;
    }
    if (is(u"pict")) {
        // A \pict outside body text, for instance in a skipped group, is ignored.
        if (s.dest != Dest::Text)
            return;
        flushText();
        s.dest = Dest::Picture;
        m_picture = Picture{};
        m_pictureNibble = -1;
        // Remembered so that closeGroup ends the picture only with this group.
        m_pictureDepth = int(m_stack.size());
        return;
    }
    if (is(u"fldinst")) {
        // An instruction nested inside another keeps the destination and goes on collecting.
        if (s.dest == Dest::Text) {
            s.dest = Dest::FieldInstruction;
            m_fieldInstruction.clear();
        }
        return;
    }
    if (is(u"fldrslt")) {
        s.fieldResult = true;
        // The result takes the link of the instruction that closed before it, and nested groups
        // inherit it through props.
        s.props.link = m_fieldLink;
        return;
    }
    if (is(u"field")) {
        // A new field starts without a link, so one field's target cannot pass to the next.
        m_fieldLink.clear();
        return;
    }
    // Groups whose content is shown as it stands: the modern picture wrapper, and objects with their result.
    if (is(u"shppict") || is(u"object") || is(u"result") || is(u"pntext"))
        return;
    // clang-format off
    static const char16_t *const kSkipped[] = {
        u"info", u"stylesheet", u"header", u"headerl", u"headerr", u"headerf", u"footer", u"footerl", u"footerr",
        u"footerf", u"footnote", u"nonshppict", u"pn", u"listtable", u"listoverridetable", u"revtbl", u"rsidtbl",
        u"xmlnstbl", u"filetbl", u"pgdsctbl", u"themedata", u"colorschememapping", u"latentstyles", u"datastore",
        u"mmathPr", u"author", u"operator", u"title", u"subject", u"comment", u"doccomm", u"keywords", u"company",
        u"objdata", u"objclass", u"template", u"userprops", u"docvar", u"bkmkstart", u"bkmkend", u"xe", u"tc", u"txe",
        u"atnid", u"annotation", u"private", u"generator",
    };
    // clang-format on
    for (const char16_t *skipped : kSkipped) {
        // A skipped group keeps Skip for everything inside it, nested groups too, until it closes.
        if (is(skipped)) {
            s.dest = Dest::Skip;
            return;
        }
    }

    // Inside a picture, only picture words count; words for text formatting are ignored.
    if (s.dest == Dest::Picture) {
        if (is(u"pngblip"))
            m_picture.kind = PictureKind::Png;
        else if (is(u"jpegblip"))
            m_picture.kind = PictureKind::Jpeg;
        else if (is(u"picwgoal"))
            m_picture.widthTwips = std::max(0, param);
        else if (is(u"pichgoal"))
            m_picture.heightTwips = std::max(0, param);
        else if (is(u"picscalex"))
            m_picture.scaleX = std::clamp(param, 1, 1000);
        else if (is(u"picscaley"))
            m_picture.scaleY = std::clamp(param, 1, 1000);
        else if (is(u"bin") && param > 0) {
            // \bin N takes the next N source characters as raw bytes, limited to what remains.
            // Each character turns back into its Windows-1252 byte, or into its low 8 bits when it
            // has none.
            const qsizetype n = std::min<qsizetype>(param, m_src.size() - m_pos);
            for (qsizetype i = 0; i < n; ++i) {
                const int b = cp1252Byte(m_src[m_pos + i].unicode());
                m_picture.bytes.append(char(b >= 0 ? b : m_src[m_pos + i].unicode() & 0xFF));
            }
            m_pos += n;
        } else if (is(u"wmetafile") || is(u"emfblip") || is(u"macpict") || is(u"dibitmap") || is(u"wbitmap")) {
            // Formats we cannot show: the whole picture is dropped.
            s.dest = Dest::Skip;
            // The picture is reset and the group skipped, so closeGroup will not emit it.
            m_picture = Picture{};
            m_pictureDepth = 0;
        } else if (starred)
            s.dest = Dest::Skip; // {\*\blipuid ...} and the like
        return;
    }
    if (s.dest == Dest::FontTable) {
        if (is(u"f") && hasParam) {
            m_fontIndex = param;
            m_fontName.clear();
        } else if (is(u"fcharset") && m_fontIndex >= 0) {
            // Unknown charsets map to 0, which codePage() treats as the document's page.
            m_fontCodePages[m_fontIndex] = codePageOfCharset(param);
        } else if (is(u"cpg") && m_fontIndex >= 0 && isKnownCodePage(param)) {
            m_fontCodePages[m_fontIndex] = param;
        } else if (starred) {
            // {\*\panose ...} and {\*\falt ...} inside an entry
            s.dest = Dest::Skip;
        }
        return;
    }
    if (s.dest == Dest::ColourTable) {
        if (is(u"red"))
            m_red = param;
        else if (is(u"green"))
            m_green = param;
        else if (is(u"blue"))
            m_blue = param;
        return;
    }
    // Other destinations ignore formatting words; only a starred word inside an instruction
    // changes them.
    if (s.dest != Dest::Text) {
        if (starred && s.dest == Dest::FieldInstruction)
            s.dest = Dest::Skip; // {\*\datafield ...} inside an instruction
        return;
    }

    if (is(u"ansicpg")) {
        m_documentCodePage = isKnownCodePage(param) ? param : 1252;
        return;
    }
    // Character properties.
    if (is(u"b"))
        s.props.bold = on;
    else if (is(u"i"))
        s.props.italic = on;
    else if (is(u"ul") || is(u"uld") || is(u"uldb") || is(u"ulw") || is(u"uldash") || is(u"ulth") || is(u"ulwave"))
        s.props.underline = on;
    else if (is(u"ulnone"))
        s.props.underline = false;
    else if (is(u"strike") || is(u"striked"))
        s.props.strike = on;
    else if (is(u"f"))
        s.props.font = param;
    else if (is(u"fs"))
        s.props.halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24;
    else if (is(u"cf"))
        s.props.foreground = std::max(0, param);
    else if (is(u"highlight") || is(u"cb") || is(u"chcbpat"))
        s.props.background = std::max(0, param);
    else if (is(u"v"))
        s.hidden = on;
    else if (is(u"plain")) {
        // \plain resets the character properties but keeps the field link, so plain text inside a
        // link result stays a link. The font returns to \deff's.
        const QString link = s.props.link;
        s.props = CharProps{};
        s.props.font = m_defaultFont;
        s.props.link = link;
        s.hidden = false;
    } else if (is(u"deff")) {
        // Text before any \f is in the default font.
        m_defaultFont = param;
        // The default font applies only while no \f is in force.
        if (s.props.font < 0)
            s.props.font = param;
    }
    // Paragraphs.
    else if (is(u"par") || is(u"sect") || is(u"page") || is(u"row")) {
        // \sect, \page and \row end a paragraph as \par does; paragraph marks in hidden text are
        // ignored.
        if (!s.hidden)
            paragraph();
    } else if (is(u"pard"))
        s.align = Align::Left;
    else if (is(u"ql"))
        s.align = Align::Left;
    else if (is(u"qc"))
        s.align = Align::Center;
    else if (is(u"qr"))
        s.align = Align::Right;
    else if (is(u"qj"))
        s.align = Align::Justify;
    // Special characters.
    else if (is(u"line"))
        character(QChar(0x2028));
    else if (is(u"tab") || is(u"cell"))
        character(QLatin1Char('\t'));
    else if (is(u"emdash"))
        character(QChar(0x2014));
    else if (is(u"endash"))
        character(QChar(0x2013));
    else if (is(u"bullet"))
        character(QChar(0x2022));
    else if (is(u"lquote"))
        character(QChar(0x2018));
    else if (is(u"rquote"))
        character(QChar(0x2019));
    else if (is(u"ldblquote"))
        character(QChar(0x201C));
    else if (is(u"rdblquote"))
        character(QChar(0x201D));
    else if (is(u"emspace") || is(u"enspace") || is(u"qmspace"))
        character(QLatin1Char(' '));
    else if (is(u"u") && hasParam) {
        if (param >= -32768 && param <= 65535)
            character(QChar(char16_t(param < 0 ? param + 65536 : param)));
        // The next uc characters, symbols or control words are the fallback for readers without
        // Unicode, and run() drops them.
        m_skip = s.uc;
    } else if (is(u"uc"))
        s.uc = std::clamp(param, 0, 16);
    else if (is(u"bin") && param > 0)
        m_pos = std::min<qsizetype>(m_src.size(), m_pos + param);
    else if (starred)
        s.dest = Dest::Skip; // an optional destination we do not know
}

} // namespace

void parse(QStringView rtf, Sink &sink, Tables &tables)
{
    // Each call reads with a fresh Parser, while entries go into the Tables the caller passes.
    Parser(rtf, sink, tables).run();
}

} // namespace dayloom::rtf
