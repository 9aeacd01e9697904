#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace dayloom {

// "Rename Entry": asks for the special name of a saved entry. An empty name
// removes it.
class RenameEntry final : public QDialog {
    Q_OBJECT
public:
    explicit RenameEntry(QWidget *parent = nullptr);

    QString entryName() const;
    QLineEdit *edit() const { return m_edit; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QLineEdit *m_edit;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace dayloom
