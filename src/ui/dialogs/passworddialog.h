#pragma once

#include <session/sessioninterfaces.h>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dayloom {

// Asks for the plan folder's password: the present one, a new one typed twice
// (with a plain word on its strength, live as it is typed), or both. OK stays
// off until what is typed can serve.
class PasswordDialog final : public QDialog {
    Q_OBJECT
public:
    explicit PasswordDialog(PasswordPrompts::Ask ask, const QString &error = {}, QWidget *parent = nullptr);
    ~PasswordDialog() override;

    PasswordPrompts::Answer answer() const;

private:
    void check();

    PasswordPrompts::Ask m_ask;
    QLineEdit *m_present = nullptr;
    QLineEdit *m_new = nullptr;
    QLineEdit *m_repeat = nullptr;
    QLabel *m_strength = nullptr;
    QLabel *m_mismatch = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace dayloom
