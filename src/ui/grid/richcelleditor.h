#pragma once

#include <QPointer>
#include <QTextEdit>

#include <functional>
#include <memory>

class QMenu;

namespace dayloom {

class Messages;
class RichEditorHighlighter;
class SpellChecker;

// The editor of the daily diary's notes and diary areas: several lines with character formatting and pictures;
// Enter breaks the line, the caret starts after the last character, a vertical scroll bar is always there.
// With "Show URLs" on it finds links by itself and a click opens one; with "Spell checking" on misspelt words
// are underlined and the pop-up menu offers corrections. The cell stores RTF.
class RichCellEditor final : public QTextEdit {
    Q_OBJECT
public:
    explicit RichCellEditor(QWidget *parent = nullptr);
    ~RichCellEditor() override;

    // What the settings ask of it, applied at once.
    void setShowUrls(bool on);
    bool showUrls() const { return m_showUrls; }
    void setSpellChecking(bool on);
    bool spellChecking() const { return m_spellChecking; }
    // The dictionary; by default one shared by every editor, of the user's locale.
    void setSpellChecker(std::shared_ptr<const SpellChecker> checker);

    // Where "Insert image" reports a picture that cannot be read; message boxes when none is set.
    void setMessages(Messages *messages) { m_messages = messages; }
    // The open dialog of "Insert image" (title, start folder, filter); empty when cancelled.
    using FileDialog = std::function<QString(const QString &title, const QString &folder, const QString &filter)>;
    void setFileDialog(FileDialog dialog) { m_fileDialog = std::move(dialog); }
    // The folder "Insert image" starts in, and the one it took a picture from last.
    void setImageFolder(const QString &folder) { m_imageFolder = folder; }
    QString imageFolder() const { return m_imageFolder; }
    // Opens a clicked link's target; the desktop's default program by default.
    void setLinkOpener(std::function<void(const QString &target)> opener) { m_linkOpener = std::move(opener); }

    void loadCellText(const QString &cellText);
    // The text to store: the unchanged cell text while the user changed nothing, so a formatted cell is not
    // rewritten by merely opening it; otherwise RTF, or plain text with CR LF line breaks when nothing in
    // the document needs RTF (no formatting, no picture), which keeps such notes readable and searchable.
    QString cellText() const;
    bool isChanged() const;

    void moveCaretToEnd();

    // The pop-up menu as it opens at a point of the viewport, its items enabled for the moment; with spell
    // checking on and a misspelt word under the point, corrections come first. The caller owns it.
    QMenu *createPopupMenu(const QPoint &viewportPos);
    // "Insert image": asks for a picture file and puts the picture at the caret.
    void reinsertImage();
    // Reads a picture file (any format the image readers decode) and puts it at the caret, replacing the
    // selection; the clipboard is left alone. On failure the reader's error is shown and nothing is inserted.
    bool insertImageFile(const QString &path);
    // Delete: removes a non-empty selection.
    void deleteSelection();
    // The target of a detected link at a point of the viewport; empty when none or links are off.
    QString linkAt(const QPoint &viewportPos) const;

    // The title of the "Insert image" dialog.
    static QString imageDialogTitle();

signals:
    // "Insert image" took a picture from this folder.
    void imageFolderChanged(const QString &folder);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    void updateHighlighter();
    void showMessage(const QString &text);
    void openLink(const QString &target);

    QString m_original;
    bool m_showUrls = true;
    bool m_spellChecking = true;
    std::shared_ptr<const SpellChecker> m_checker;
    QPointer<RichEditorHighlighter> m_highlighter;
    Messages *m_messages = nullptr;
    FileDialog m_fileDialog;
    QString m_imageFolder;
    std::function<void(const QString &)> m_linkOpener;
    QString m_pressedLink;
};

} // namespace dayloom
