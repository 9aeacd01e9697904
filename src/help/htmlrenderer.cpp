#include "htmlrenderer.h"

#include "helptextformat.h"
#include "httpdecode.h"
#include "tcss.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace dayloom {

namespace {

constexpr int kMaxListLevel = 20;
constexpr int kHeadingIncrease[] = {12, 7, 5, 2, 1};
constexpr int kFontSizes[] = {4, 7, 10, 13, 14, 19, 27};

struct Attribute {
    QString name;
    QString value;
};

struct Tag {
    QString name;
    bool closing = false;
    QList<Attribute> attributes;

    QString attr(QLatin1String wanted) const
    {
        for (const Attribute &a : attributes)
            if (a.name == wanted)
                return a.value;
        return {};
    }
};

// `<a href="x" name=y>` -> name "A", attributes HREF and NAME.
Tag parseTag(const QString &text, bool closing)
{
    Tag tag;
    tag.closing = closing;
    qsizetype end = 0;
    while (end < text.size() && text[end] != u' ' && text[end] != u'/' && text[end] != u'>')
        ++end;
    tag.name = text.left(end).toUpper();
    if (end < text.size() && text[end] == u'/')
        tag.closing = true;
    QString rest = text.mid(end).trimmed();
    while (!rest.isEmpty()) {
        const qsizetype eq = rest.indexOf(u'=');
        if (eq < 0)
            break;
        Attribute attribute;
        attribute.name = rest.left(eq).trimmed().toUpper();
        rest = rest.mid(eq + 1).trimmed();
        QString value;
        if (rest.startsWith(u'"')) {
            const qsizetype close = rest.indexOf(u'"', 1);
            value = close < 0 ? rest.mid(1) : rest.mid(1, close - 1);
            rest = close < 0 ? QString() : rest.mid(close + 1);
        } else {
            const qsizetype blank = rest.indexOf(u' ');
            value = blank < 0 ? rest : rest.left(blank);
            rest = blank < 0 ? QString() : rest.mid(blank);
        }
        attribute.value = value.trimmed().remove(u'"');
        tag.attributes.append(attribute);
        rest = rest.trimmed();
    }
    return tag;
}

// A property of an inline STYLE attribute: "color" must not match inside
// "background-color", and the value runs to the next ";" or quote.
QString inlineProperty(const QString &style, QLatin1String name)
{
    const QString upper = style.toUpper();
    const QString wanted = QString(name).toUpper();
    for (qsizetype at = upper.indexOf(wanted); at >= 0; at = upper.indexOf(wanted, at + 1)) {
        const qsizetype after = at + wanted.size();
        const bool startsWord = at == 0 || !(upper[at - 1].isLetterOrNumber() || upper[at - 1] == u'-');
        const bool endsWord = after >= upper.size() || upper[after] == u' ' || upper[after] == u':';
        if (!startsWord || !endsWord)
            continue;
        qsizetype begin = after;
        while (begin < style.size() && (style[begin] == u' ' || style[begin] == u':'))
            ++begin;
        qsizetype stop = begin;
        while (stop < style.size() && style[stop] != u';' && style[stop] != u'"')
            ++stop;
        return style.mid(begin, stop - begin).trimmed();
    }
    return {};
}

struct SavedAttributes {
    int size = 0;
    QColor colour;
    QString fontName;
    HelpTextFormat style;
    Qt::Alignment alignment = Qt::AlignLeft;
};

class Renderer {
public:
    Renderer(QTextCursor &cursor, HelpLinkList &links, const HelpRenderSettings &settings)
        : m_cursor(cursor), m_links(links), m_settings(settings)
    {
        HelpTextFormat defaults;
        defaults.fontName = settings.fontName;
        defaults.size = settings.fontSize;
        m_format =
            m_cursor.document()->isEmpty() ? defaults : HelpTextFormat::fromCharFormat(m_cursor.charFormat(), defaults);
        m_linkSaved = m_format;
        m_leftIndent = m_cursor.blockFormat().leftMargin() / kPixelsPerPoint;
        m_rightIndent = m_cursor.blockFormat().rightMargin() / kPixelsPerPoint;
        std::fill(std::begin(m_counter), std::end(m_counter), -1);
    }

    void run(QString html);

private:
    void processRun(const QString &run);
    void act(const Tag &tag);

    int position() const { return m_cursor.position(); }
    void insert(const QString &text) { m_cursor.insertText(text, m_format.toCharFormat()); }
    void newLine() { m_cursor.insertBlock(m_cursor.blockFormat(), m_format.toCharFormat()); }
    Qt::Alignment alignment() const { return m_cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask; }
    void setAlignment(Qt::Alignment alignment);
    void addIndent(double left, double right);
    void applyStyleRules(const Tag &tag, const QString &element);
    void save(const QString &tag);
    void restore(const QString &tag);
    void rememberLinkFormat();
    void putBackLinkFormat();
    QString resolve(const QString &path) const;

    void paragraph(const Tag &tag);
    void list(const Tag &tag);
    void heading(const Tag &tag, int level);
    void anchor(const Tag &tag);
    void picture(const Tag &tag);
    void rule(const Tag &tag);
    void fontAttributes(const Tag &tag);
    void inlineStyle(const QString &style);
    std::optional<int> pictureSize(const Tag &tag, QLatin1String name, int client) const;

    QTextCursor &m_cursor;
    HelpLinkList &m_links;
    const HelpRenderSettings &m_settings;
    HelpTextFormat m_format;
    HelpTextFormat m_linkSaved;
    TCSS m_css;
    QHash<QString, SavedAttributes> m_saved;
    // The background in force before an inline style last set one; reapplied
    // after every restore. Unset until the first such style.
    std::optional<QBrush> m_savedBackground;
    double m_leftIndent = 0;
    double m_rightIndent = 0;

    bool m_inPre = false, m_inStyle = false, m_inScript = false, m_inHead = false, m_inTable = false;
    bool m_fontOpen = false, m_spanOpen = false, m_pOpen = false;
    int m_level = 0;
    int m_deeperLevels = 0; // lists nested beyond the levels that are counted
    bool m_indented[kMaxListLevel + 1] = {};
    int m_counter[kMaxListLevel + 1];
    bool m_justOpened = false;
    QString m_styleText;
    QString m_preFont, m_codeFont;
    int m_preSize = 0, m_codeSize = 0;
    int m_imageCount = 0;
};

void Renderer::run(QString html)
{
    // A UTF-8 byte-order mark read as single-byte text, or decoded as such.
    if (html.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
        html.remove(0, 3);
    else if (html.startsWith(QChar(0xFEFF)))
        html.remove(0, 1);

    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        if (html[i] != u'<') {
            if (m_inScript || m_inHead) {
                ++i;
                continue;
            }
            qsizetype next = html.indexOf(u'<', i);
            if (next < 0)
                next = n;
            processRun(html.mid(i, next - i));
            i = next;
            continue;
        }
        qsizetype p = i + 1;
        while (p < n && html[p] == u' ')
            ++p;
        // A comment: its "-->" must end at the sixth character after "<" or later.
        if (p < n && html[p] == u'!' && n - (p + 1) >= 5 && html.mid(p + 1, 2) == QLatin1String("--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), p + 3);
            if (end >= 0) {
                i = end + 3;
                continue;
            }
        }
        bool closing = false;
        if (p < n && html[p] == u'/') {
            closing = true;
            ++p;
        }
        const qsizetype gt = html.indexOf(u'>', p);
        if (gt < 0)
            return;
        const Tag tag = parseTag(html.mid(p, gt - p).trimmed(), closing);
        i = gt + 1;
        act(tag);
    }
}

void Renderer::processRun(const QString &run)
{
    if (m_inStyle) {
        m_styleText = run;
        return;
    }
    QString text;
    text.reserve(run.size());
    for (QChar c : run) {
        if (c == u'\t')
            c = u' ';
        if (!m_inPre) {
            if (c == u'\r' || c == u'\n')
                continue;
            if (c == u' ' && text.endsWith(u' '))
                continue;
        }
        text.append(c);
    }
    text = HttpDecode(QStringView(text));
    // A reference that decodes to byte 0 ends what is inserted of the run.
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    if (!text.isEmpty())
        insert(text);
}

void Renderer::setAlignment(Qt::Alignment value)
{
    QTextBlockFormat block = m_cursor.blockFormat();
    block.setAlignment(value);
    m_cursor.setBlockFormat(block);
}

void Renderer::addIndent(double left, double right)
{
    m_leftIndent += left;
    m_rightIndent += right;
    QTextBlockFormat block = m_cursor.blockFormat();
    block.setLeftMargin(std::max(0.0, m_leftIndent) * kPixelsPerPoint);
    block.setRightMargin(std::max(0.0, m_rightIndent) * kPixelsPerPoint);
    m_cursor.setBlockFormat(block);
}

void Renderer::applyStyleRules(const Tag &tag, const QString &element)
{
    m_css.DoCSS(m_format, m_cursor, tag.attr(QLatin1String("CLASS")), tag.attr(QLatin1String("ID")), element);
}

void Renderer::save(const QString &tag)
{
    SavedAttributes &record = m_saved[tag];
    record.size = m_format.size;
    record.colour = m_format.colour;
    record.fontName = m_format.fontName;
    record.style = m_format;
    record.alignment = alignment();
}

void Renderer::restore(const QString &tag)
{
    const auto found = m_saved.constFind(tag);
    if (found != m_saved.constEnd()) {
        if (alignment() != found->alignment)
            setAlignment(found->alignment);
        m_format.size = found->size;
        m_format.colour = found->colour;
        m_format.fontName = found->fontName;
        m_format.setStyle(found->style.bold, found->style.italic, found->style.underline, found->style.strikeout);
    }
    if (m_savedBackground)
        m_format.background = *m_savedBackground;
}

void Renderer::rememberLinkFormat()
{
    m_linkSaved = m_format;
}

void Renderer::putBackLinkFormat()
{
    m_format.setStyle(m_linkSaved.bold, m_linkSaved.italic, m_linkSaved.underline, m_linkSaved.strikeout);
    m_format.size = m_linkSaved.size;
    m_format.colour = m_linkSaved.colour;
    m_format.fontName = m_linkSaved.fontName;
}

// A relative path is looked for in the current folder, then beside the help file.
QString Renderer::resolve(const QString &path) const
{
    if (path.isEmpty() || QFileInfo::exists(path) || QDir::isAbsolutePath(path) || m_settings.folderForCSS.isEmpty())
        return path;
    const QString beside = QDir(m_settings.folderForCSS).filePath(path);
    return QFileInfo::exists(beside) ? beside : path;
}

void Renderer::act(const Tag &tag)
{
    const QString &name = tag.name;
    const bool open = !tag.closing;
    if (name == QLatin1String("B")) {
        m_format.bold = open;
    } else if (name == QLatin1String("I")) {
        m_format.italic = open;
    } else if (name == QLatin1String("U")) {
        m_format.underline = open;
    } else if (name == QLatin1String("BR")) {
        newLine();
    } else if (name == QLatin1String("CENTER")) {
        // Alignment belongs to a whole paragraph: centred text gets paragraphs
        // of its own, so neither the text before nor the centred text itself
        // is realigned by the tag at its other end.
        if (!m_cursor.block().text().trimmed().isEmpty())
            newLine();
        setAlignment(open ? Qt::AlignHCenter : Qt::AlignLeft);
    } else if (name == QLatin1String("P")) {
        paragraph(tag);
    } else if (name == QLatin1String("UL") || name == QLatin1String("OL") || name == QLatin1String("LI")) {
        list(tag);
    } else if (name.size() == 2 && name[0] == u'H' && name[1] >= u'1' && name[1] <= u'5') {
        heading(tag, name[1].unicode() - u'0');
    } else if (name == QLatin1String("A")) {
        anchor(tag);
    } else if (name == QLatin1String("IMG")) {
        if (open)
            picture(tag);
    } else if (name == QLatin1String("HR")) {
        rule(tag);
    } else if (name == QLatin1String("PRE")) {
        if (open) {
            m_inPre = true;
            save(name);
            m_preSize = m_format.size;
            m_preFont = m_format.fontName;
            newLine();
            m_format.fontName = QStringLiteral("Courier New");
            m_format.size = m_preSize - 1;
            applyStyleRules(tag, name);
        } else if (m_inPre) {
            m_inPre = false;
            newLine();
            m_format.fontName = m_preFont;
            m_format.size = m_preSize;
            restore(name);
        }
    } else if (name == QLatin1String("CODE")) {
        if (open) {
            save(name);
            m_codeSize = m_format.size;
            m_codeFont = m_format.fontName;
            m_format.fontName = QStringLiteral("Courier New");
            m_format.size = m_codeSize - 1;
            applyStyleRules(tag, name);
        } else {
            m_format.fontName = m_codeFont;
            m_format.size = m_codeSize;
            restore(name);
        }
    } else if (name == QLatin1String("STYLE")) {
        m_inStyle = open;
        if (!open) {
            m_css.LoadCSSFromString(m_styleText);
            m_styleText.clear();
        }
    } else if (name == QLatin1String("LINK")) {
        const QString href = tag.attr(QLatin1String("HREF"));
        if (tag.attr(QLatin1String("REL")).toUpper() == QLatin1String("STYLESHEET") && !href.isEmpty())
            m_css.LoadCSSFromFile(resolve(href));
    } else if (name == QLatin1String("FONT")) {
        if (open) {
            save(name);
            m_fontOpen = true;
            applyStyleRules(tag, name);
            fontAttributes(tag);
        } else if (m_fontOpen) {
            m_fontOpen = false;
            restore(name);
        }
    } else if (name == QLatin1String("SPAN")) {
        if (open) {
            m_spanOpen = true;
            save(name);
            applyStyleRules(tag, name);
            inlineStyle(tag.attr(QLatin1String("STYLE")));
        } else if (m_spanOpen) {
            m_spanOpen = false;
            restore(name);
        }
    } else if (name == QLatin1String("TABLE")) {
        newLine();
        m_inTable = open;
        if (!open) {
            insert(QStringLiteral("---------"));
            newLine();
        }
    } else if (name == QLatin1String("TR")) {
        if (open && m_inTable) {
            newLine();
            insert(QStringLiteral("---------"));
            newLine();
        }
    } else if (name == QLatin1String("TD")) {
        if (open && m_inTable) {
            newLine();
            applyStyleRules(tag, name);
        }
    } else if (name == QLatin1String("TH")) {
        if (open) {
            save(name);
            m_format.setStyle(true, false, false, false);
            applyStyleRules(tag, name);
        } else {
            restore(name);
        }
    } else if (name == QLatin1String("BLOCKQUOTE")) {
        if (open) {
            save(name);
            newLine();
            addIndent(30, 30);
            restore(name);
            applyStyleRules(tag, name);
        } else {
            newLine();
            addIndent(-30, -30);
            restore(name);
        }
    } else if (name == QLatin1String("CITE") || name == QLatin1String("Q")) {
        if (open) {
            save(name);
            m_format.italic = true;
            applyStyleRules(tag, name);
        } else {
            restore(name);
        }
    } else if (name == QLatin1String("SCRIPT")) {
        m_inScript = open;
    } else if (name == QLatin1String("HEAD")) {
        m_inHead = open;
    }
}

void Renderer::paragraph(const Tag &tag)
{
    m_pOpen = !tag.closing;
    // P, opening or closing, ends a line that has text.
    if (m_cursor.blockNumber() > 0 && !m_cursor.block().text().trimmed().isEmpty())
        newLine();
    if (tag.closing) {
        restore(tag.name);
        return;
    }
    newLine();
    save(tag.name);
    applyStyleRules(tag, tag.name);
    const QString align = tag.attr(QLatin1String("ALIGN")).toUpper();
    setAlignment(align == QLatin1String("RIGHT")    ? Qt::AlignRight
                 : align == QLatin1String("CENTER") ? Qt::AlignHCenter
                                                    : Qt::AlignLeft);
}

void Renderer::list(const Tag &tag)
{
    const bool open = !tag.closing;
    int &L = m_level;
    if (tag.name != QLatin1String("LI")) {
        const bool ordered = tag.name == QLatin1String("OL");
        if (open) {
            if (L >= kMaxListLevel) {
                // Deeper lists share the innermost counted level.
                ++m_deeperLevels;
            } else {
                L = std::max(L + 1, 1);
                m_counter[L] = ordered ? 0 : -1;
            }
            m_justOpened = true;
            newLine();
            return;
        }
        if (L == 0)
            return;
        newLine();
        m_justOpened = false;
        if (m_deeperLevels > 0) {
            --m_deeperLevels;
            return;
        }
        if (!ordered) {
            addIndent(-10, 0);
            m_indented[L] = false;
            --L;
        } else {
            m_counter[L] = -1;
            m_indented[L] = false;
            --L;
            if (m_indented[L])
                addIndent(-10, 0);
            if (L == 0)
                addIndent(-10, 0);
        }
        return;
    }
    if (!open) {
        newLine();
        return;
    }
    if (m_indented[L]) {
        m_indented[L] = false;
        if (!m_justOpened)
            newLine();
        addIndent(-10, 0);
    }
    newLine();
    if (!m_indented[L]) {
        addIndent(10, 0);
        m_indented[L] = true;
    }
    if (L >= 1 && m_counter[L] >= 0) {
        ++m_counter[L];
        insert(QString::number(m_counter[L]) + QStringLiteral(". "));
    } else {
        insert(QStringLiteral("\u2022  "));
    }
    m_justOpened = false;
}

void Renderer::heading(const Tag &tag, int level)
{
    if (tag.closing) {
        if (level <= 3)
            newLine();
        restore(tag.name);
        return;
    }
    if (m_pOpen)
        newLine();
    save(tag.name);
    newLine();
    if (level == 1) {
        newLine();
        m_format.bold = true;
    } else if (level == 3) {
        m_format.setStyle(true, true, false, false);
    } else if (level >= 4) {
        m_format.setStyle(true, false, false, false);
    }
    m_format.size += kHeadingIncrease[level - 1];
    const QString align = tag.attr(QLatin1String("ALIGN")).toUpper();
    if (align == QLatin1String("LEFT"))
        setAlignment(Qt::AlignLeft);
    else if (align == QLatin1String("RIGHT"))
        setAlignment(Qt::AlignRight);
    else if (align == QLatin1String("CENTER"))
        setAlignment(Qt::AlignHCenter);
    applyStyleRules(tag, tag.name);
}

void Renderer::anchor(const Tag &tag)
{
    if (tag.closing) {
        putBackLinkFormat();
        if (!m_links.isEmpty() && m_links.last().rec.Kind != hlkAnchor)
            m_links.last().rec.Length = position() - m_links.last().rec.Start;
        return;
    }
    rememberLinkFormat();
    m_format.underline = true;
    m_format.colour = m_settings.linkColour;
    QString href = tag.attr(QLatin1String("HREF"));
    const QString anchorName = tag.attr(QLatin1String("NAME"));
    if (!href.isEmpty()) {
        HelpLink link;
        link.rec.Start = position();
        const QString upper = href.toUpper().trimmed();
        if (upper.size() < 600 && !upper.contains(u' ') &&
            (upper.startsWith(QLatin1String("HTTP")) || upper.contains(QLatin1String("WWW.")))) {
            if (upper.startsWith(QLatin1String("WWW.")))
                href.prepend(QStringLiteral("http://"));
            link.rec.Kind = hlkURL;
        } else {
            const QString file = resolve(href);
            if (QFileInfo(file).isFile())
                href = QStringLiteral("file:///") + file;
            if (href.toLower().startsWith(QLatin1String("file:///"))) {
                insert(QStringLiteral("[FILE] "));
                link.rec.Kind = hlkFile;
            } else {
                link.rec.Kind = hlkURL;
            }
        }
        link.text = href;
        m_links.append(link);
    } else if (!anchorName.isEmpty()) {
        HelpLink link;
        link.rec.Start = position();
        if (anchorName.startsWith(QLatin1String("Contents:"))) {
            link.text = anchorName.mid(9);
            link.rec.Kind = hlkContents;
            m_links.append(link);
            newLine();
        } else {
            link.text = anchorName;
            link.rec.Kind = hlkAnchor;
            m_links.append(link);
        }
        putBackLinkFormat();
    }
}

// WIDTH or HEIGHT from the tag, then the style sheet's IMG rule, then the
// tag's class (or an id of that name): "50%" of the view, or pixels.
std::optional<int> Renderer::pictureSize(const Tag &tag, QLatin1String name, int client) const
{
    QString value = tag.attr(name);
    QString fromSheet;
    if (m_css.GetValueFromCSS(QStringLiteral("IMG"), name, fromSheet))
        value = fromSheet;
    const QString className = tag.attr(QLatin1String("CLASS"));
    if (!className.isEmpty() && m_css.GetValueFromCSS(className, name, fromSheet, QStringLiteral("CLASS")))
        value = fromSheet;
    if (value.toUpper().endsWith(QLatin1String("PX")))
        value.chop(2);
    int number = 0;
    if (value.endsWith(u'%')) {
        if (readWholeNumber(value.chopped(1).trimmed(), number) && number > 0)
            return roundHalfEven(double(client) * number / 100.0);
        return std::nullopt;
    }
    // A zero or negative size would make an empty picture: it counts as not given.
    if (readWholeNumber(value, number) && number > 0)
        return number;
    return std::nullopt;
}

void Renderer::picture(const Tag &tag)
{
    const QString src = tag.attr(QLatin1String("SRC"));
    if (src.isEmpty())
        return;
    rememberLinkFormat();
    m_format.underline = true;
    m_format.colour = m_settings.linkColour;
    std::optional<int> width = pictureSize(tag, QLatin1String("WIDTH"), m_settings.clientWidth);
    std::optional<int> height = pictureSize(tag, QLatin1String("HEIGHT"), m_settings.clientHeight);

    const QString path = resolve(src);
    const QString extension = QFileInfo(path).suffix().toUpper();
    QImage image;
    if (QFileInfo(path).isFile() && (extension == QLatin1String("JPG") || extension == QLatin1String("JPEG")))
        image.load(path, "JPEG");
    if (!image.isNull() && image.width() > 0 && image.height() > 0) {
        if (width && !height)
            height = roundHalfEven(double(*width) * image.height() / image.width());
        else if (height && !width)
            width = roundHalfEven(double(*height) * image.width() / image.height());
        const QSize size(width.value_or(image.width()), height.value_or(image.height()));
        if (size != image.size())
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QUrl name(QStringLiteral("dayloom-help-image:%1").arg(++m_imageCount));
        m_cursor.document()->addResource(QTextDocument::ImageResource, name, image);
        QTextImageFormat format;
        format.setName(name.toString());
        format.setWidth(image.width());
        format.setHeight(image.height());
        m_cursor.insertImage(format);
    } else {
        const QString alt = tag.attr(QLatin1String("ALT"));
        const QString placeholder =
            QStringLiteral("[IMAGE: \"%1\"]").arg(alt.isEmpty() ? QFileInfo(src).fileName() : alt);
        HelpLink link;
        link.text = src;
        link.rec = {qint32(position()), qint32(placeholder.size()), hlkImage};
        m_links.append(link);
        insert(placeholder);
    }
    putBackLinkFormat();
}

void Renderer::rule(const Tag &tag)
{
    const Qt::Alignment savedAlignment = alignment();
    const QColor savedColour = m_format.colour;
    const int savedSize = m_format.size;
    QString width = tag.attr(QLatin1String("WIDTH")).toUpper();
    if (width.isEmpty())
        width = QStringLiteral("60%");
    const bool percent = width.endsWith(u'%');
    if (percent)
        width.chop(1);
    else if (width.endsWith(QLatin1String("PX")))
        width.chop(2);
    int amount = -1;
    if (!readWholeNumber(width.trimmed(), amount))
        amount = -1;

    m_format.size = 10;
    newLine();
    // Centred on the rule's own line, not on the text before it.
    if (tag.attr(QLatin1String("ALIGN")).toUpper() == QLatin1String("CENTER"))
        setAlignment(Qt::AlignHCenter);
    int available = m_settings.clientWidth - m_settings.ruleMargin;
    if (!percent && amount < available)
        available = amount;
    int count = available / std::max(1, m_settings.underscoreWidth) + 1;
    if (percent)
        count = roundHalfEven(std::min(amount, 100) / 100.0 * count);
    if (count > 0) {
        HelpTextFormat line = m_format;
        line.colour = Qt::black;
        line.setStyle(false, false, false, false);
        m_cursor.insertText(QString(count, u'_'), line.toCharFormat());
    }
    newLine();
    setAlignment(savedAlignment);
    m_format.colour = savedColour;
    m_format.size = savedSize;
}

void Renderer::fontAttributes(const Tag &tag)
{
    QString size = tag.attr(QLatin1String("SIZE"));
    if (!size.isEmpty()) {
        const QChar sign = size[0];
        const bool relative = sign == u'+' || sign == u'-';
        if (relative)
            size.remove(0, 1);
        int n = 0;
        if (readWholeNumber(size.trimmed(), n)) {
            if (relative)
                m_format.size += (sign == u'+' ? 3 : -3) * n;
            else if (n >= 1 && n <= 7)
                m_format.size = kFontSizes[n - 1];
        }
    }
    const int colour = CSSColourValue(tag.attr(QLatin1String("COLOR")));
    if (colour >= 0)
        m_format.colour = QColor::fromRgb(QRgb(colour));
    const QString face = tag.attr(QLatin1String("FACE"));
    if (!face.isEmpty())
        m_format.fontName = face;
    inlineStyle(tag.attr(QLatin1String("STYLE")));
}

void Renderer::inlineStyle(const QString &style)
{
    if (style.isEmpty())
        return;
    const QString family = inlineProperty(style, QLatin1String("font-family"));
    if (!family.isEmpty())
        m_format.fontName = family;
    const QString size = inlineProperty(style, QLatin1String("font-size"));
    if (!size.isEmpty())
        CSSFontSizeValue(size, m_format.size);
    const int background = CSSColourValue(inlineProperty(style, QLatin1String("background-color")));
    if (background >= 0) {
        m_savedBackground = m_format.background;
        m_format.background = QBrush(QColor::fromRgb(QRgb(background)));
    }
    const QString fontStyle = inlineProperty(style, QLatin1String("font-style")).toUpper();
    if (fontStyle == QLatin1String("BOLD"))
        m_format.setStyle(true, false, false, false);
    else if (fontStyle == QLatin1String("ITALIC"))
        m_format.setStyle(false, true, false, false);
    else if (fontStyle == QLatin1String("UNDERLINE"))
        m_format.setStyle(false, false, true, false);
    else if (fontStyle == QLatin1String("STRIKEOUT"))
        m_format.setStyle(false, false, false, true);
    const int colour = CSSColourValue(inlineProperty(style, QLatin1String("color")));
    if (colour >= 0)
        m_format.colour = QColor::fromRgb(QRgb(colour));
}

} // namespace

void InputHTML(QTextCursor &cursor, const QString &html, HelpLinkList &links, const HelpRenderSettings &settings)
{
    // One edit block: the document lays out once, at the end.
    cursor.beginEditBlock();
    struct EndEdit {
        QTextCursor &cursor;
        ~EndEdit() { cursor.endEditBlock(); }
    } endEdit{cursor};
    Renderer(cursor, links, settings).run(html);
}

} // namespace dayloom
