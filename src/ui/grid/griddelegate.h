#pragma once

#include <pages/cellrules.h>

#include <QColor>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>

class QTextDocument;

namespace dayloom {

class MarkupLayout;

// Turns the page model's roles into pixels and opens the cell editors. The
// markup of each cell is parsed and laid out once and kept until its text,
// font or the page changes, so scrolling a large page only draws.
class GridDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(QObject *parent = nullptr);
    ~GridDelegate() override;

    // The selection colour a light page is drawn with.
    static QColor selectionColour() { return QColor(239, 246, 252); }
    // Whether the palette is a dark one (light text on a dark base).
    static bool isDark(const QPalette &palette);
    // A page's own colour (white cells, headings, the selection) as the palette shows it: as it is on a light
    // palette, its dark equivalent on a dark one.
    static QColor pageColour(const QColor &colour, const QPalette &palette);
    // What a cell is filled with: its page colour, the selection's, or the palette's base.
    static QColor cellBackground(const QModelIndex &index, bool selected, const QPalette &palette);
    // Pixels between a cell's border and its text.
    static constexpr int kTextMargin = 3;
    // The current cell of a focused grid is framed this wide, inside its border.
    static constexpr int kCurrentFrameWidth = 2;
    // The current cell's frame on a cell of that background: the palette's highlight, made to stand out 3:1.
    static QColor currentCellColour(const QColor &background, const QPalette &palette);

    void setTextColour(const QColor &colour) { m_textColour = colour; }
    QColor textColour() const { return m_textColour; }
    // Whether cells hold rich text (drawn as plain lines) rather than markup.
    void setRichCellTest(std::function<bool(const QModelIndex &)> test) { m_isRich = std::move(test); }
    // Whether the rich cells show the links their editor finds ("Show URLs"), asked as they are drawn.
    void setRichLinkTest(std::function<bool()> test) { m_richLinks = std::move(test); }
    // The colour of a rich cell's links on a cell of that background: the palette's link colour, made to
    // read 4.5:1 there.
    static QColor linkColour(const QColor &background, const QPalette &palette);
    // Whether web addresses in plain text show as links (the card information page).
    void setAutoLinks(bool on);
    bool autoLinks() const { return m_autoLinks; }
    // Rewrites an edited text before it is stored (column, row, text).
    void setCommitFilter(std::function<QString(const QModelIndex &, const QString &)> filter)
    {
        m_commitFilter = std::move(filter);
    }

    // Told of every text an editor changed in a cell (cell, text before, text after).
    void setEditStored(std::function<void(const QModelIndex &, const QString &, const QString &)> stored)
    {
        m_editStored = std::move(stored);
    }
    // Sets up each editor once it exists (the rich editor's settings).
    void setEditorSetup(std::function<void(QWidget *, const QModelIndex &)> setup) { m_editorSetup = std::move(setup); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    // The editor open now and its cell (none when no editor is open).
    QWidget *openEditor() const { return m_editor; }
    QModelIndex openEditorIndex() const { return m_editorIndex; }

    // The link target under a point of a cell drawn in `cellRect`; empty when none.
    QString linkAt(const QModelIndex &index, const QRect &cellRect, const QFont &font, const QPoint &point) const;
    // Whether the cell's text fits its rect without being cut.
    bool textFits(const QModelIndex &index, const QRect &cellRect, const QFont &font) const;

    // Drops every cached layout (page rebuilt, font changed).
    void clearCache();
    // Drops one cell's layout.
    void forget(const QModelIndex &index);

    static QRect textRect(const QRect &cellRect);
    static QFont cellFont(const QFont &base, const QModelIndex &index);

protected:
    // The keys that end an edit, and the focus leaving for a dialog (see the definition).
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    struct Entry;
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                      const QColor &background, const QColor &text) const;
    static void drawCurrentCellFrame(QPainter &painter, const QRect &cell, const QColor &colour);
    Entry &entryFor(const QModelIndex &index, const QFont &font, const QColor &background,
                    const QColor &linkColour) const;
    MarkupLayout &layoutFor(const QModelIndex &index, const QFont &font, const QColor &background = {}) const;
    QTextDocument &documentFor(Entry &entry, const QSizeF &room, qreal pixelRatio) const;
    mutable QHash<quint64, std::shared_ptr<Entry>> m_cache;
    QColor m_textColour = QColor(0, 0, 0);
    bool m_autoLinks = false;
    std::function<bool(const QModelIndex &)> m_isRich;
    std::function<bool()> m_richLinks;
    std::function<QString(const QModelIndex &, const QString &)> m_commitFilter;
    std::function<void(QWidget *, const QModelIndex &)> m_editorSetup;
    std::function<void(const QModelIndex &, const QString &, const QString &)> m_editStored;
    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_editorIndex;
};

} // namespace dayloom
