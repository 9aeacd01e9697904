/*
 * Builds the modal prompt for the plan folder's password in one of five wordings chosen by the Ask
 * value. wordingOf decides which fields exist, and the constructor creates only those. check()
 * runs on every keystroke: it refreshes the strength and mismatch lines and switches OK on or off.
 * A field that was not asked stays null, and check() and answer() test for null before using it.
 * answer() is read once the dialog is accepted and gives empty text for any field that was not
 * asked.
 */
#include "passworddialog.h"

#include <vault/keyring.h>
#include <vault/secretkey.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dayloom {

using Ask = PasswordPrompts::Ask;

namespace {

// Unparented on return; the dialog owns it once its layout is installed. Password echo keeps the
// typed text off the screen.
QLineEdit *passwordField(const char *name)
{
    auto *field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setEchoMode(QLineEdit::Password);
    field->setMinimumWidth(260);
    return field;
}

// Plain text format, so an intro or an error is never read as rich text markup.
QLabel *plainLabel(const QString &text, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// Which fields a prompt has: the present password when present is not empty, and the new one typed
// twice when asksNew is set.
struct Wording {
    QString title;
    QString intro;
    QString present; // the present password's label; empty: not asked
    bool asksNew = false;
};

Wording wordingOf(Ask ask)
{
    switch (ask) {
    case Ask::Unlock:
        return {
            PasswordDialog::tr("Unlock the plan folder"),
            PasswordDialog::tr("The plan folder is encrypted. Type its password, or the recovery key if the password "
                               "is lost."),
            PasswordDialog::tr("&Password or recovery key:"), false};
    case Ask::FinishTurnOn:
        return {PasswordDialog::tr("Encrypt the plan folder"),
                PasswordDialog::tr("Some pages of the plan folder are not encrypted yet. Type the folder's password to "
                                   "encrypt them."),
                PasswordDialog::tr("&Password:"), false};
    case Ask::TurnOff:
        return {
            PasswordDialog::tr("Turn encryption off"),
            PasswordDialog::tr("Every page of the plan folder will be stored as plain text again. Type the password "
                               "to go on."),
            PasswordDialog::tr("&Password:"), false};
    case Ask::NewPassword:
        return {
            PasswordDialog::tr("Encrypt the plan folder"),
            PasswordDialog::tr("Choose the password that opens the plan folder. Without it, or the recovery key shown "
                               "next, nobody can read the pages, you included."),
            QString(), true};
    case Ask::ChangePassword:
        return {PasswordDialog::tr("Change User Password"),
                PasswordDialog::tr("The pages stay as they are; only the password that opens them changes."),
                PasswordDialog::tr("&Present password or recovery key:"), true};
    }
    // Reached for a value that none of the cases names: empty wording and no field at all.
    return {};
}

} // namespace

// The listed flags give a title bar, a system menu and a close button and nothing else.
PasswordDialog::PasswordDialog(Ask ask, const QString &error, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ask(ask)
{
    const Wording words = wordingOf(ask);
    setObjectName(QStringLiteral("passworddialog"));
    setWindowTitle(words.title);

    auto *layout = new QVBoxLayout(this);
    // The dialog takes the layout's size hint and cannot be resized by hand; it grows as the
    // strength and mismatch lines fill.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *intro = plainLabel(words.intro, "passwordintro");
    intro->setMaximumWidth(420);
    layout->addWidget(intro);
    // An error from the last try is shown in bold above the fields; an empty error adds nothing.
    if (!error.isEmpty()) {
        auto *shownError = plainLabel(error, "passworderror");
        QFont bold = shownError->font();
        bold.setBold(true);
        shownError->setFont(bold);
        layout->addWidget(shownError);
    }

    auto *form = new QFormLayout;
    if (!words.present.isEmpty()) {
        m_present = passwordField("presentpassword");
        form->addRow(words.present, m_present);
        // Each field is connected to check(), so OK follows every keystroke in any field.
        connect(m_present, &QLineEdit::textChanged, this, &PasswordDialog::check);
    }
    if (words.asksNew) {
        m_new = passwordField("newpassword");
        m_repeat = passwordField("repeatpassword");
        m_strength = plainLabel(QString(), "passwordstrength");
        m_mismatch = plainLabel(QString(), "passwordmismatch");
        form->addRow(tr("&New password:"), m_new);
        form->addRow(QString(), m_strength);
        form->addRow(tr("&Type it again:"), m_repeat);
        form->addRow(QString(), m_mismatch);
        connect(m_new, &QLineEdit::textChanged, this, &PasswordDialog::check);
        connect(m_repeat, &QLineEdit::textChanged, this, &PasswordDialog::check);
    }
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("okbutton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelbutton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    (m_present ? m_present : m_new)->setFocus();
    // Run once before any typing, so OK starts off whenever a field must still be filled.
    check();
}

// Runs before QWidget's destructor deletes the child fields, so they are still there to clear.
PasswordDialog::~PasswordDialog()
{
    // The fields' own copies cannot be reached; their text at least goes.
    for (QLineEdit *field : {m_present, m_new, m_repeat})
        if (field)
            field->clear();
}

void PasswordDialog::check()
{
    // Without a present-password field nothing is needed from it; with one, it must not be empty.
    bool ready = !m_present || !m_present->text().isEmpty();
    if (m_new) {
        const QString typed = m_new->text();
        const QString again = m_repeat->text();
        //: %1: how hard the new password is to guess ("weak", "strong").
        m_strength->setText(typed.isEmpty() ? QString() : tr("Strength: %1").arg(passwordStrengthHint(typed)));
        // Said once the second typing can no longer become the first.
        const bool differ = !again.isEmpty() && (!typed.startsWith(again) || again.size() >= typed.size()) &&
                            typed != again;
        // Example: with new "secret", the repeat "sec" shows no line because more typing can still
        // match, "sex" or "secrets" shows the line, and "secret" clears it.
        m_mismatch->setText(differ ? tr("The two passwords differ.") : QString());
        // OK also needs a non-empty new password that is typed the same both times.
        ready = ready && !typed.isEmpty() && typed == again;
    }
    m_ok->setEnabled(ready);
}

PasswordPrompts::Answer PasswordDialog::answer() const
{
    // Empty text for any field this prompt did not create.
    return {m_present ? m_present->text() : QString(), m_new ? m_new->text() : QString()};
}

} // namespace dayloom
