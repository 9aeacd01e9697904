#pragma once

// The help renderer's state. Internal to the help library.

#include "helplinks.h"
#include "helptextformat.h"
#include "htmlrenderer.h"
#include "htmltag.h"
#include "tcss.h"

#include <QHash>
#include <QTextCursor>

#include <algorithm>
#include <optional>

namespace dayloom::detail {

inline constexpr int kMaxListLevel = 20;
inline constexpr int kHeadingIncrease[] = {12, 7, 5, 2, 1};
inline constexpr int kFontSizes[] = {4, 7, 10, 13, 14, 19, 27};

// A picture's width or height as the page gives it: pixels, or a share of the
// view in percent; an amount of 0 means not given.
struct PictureLength {
    int amount = 0;
    bool percent = false;
};

struct SavedAttributes {
    int size = 0;
    QColor colour;
    QString fontName;
    HelpTextFormat style;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// The state of one render; the tag handlers live in two files.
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
    QString linkedFile(const QString &href) const;

    void paragraph(const Tag &tag);
    void list(const Tag &tag);
    void heading(const Tag &tag, int level);
    void anchor(const Tag &tag);
    void picture(const Tag &tag);
    void rule(const Tag &tag);
    void fontAttributes(const Tag &tag);
    void inlineStyle(const QString &style);
    PictureLength pictureSize(const Tag &tag, QLatin1String name) const;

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

} // namespace dayloom::detail
