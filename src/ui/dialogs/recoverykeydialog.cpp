/*
 * Shows a newly made recovery key once, in a read-only fixed-width field, with Copy and Print
 * buttons. Close stays off until a tick box is checked, and reject() ignores Esc and the close
 * button until then. The key is kept in m_key for copying and printing. It is cleared from the
 * field and passed to wipe when the dialog goes.
 */
#include "recoverykeydialog.h"

#include <vault/secretkey.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace dayloom {

namespace {

// The key is put into the translated sheet with arg(), so the returned text holds the key and the
// caller must wipe it.
QString printedText(const QString &key)
{
    //: The printed sheet of the recovery key; %1 is the key.
    return RecoveryKeyDialog::tr("Dayloom - recovery key of the plan folder\n\n%1\n\nIt opens the plan folder when the "
                                 "password is lost. Keep it away from the computer.")
        .arg(key);
}

} // namespace

RecoveryKeyDialog::RecoveryKeyDialog(const QString &recoveryKey, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint), m_key(recoveryKey)
{
    setObjectName(QStringLiteral("recoverykeydialog"));
    setWindowTitle(tr("Recovery key"));

    auto *intro = new QLabel(tr("This recovery key opens the plan folder if the password is ever lost. It is shown "
                                "only now: copy it or print it, and keep it somewhere safe, away from this computer."));
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    intro->setMaximumWidth(460);

    m_field = new QLineEdit(recoveryKey);
    m_field->setObjectName(QStringLiteral("recoverykey"));
    m_field->setReadOnly(true);
    m_field->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Wide enough to show the whole key in the fixed font, plus 24 pixels for the frame and
    // margin.
    m_field->setMinimumWidth(m_field->fontMetrics().horizontalAdvance(recoveryKey) + 24);
    m_field->setAccessibleName(tr("Recovery key"));

    auto *copy = new QPushButton(tr("&Copy"));
    copy->setObjectName(QStringLiteral("copybutton"));
    auto *printButton = new QPushButton(tr("&Print..."));
    printButton->setObjectName(QStringLiteral("printbutton"));
    m_kept = new QCheckBox(tr("I have &kept the recovery key"));
    m_kept->setObjectName(QStringLiteral("keptcheckbox"));
    m_close = new QPushButton(tr("C&lose"));
    m_close->setObjectName(QStringLiteral("closebutton"));
    // Close starts off and is the default button, so Enter closes the dialog only once the box is
    // ticked.
    m_close->setEnabled(false);
    m_close->setDefault(true);

    auto *actions = new QHBoxLayout;
    actions->addWidget(copy);
    actions->addWidget(printButton);
    actions->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_kept);
    bottom->addStretch(1);
    bottom->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(intro);
    layout->addWidget(m_field);
    layout->addLayout(actions);
    layout->addLayout(bottom);

    // The clipboard gets m_key, not the field's text.
    connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(m_key); });
    connect(printButton, &QPushButton::clicked, this, &RecoveryKeyDialog::print);
    // Unticking the box turns Close off again.
    connect(m_kept, &QCheckBox::toggled, m_close, &QPushButton::setEnabled);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    m_field->setFocus();
    // The key is selected and focused, ready to copy from the keyboard.
    m_field->selectAll();
}

RecoveryKeyDialog::~RecoveryKeyDialog()
{
    m_field->clear();
    wipe(m_key);
}

void RecoveryKeyDialog::reject()
{
    // Esc and the window's close button close it only once the key is kept.
    if (m_kept->isChecked())
        QDialog::reject();
}

void RecoveryKeyDialog::print()
{
    QString text = printedText(m_key);
    // An injected printer gets the text directly. Otherwise the print dialog opens, and the text
    // prints only if that dialog is accepted.
    if (m_print) {
        m_print(text);
    } else {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) {
            QTextDocument document;
            document.setPlainText(text);
            document.print(&printer);
        }
    }
    // The sheet's text holds the key, so it is wiped whether or not anything was printed.
    wipe(text);
}

} // namespace dayloom
