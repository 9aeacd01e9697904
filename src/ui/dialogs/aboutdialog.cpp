#include "aboutdialog.h"

#include "urllabel.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <buildinfo.h>
#include <vector>

namespace dayloom {

namespace {

// Each label gets its own font and a fixed rectangle with its text centred in it.
QLabel *centredLabel(QWidget *parent, const QString &family, int points, bool bold, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    QFont font(family);
    font.setPointSize(points);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

constexpr int kLinkRowHeight = 24;

// One caption-and-link row: the caption is returned through `caption` and ends at x 145, the link
// starts at x 150 on the same line.
TURLLabel *linkRow(QWidget *parent, QLabel *&caption, const QString &text, int y)
{
    caption = new QLabel(text, parent);
    // Right-aligned up to the link; a caption longer than the designed 105 pixels reaches further left.
    const int width = std::min(std::max(105, caption->sizeHint().width()), 141);
    caption->setGeometry(145 - width, y, width, 18);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *link = new TURLLabel(parent);
    link->setGeometry(150, y, 215, 18);
    return link;
}

} // namespace

QString configuredWebPage() { return QString::fromUtf8(buildinfo::kWebPage); }
QString configuredHelpPage() { return QString::fromUtf8(buildinfo::kHelpPage); }
QString configuredSupportAddress() { return QString::fromUtf8(buildinfo::kSupportAddress); }

QString makerName()
{
    // Translated in the TssAboutDialog context, like the dialog's other strings.
    return TssAboutDialog::tr("Dayloom contributors");
}

QString copyrightLine()
{
    return TssAboutDialog::tr("Copyright © 2026 Dayloom contributors. Free software under the GNU GPL 3 or later.");
}

QString releaseTypeWord(TReleaseType type)
{
    // rtFreeware and any value not listed both give Freeware.
    switch (type) {
    case rtShareware:
        return TssAboutDialog::tr("Shareware");
    case rtCommercial:
        return TssAboutDialog::tr("Software");
    case rtDemo:
        return TssAboutDialog::tr("Demo");
    case rtFreeware:
    default:
        return TssAboutDialog::tr("Freeware");
    }
}

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    // The designed size; createForm later shrinks or grows it with shorten().
    setFixedSize(kDesignedWidth, kDesignedHeight);
    productname = centredLabel(this, QStringLiteral("Arial"), 20, true, QRect(0, 12, kDesignedWidth, 36));
    productname->setObjectName(QStringLiteral("productname"));
    version = centredLabel(this, QStringLiteral("Arial"), 11, false, QRect(0, 50, kDesignedWidth, 22));
    version->setObjectName(QStringLiteral("version"));
    softwaretypelabel = centredLabel(this, QStringLiteral("Tahoma"), 9, false, QRect(0, 78, kDesignedWidth, 18));
    softwaretypelabel->setObjectName(QStringLiteral("softwaretypelabel"));
    copyrightlabel = centredLabel(this, QStringLiteral("Tahoma"), 9, false, QRect(0, 100, kDesignedWidth, 18));
    copyrightlabel->setObjectName(QStringLiteral("copyrightlabel"));

    pagelabel = linkRow(this, pagecaption, tr("Software page:"), 132);
    pagelabel->setObjectName(QStringLiteral("pagelabel"));
    page2label = linkRow(this, page2caption, tr("Help pages:"), 132 + kLinkRowHeight);
    page2label->setObjectName(QStringLiteral("page2label"));
    emaillabel = linkRow(this, emailcaption, tr("Email:"), 132 + 2 * kLinkRowHeight);
    emaillabel->setObjectName(QStringLiteral("emaillabel"));

    datalocationlabel = new QLabel(this);
    datalocationlabel->setObjectName(QStringLiteral("datalocationlabel"));
    datalocationlabel->setGeometry(20, 264, 337, 18);
    pathedit = new QLineEdit(this);
    pathedit->setObjectName(QStringLiteral("pathedit"));
    pathedit->setReadOnly(true);
    pathedit->setGeometry(20, 282, 300, 22);
    // Fixed colours, independent of the palette.
    pathedit->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(57, 55, 54); color: rgb(184, 182, 179); }"));
    // The arrows show the start or the end of a long path.
    patharrows = new QWidget(this);
    patharrows->setObjectName(QStringLiteral("patharrows"));
    patharrows->setGeometry(324, 282, 34, 22);
    auto *arrows = new QHBoxLayout(patharrows);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    auto *left = new QToolButton(patharrows);
    left->setObjectName(QStringLiteral("leftarrow"));
    left->setArrowType(Qt::LeftArrow);
    auto *right = new QToolButton(patharrows);
    right->setObjectName(QStringLiteral("rightarrow"));
    right->setArrowType(Qt::RightArrow);
    arrows->addWidget(left);
    arrows->addWidget(right);
    // home(false) and end(false) move the cursor without selecting, scrolling the read-only field
    // to the path's start or end.
    connect(left, &QToolButton::clicked, pathedit, [this] { pathedit->home(false); });
    connect(right, &QToolButton::clicked, pathedit, [this] { pathedit->end(false); });

    separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("separator"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(10, 372, kDesignedWidth - 20, 2);
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    const int okWidth = std::max(90, OKButton->sizeHint().width());
    // At least 90 pixels wide, wider when the translated text needs it, and centred in the box.
    OKButton->setGeometry((kDesignedWidth - okWidth) / 2, 382, okWidth, 26);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutForm::keyPressEvent(QKeyEvent *event)
{
    // OK is the cancel button too: Escape closes the box with OK.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // accept() rather than reject(), so exec() reports Accepted after Escape as after OK.
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutForm::moveUp(std::initializer_list<QWidget *> widgets, int pixels)
{
    for (QWidget *widget : widgets)
        widget->move(widget->x(), widget->y() - pixels);
}

void TAboutForm::shorten(int pixels)
{
    // A negative count makes the box taller.
    setFixedSize(width(), height() - pixels);
}

std::unique_ptr<TAboutForm> TssAboutDialog::createForm() const
{
    auto form = std::make_unique<TAboutForm>(m_owner);
    form->setWindowTitle(Title);
    form->version->setText(VersionString);
    // A blank version hides its label but nothing below moves up.
    form->version->setVisible(!VersionString.trimmed().isEmpty());
    form->productname->setText(ProgramName);
    //: %1: the kind of release ("Freeware"), %2: its maker ("Dayloom contributors").
    form->softwaretypelabel->setText(tr("%1 by %2").arg(releaseTypeWord(ReleaseType), AuthorName));
    form->copyrightlabel->setText(CopyrightMessage);
    form->copyrightlabel->setVisible(!CopyrightMessage.trimmed().isEmpty());
    // A copyright that names its licence takes two lines in the box's width: what follows moves down for it.
    {
        QLabel *label = form->copyrightlabel;
        label->setWordWrap(true);
        // Widening the label to the box less 10 pixels a side with word wrap on lets
        // heightForWidth measure the lines the text needs; a label 18 high whose text needs 36
        // gives extra 18, so everything below moves down 18 and the box grows 18.
        label->setGeometry(10, label->y(), TAboutForm::kDesignedWidth - 20, label->height());
        const int extra = std::max(0, label->heightForWidth(label->width()) - label->height());
        label->resize(label->width(), label->height() + extra);
        form->moveUp({form->pagecaption, form->pagelabel, form->page2caption, form->page2label, form->emailcaption,
                      form->emaillabel, form->datalocationlabel, form->pathedit, form->patharrows, form->separator,
                      form->OKButton},
                     -extra);
        form->shorten(-extra);
    }

    //: A caption before a field: %1 the caption's words, then the colon as the language writes it.
    form->datalocationlabel->setText(tr("%1:").arg(FilesLocationText));
    // The data-location row and all below it go up 60 pixels, and the box loses the same.
    form->moveUp({form->datalocationlabel, form->pathedit, form->patharrows, form->separator, form->OKButton}, 60);
    form->shorten(60);

    form->pagelabel->setURL(WebPage);
    form->page2label->setURL(HelpPage);
    form->emaillabel->EmailAddress = EmailAddress;
    form->emaillabel->EmailSubject = EmailSubject;
    form->emaillabel->setText(EmailAddress);
    struct LinkRow {
        QLabel *caption;
        TURLLabel *link;
        bool shown;
    };
    // A row is shown only when its address is not empty.
    std::vector<LinkRow> rows{{form->pagecaption, form->pagelabel, !WebPage.isEmpty()},
                              {form->page2caption, form->page2label, !HelpPage.isEmpty()},
                              {form->emailcaption, form->emaillabel, !EmailAddress.isEmpty()}};
    if (std::none_of(rows.begin(), rows.end(), [](const LinkRow &row) { return row.shown; })) {
        // No addresses in this build: the first row offers the manual instead.
        form->pagecaption->setText(tr("Help:"));
        form->pagelabel->setText(tr("Dayloom's manual"));
        // The box is accepted first and only then is the manual shown; an empty ShowManual does
        // nothing after closing.
        form->pagelabel->Activated = [form = form.get(), show = ShowManual] {
            form->accept();
            if (show)
                show();
        };
        rows.front().shown = true;
    }
    // The rows shown close up; the box is as much shorter as the rows left out take.
    int y = rows.front().caption->y();
    for (const LinkRow &row : rows) {
        row.caption->setVisible(row.shown);
        row.link->setVisible(row.shown);
        if (row.shown) {
            row.caption->move(row.caption->x(), y);
            row.link->move(row.link->x(), y);
            y += kLinkRowHeight;
        }
    }
    // Three rows take 72 pixels; with two shown, y has advanced 48, so 24 are unused, and the
    // widgets below move up 24 while the box shrinks 24.
    const int unused = int(rows.size()) * kLinkRowHeight - (y - rows.front().caption->y());
    form->moveUp({form->datalocationlabel, form->pathedit, form->patharrows, form->separator, form->OKButton}, unused);
    form->shorten(unused);

    if (!DataPath.isEmpty()) {
        form->pathedit->setText(DataPath);
        // The field starts at the path's beginning, not at its end.
        form->pathedit->home(false);
    } else {
        form->pathedit->hide();
        form->datalocationlabel->hide();
        form->patharrows->hide();
        // Without a path its row's 50 pixels go, and the separator and OK follow them up.
        form->shorten(50);
        form->moveUp({form->separator, form->OKButton}, 50);
    }

    // No extra button row in this program.
    form->shorten(44);
    form->moveUp({form->separator, form->OKButton}, 44);

    switch (Position) {
    case AboutPosition::Designed:
        form->move(FormLeft, FormTop);
        break;
    case AboutPosition::MainFormCenter:
        // Without an owner the form is not moved and keeps its default placement.
        if (m_owner) {
            QRect frame = form->frameGeometry();
            // The form's frame, title bar included, is centred on the owner's top-level window.
            frame.moveCenter(m_owner->window()->frameGeometry().center());
            form->move(frame.topLeft());
        }
        break;
    case AboutPosition::ScreenCenter:
        // The owner's screen is used when there is an owner, else the primary screen; the form is
        // centred in its area free of panels.
        if (const QScreen *screen = m_owner ? m_owner->screen() : QGuiApplication::primaryScreen()) {
            QRect frame = form->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            form->move(frame.topLeft());
        }
        break;
    }
    return form;
}

bool TssAboutDialog::execute() const
{
    const auto form = createForm();
    // The form is destroyed when this returns; true means it was closed with OK, Escape or a
    // manual link.
    return form->exec() == QDialog::Accepted;
}

void showAboutBox(QWidget *mainWindow, const QString &planFolder, std::function<void()> showManual)
{
    TssAboutDialog about(mainWindow);
    about.Scaled = true;
    about.ProgramName = QString::fromUtf8(buildinfo::kProgramName);
    // The version shows with a leading v.
    about.VersionString = QLatin1Char('v') + QLatin1String(buildinfo::kVersion);
    // Free software: it is given away, under the GPL.
    about.ReleaseType = rtFreeware;
    about.CopyrightMessage = copyrightLine();
    about.WebPage = configuredWebPage();
    about.HelpPage = configuredHelpPage();
    about.EmailAddress = configuredSupportAddress();
    about.ShowManual = std::move(showManual);
    about.DataPath = planFolder;
    about.execute();
}

} // namespace dayloom
