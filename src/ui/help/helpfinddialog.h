#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace dayloom {

// The help window's find dialog: a text, match case, whole word, Find Next.
class HelpFindDialog final : public QDialog {
    Q_OBJECT
public:
    explicit HelpFindDialog(QWidget *parent = nullptr);

    QString findText() const;
    void setFindText(const QString &text);
    bool matchCase() const;
    void setMatchCase(bool on);
    bool wholeWord() const;
    void setWholeWord(bool on);

signals:
    void findNextRequested();

private:
    QLineEdit *m_text;
    QCheckBox *m_matchCase;
    QCheckBox *m_wholeWord;
};

} // namespace dayloom
