#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace dayloom {

// Shows a new plan folder's recovery key, once: copy it or print it, and tick
// that it is kept before the dialog lets go.
class RecoveryKeyDialog final : public QDialog {
    Q_OBJECT
public:
    explicit RecoveryKeyDialog(const QString &recoveryKey, QWidget *parent = nullptr);
    ~RecoveryKeyDialog() override;

    // Printing for tests; unset: the print dialog, then the printer.
    void setPrinter(std::function<void(const QString &text)> print) { m_print = std::move(print); }

    void reject() override;

private:
    void print();

    QString m_key;
    QLineEdit *m_field;
    QCheckBox *m_kept;
    QPushButton *m_close;
    std::function<void(const QString &)> m_print;
};

} // namespace dayloom
