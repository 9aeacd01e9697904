// The tag handlers of the help renderer that change paragraphs, lists,
// headings, links, pictures, rules and fonts.
#include "helpobjects.h"
#include "htmlrenderer_p.h"
#include "httpdecode.h"

#include <planner/regularfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>

namespace dayloom::detail {

// Opening and closing P both end a line that already has text; an opening P then adds a further
// empty line, so "Hello<p>World" leaves one blank line between the two. A closing P puts back what
// the matching opening saved under the name P.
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
    // The attributes are saved before the style sheet and ALIGN change them, so the closing P can
    // return to them.
    save(tag.name);
    applyStyleRules(tag, tag.name);
    // Any ALIGN other than RIGHT or CENTER, including none, sets left alignment, so a paragraph
    // never keeps the alignment of the block before it.
    const QString align = tag.attr(QLatin1String("ALIGN")).toUpper();
    setAlignment(align == QLatin1String("RIGHT")    ? Qt::AlignRight
                 : align == QLatin1String("CENTER") ? Qt::AlignHCenter
                                                    : Qt::AlignLeft);
}

// Handles UL, OL and LI. m_level counts open lists up to kMaxListLevel; m_counter holds the last
// number given at each level, or -1 for bullets; m_indented records whether a level's 10-point
// indent is in force.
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
                // std::max keeps the first list at level 1 even if m_level were below 0. An OL
                // starts its counter at 0, so its first item is numbered 1.
                L = std::max(L + 1, 1);
                m_counter[L] = ordered ? 0 : -1;
            }
            m_justOpened = true;
            newLine();
            return;
        }
        // A closing list tag with no list open is ignored.
        if (L == 0)
            return;
        newLine();
        m_justOpened = false;
        // A list beyond the deepest counted level only drops its extra count; the counted level,
        // its counter and its indent stay as they are.
        if (m_deeperLevels > 0) {
            --m_deeperLevels;
            return;
        }
        // The closing tag's own name chooses the branch, so a closing OL after an opening UL takes
        // the ordered path.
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
    // A later item at the same level takes its indent off here and puts it back below, so each
    // level keeps a single 10-point step. The extra newline is skipped right after the list tag,
    // which already began a line.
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
    // Numbers count up per item: "<OL><LI>a<LI>b" gives "1. a" and "2. b". At level 0, or in a UL,
    // a bullet is written; m_counter[0] is -1 from the constructor.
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
    // Closing H1 to H3 end their line before restoring; H4 and H5 only restore.
    if (tag.closing) {
        if (level <= 3)
            newLine();
        restore(tag.name);
        return;
    }
    // An open paragraph is ended first, so the heading starts on a line of its own.
    if (m_pOpen)
        newLine();
    save(tag.name);
    newLine();
    // H1 gets one more empty line above it and turns bold. Going by the argument order inlineStyle
    // uses (bold, italic, underline, strikeout), H3 becomes bold italic and H4 and H5 bold; H2
    // keeps the current style.
    if (level == 1) {
        newLine();
        m_format.bold = true;
    } else if (level == 3) {
        m_format.setStyle(true, true, false, false);
    } else if (level >= 4) {
        m_format.setStyle(true, false, false, false);
    }
    // level must be 1 to 5, the length of kHeadingIncrease: saturatedSize receives a step of 12
    // for H1, down to 1 for H5.
    m_format.size = saturatedSize(m_format.size, kHeadingIncrease[level - 1]);
    // Unlike P, a heading without ALIGN keeps the alignment already in force.
    const QString align = tag.attr(QLatin1String("ALIGN")).toUpper();
    if (align == QLatin1String("LEFT"))
        setAlignment(Qt::AlignLeft);
    else if (align == QLatin1String("RIGHT"))
        setAlignment(Qt::AlignRight);
    else if (align == QLatin1String("CENTER"))
        setAlignment(Qt::AlignHCenter);
    // Style rules come last, so they act on top of the tag's own attributes.
    applyStyleRules(tag, tag.name);
}

void Renderer::anchor(const Tag &tag)
{
    // A closing A puts back the format saved at the opening and, unless the last link is a named
    // anchor, sets that link's length to the text since its start.
    if (tag.closing) {
        putBackLinkFormat();
        if (!m_links.isEmpty() && m_links.last().rec.Kind != hlkAnchor)
            m_links.last().rec.Length = position() - m_links.last().rec.Start;
        return;
    }
    // The link format is applied before the kind is known; with neither HREF nor NAME the text
    // stays underlined in the link colour until the closing A.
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
        } else if (const QString file = linkedFile(href); !file.isEmpty()) {
            // Shown and opened by its full path, whether or not it is there.
            href = QUrl::fromLocalFile(file).toString();
            // The prefix is inserted after Start was recorded, so it lies inside the link's span.
            insert(QCoreApplication::translate("dayloom::HtmlRenderer", "[FILE] ", "before a link to a file"));
            link.rec.Kind = hlkFile;
        } else {
            // An HREF that is neither a web address nor a file found by linkedFile is kept as
            // written, with kind URL.
            link.rec.Kind = hlkURL;
        }
        link.text = href;
        m_links.append(link);
    } else if (!anchorName.isEmpty()) {
        HelpLink link;
        link.rec.Start = position();
        // A NAME beginning "Contents:" is a contents marker: the text after those 9 characters
        // becomes the link text, the decoded and simplified TITLE the caption, and the marker ends
        // the line.
        if (anchorName.startsWith(QLatin1String("Contents:"))) {
            link.text = anchorName.mid(9);
            link.caption = httpDecode(tag.attr(QLatin1String("TITLE"))).simplified();
            link.rec.Kind = hlkContents;
            m_links.append(link);
            newLine();
        } else {
            link.text = anchorName;
            link.rec.Kind = hlkAnchor;
            m_links.append(link);
        }
        // Named anchors and contents markers show no link style, so the format is put back at
        // once.
        putBackLinkFormat();
    }
}

// WIDTH or HEIGHT from the tag, then the style sheet's IMG rule, then the
// tag's class (or an id of that name): "50%" of the view, or pixels.
PictureLength Renderer::pictureSize(const Tag &tag, QLatin1String name) const
{
    // Later sources win: a class rule overrides the IMG rule, which overrides the attribute. "50%"
    // gives {50, true}, "120px" gives {120, false}, and "0" or "-5" count as not given.
    QString value = tag.attr(name);
    QString fromSheet;
    if (m_css.GetValueFromCSS(QStringLiteral("IMG"), name, fromSheet))
        value = fromSheet;
    const QString className = tag.attr(QLatin1String("CLASS"));
    if (!className.isEmpty() && m_css.GetValueFromCSS(className, name, fromSheet, QStringLiteral("CLASS")))
        value = fromSheet;
    if (value.toUpper().endsWith(QLatin1String("PX")))
        value.chop(2);
    const bool percent = value.endsWith(u'%');
    if (percent)
        value = value.chopped(1).trimmed();
    // A zero or negative size would make an empty picture: it counts as not given.
    int number = 0;
    if (readWholeNumber(value, number) && number > 0)
        return {number, percent};
    return {};
}

void Renderer::picture(const Tag &tag)
{
    const QString src = tag.attr(QLatin1String("SRC"));
    // With no SRC nothing is inserted, not even a placeholder.
    if (src.isEmpty())
        return;
    // The link format is in force so that a placeholder reads as a link; it is put back at the
    // end.
    rememberLinkFormat();
    m_format.underline = true;
    m_format.colour = m_settings.linkColour;
    const PictureLength width = pictureSize(tag, QLatin1String("WIDTH"));
    const PictureLength height = pictureSize(tag, QLatin1String("HEIGHT"));

    const QString path = resolve(src);
    const QString extension = QFileInfo(path).suffix().toUpper();
    QImage image;
    // Only files ending in .jpg or .jpeg, read within kPictureFileLimit, are loaded; any other
    // picture, or one that cannot be read or decoded, is shown as a placeholder.
    if (extension == QLatin1String("JPG") || extension == QLatin1String("JPEG")) {
        if (const std::optional<QByteArray> bytes = readRegularFile(path, kPictureFileLimit))
            image.loadFromData(*bytes, "JPEG");
    }
    if (!image.isNull() && image.width() > 0 && image.height() > 0) {
        // Each loaded picture gets its own resource name in the document, numbered 1, 2 and on
        // within this render; the count does not rise for placeholders.
        const QUrl name(QStringLiteral("dayloom-help-image:%1").arg(++m_imageCount));
        if (width.percent || height.percent) {
            // Sized at each layout against the view, and drawn from the picture itself.
            m_cursor.document()->addResource(QTextDocument::ImageResource, name, image);
            QTextCharFormat format;
            format.setObjectType(kHelpPictureObject);
            format.setProperty(kPictureName, name.toString());
            format.setProperty(kPictureSize, QSizeF(image.size()));
            format.setProperty(kPictureWidth, width.amount);
            format.setProperty(kPictureWidthPercent, width.percent);
            format.setProperty(kPictureHeight, height.amount);
            format.setProperty(kPictureHeightPercent, height.percent);
            format.setProperty(kFallbackWidth, m_settings.clientWidth - m_settings.ruleMargin);
            format.setProperty(kFallbackHeight, m_settings.clientHeight);
            // The document is marked so that code reading kHelpHeightSharesProperty knows some
            // picture's height follows the view.
            if (height.percent)
                m_cursor.document()->setProperty(kHelpHeightSharesProperty, true);
            m_cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
        } else {
            // One side given in pixels fixes the other by the picture's ratio, rounded half to
            // even: a 400 by 300 picture with WIDTH=200 gets height 150. With neither side given
            // the picture keeps its own size.
            int w = width.amount, h = height.amount;
            if (w > 0 && h <= 0)
                h = roundHalfEven(double(w) * image.height() / image.width());
            else if (h > 0 && w <= 0)
                w = roundHalfEven(double(h) * image.width() / image.height());
            const QSize size(w > 0 ? w : image.width(), h > 0 ? h : image.height());
            if (size != image.size())
                image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_cursor.document()->addResource(QTextDocument::ImageResource, name, image);
            QTextImageFormat format;
            format.setName(name.toString());
            format.setWidth(image.width());
            format.setHeight(image.height());
            m_cursor.insertImage(format);
        }
    } else {
        // The placeholder shows the ALT text, or the file name of SRC when ALT is empty; it is
        // recorded as an image link over exactly its own characters, with the resolved path as the
        // link text.
        const QString alt = tag.attr(QLatin1String("ALT"));
        const QString placeholder =
            QCoreApplication::translate("dayloom::HtmlRenderer", "[IMAGE: \"%1\"]", "a picture that cannot be shown")
                .arg(alt.isEmpty() ? QFileInfo(src).fileName() : alt);
        HelpLink link;
        link.text = path;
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
    // Width defaults to 60% of the line, and "200PX" or "200" means 200 pixels. A width that is
    // not a positive whole number inserts no rule, only the line breaks around where it would be.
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

    // The rule's line is set in size 10; the saved size is put back at the end.
    m_format.size = 10;
    // The line break comes before ALIGN so that only the rule's own block is centred.
    newLine();
    // Centred on the rule's own line, not on the text before it.
    if (tag.attr(QLatin1String("ALIGN")).toUpper() == QLatin1String("CENTER"))
        setAlignment(Qt::AlignHCenter);
    if (amount > 0) {
        // One object as wide as its share of the line at each layout, drawn in
        // the view's text colour.
        HelpTextFormat plain = m_format;
        plain.colour = QColor();
        plain.setStyle(false, false, false, false);
        QTextCharFormat line = plain.toCharFormat();
        line.setObjectType(kHelpRuleObject);
        line.setProperty(percent ? kRulePercent : kRulePixels, amount);
        line.setProperty(kFallbackWidth, m_settings.clientWidth - m_settings.ruleMargin);
        m_cursor.insertText(QString(QChar::ObjectReplacementCharacter), line);
    }
    // The block after the rule copies the rule's block format, so the saved alignment has to be
    // set again on it.
    newLine();
    setAlignment(savedAlignment);
    m_format.colour = savedColour;
    m_format.size = savedSize;
}

void Renderer::fontAttributes(const Tag &tag)
{
    // A relative SIZE moves by 3 per step through saturatedSize, computed in 64 bits: "+2" passes
    // 6 and "-1" passes -3. A plain 1 to 7 picks from kFontSizes, so 3 gives 10; other plain
    // numbers are ignored.
    QString size = tag.attr(QLatin1String("SIZE"));
    if (!size.isEmpty()) {
        const QChar sign = size[0];
        const bool relative = sign == u'+' || sign == u'-';
        if (relative)
            size.remove(0, 1);
        int n = 0;
        if (readWholeNumber(size.trimmed(), n)) {
            if (relative)
                m_format.size = saturatedSize(m_format.size, (sign == u'+' ? 3 : -3) * qint64(n));
            else if (n >= 1 && n <= 7)
                m_format.size = kFontSizes[n - 1];
        }
    }
    // Only a colour value of 0 or more is applied; a negative result leaves the colour as it is.
    const int colour = cssColourValue(tag.attr(QLatin1String("COLOR")));
    if (colour >= 0)
        m_format.colour = QColor::fromRgb(QRgb(colour));
    const QString face = tag.attr(QLatin1String("FACE"));
    if (!face.isEmpty())
        m_format.fontName = face;
    // STYLE is read last, so its properties override SIZE, COLOR and FACE.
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
        cssFontSizeValue(size, m_format.size);
    // The background in force is kept in m_savedBackground before it is replaced, so it can be
    // reapplied after a restore.
    const int background = cssColourValue(inlineProperty(style, QLatin1String("background-color")));
    if (background >= 0) {
        m_savedBackground = m_format.background;
        m_format.background = QBrush(QColor::fromRgb(QRgb(background)));
    }
    // font-style is matched in any case against BOLD, ITALIC, UNDERLINE and STRIKEOUT, each
    // choosing one setStyle combination; any other value changes nothing.
    const QString fontStyle = inlineProperty(style, QLatin1String("font-style")).toUpper();
    if (fontStyle == QLatin1String("BOLD"))
        m_format.setStyle(true, false, false, false);
    else if (fontStyle == QLatin1String("ITALIC"))
        m_format.setStyle(false, true, false, false);
    else if (fontStyle == QLatin1String("UNDERLINE"))
        m_format.setStyle(false, false, true, false);
    else if (fontStyle == QLatin1String("STRIKEOUT"))
        m_format.setStyle(false, false, false, true);
    // color does not pick up the value of background-color, because inlineProperty rejects a match
    // that follows a hyphen.
    const int colour = cssColourValue(inlineProperty(style, QLatin1String("color")));
    if (colour >= 0)
        m_format.colour = QColor::fromRgb(QRgb(colour));
}

} // namespace dayloom::detail
