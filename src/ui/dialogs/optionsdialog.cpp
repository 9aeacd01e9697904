/*
 * Builds and runs the Options dialog, which edits a Settings object held by reference. The
 * constructor lays out every control, fills it from the settings and wires the buttons. The font
 * buttons write `font` and `deffont` into the settings at once and pass them on through
 * applyGridFont, so those two survive Cancel. OK runs accept, which first checks and creates the
 * plan folder through takePlanFolder and keeps the dialog open when it refuses. Only then does
 * accept copy the other controls into the settings and record what the caller must act on:
 * foodMenuChanged, planFolderChanged and encryptionSwitched. Set callbacks in OptionsCallbacks
 * replace the font dialog, the folder dialog and the message boxes.
 */
#include "optionsdialog.h"

#include <planner/datapaths.h>
#include <planner/filenaming.h>
#include <ui/platform/filedialogs.h>
#include <ui/platform/qtmessages.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dayloom {

int gridRowHeight(const QFont &font, int gridLineWidth, double scalefactor)
{
    // "Ap" is measured so that a capital's full height and a descender both count in one line's
    // height.
    const int textHeight = QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("Ap")).height();
    return rowHeightFor(textHeight, gridLineWidth, scalefactor);
}

namespace {

// Returns the widget as its own type, so that creating and naming fit in one expression; the fixed
// object names let findChild find each control.
template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// Only a title, a system menu and a close button; no minimise or maximise button, and the
// fixed-size hint matches the fixed-size layout below.
OptionsDialog::OptionsDialog(Settings &settings, OptionsCallbacks callbacks, bool richEditors, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_settings(settings), m_callbacks(std::move(callbacks)), m_richEditors(richEditors)
{
    setWindowTitle(tr("Options"));
    setObjectName(QStringLiteral("optionsform"));

    // Acts on OK: the password, the recovery key and the pages follow then.
    m_hints = named(new QCheckBox(tr("Encrypt files with a password")), "hintscheckbox");
    m_hints->setToolTip(tr("Keep every page of the plan folder encrypted; a password opens them"));
    auto *lockLabel = named(new QLabel(tr("Lock after")), "lockminuteslabel");
    m_lockMinutes = named(new QSpinBox, "lockminutesspin");
    // 0 to 1440 minutes, one day at most; 0 shows as "never" through the special value text.
    m_lockMinutes->setRange(0, 24 * 60);
    //: Follows the number of the "Lock after" box, with the space before it.
    m_lockMinutes->setSuffix(tr(" minutes without use"));
    //: The "Lock after" box at 0.
    m_lockMinutes->setSpecialValueText(tr("never"));
    m_lockMinutes->setToolTip(tr("An encrypted plan folder locks itself when nobody types or moves the "
                                 "mouse for this long; 0 never"));
    m_lockMinutes->setAccessibleName(tr("Lock after N minutes without use"));
    lockLabel->setBuddy(m_lockMinutes);

    m_directEdit = named(new QCheckBox(tr("Edit on first click")), "directeditcb");
    m_saveWithoutAsking = named(new QCheckBox(tr("Save changes without asking")), "savewithoutaskingcb");
    m_saveWithoutAsking->setToolTip(tr("Save a changed page when leaving it or closing, instead of asking"));

    auto *hourLabel = named(new QLabel(tr("Start new entry date after")), "startHourLabel");
    m_startHour = named(new QComboBox, "newentryaftercombobox");
    // Index equals hour (0 to 23), so accept stores currentIndex directly as `starthour`, and the
    // constructor selects the stored hour by index.
    for (int hour = 0; hour < 24; ++hour)
        m_startHour->addItem(startHourCaption(hour));
    m_startHour->setMaxVisibleItems(7);
    hourLabel->setBuddy(m_startHour);

    // Where the plans live, so that they can be kept in a synced or shared folder.
    auto *folderLabel = named(new QLabel(tr("Plan folder")), "planfolderlabel");
    m_planFolder = named(new QLineEdit, "planfolderedit");
    m_planFolder->setMinimumWidth(280);
    // The placeholder shows the default folder, because takePlanFolder treats an empty field as
    // that folder.
    m_planFolder->setPlaceholderText(defaultPlanFolder());
    m_planFolder->setToolTip(tr("The folder that holds the dated plans and the recent files list"));
    folderLabel->setBuddy(m_planFolder);
    auto *browse = named(new QPushButton(tr("Browse...")), "planfolderbutton");

    auto *fontGroup = named(new QGroupBox(tr("Font")), "fontgb");
    auto *changeFont = named(new QPushButton(tr("Change text font")), "changefontbutton");
    auto *defaultFont = named(new QPushButton(tr("Set to default font")), "deffontbutton");
    m_sample = named(new QLabel(tr("Sample")), "samplelabel");
    m_sample->setMinimumWidth(120);
    auto *fontButtons = new QVBoxLayout;
    fontButtons->addWidget(changeFont);
    fontButtons->addWidget(defaultFont);
    auto *fontLayout = new QHBoxLayout(fontGroup);
    fontLayout->addLayout(fontButtons);
    fontLayout->addWidget(m_sample, 1);

    auto *diaryGroup = named(new QGroupBox(tr("Daily Diary ")), "dailydiarygb");
    m_foodMenu = named(new QCheckBox(tr("Food menu editor")), "foodmenucb");
    m_foodMenu->setToolTip(tr("Whether to show section for food menu"));
    (new QVBoxLayout(diaryGroup))->addWidget(m_foodMenu);

    m_richEditorsGroup = named(new QGroupBox(tr("Rich Editors ")), "richedgb");
    m_showUrls = named(new QCheckBox(tr("Show URLs")), "showurlscb");
    m_spellChecking = named(new QCheckBox(tr("Spell checking")), "spellcheckingcb");
    auto *richLayout = new QVBoxLayout(m_richEditorsGroup);
    richLayout->addWidget(m_showUrls);
    richLayout->addWidget(m_spellChecking);

    // What the planner does by itself: reminders, the tray, tasks carried on, the clock.
    m_planningGroup = named(new QGroupBox(tr("Reminders and planning ")), "planninggb");
    m_remind = named(new QCheckBox(tr("Remind me of today's appointments")), "remindcb");
    m_remind->setToolTip(tr("A desktop notification before each half hour of today's Daily Diary that "
                            "holds text"));
    auto *howEarlyLabel = named(new QLabel(tr("How early")), "remindminuteslabel");
    m_remindMinutes = named(new QComboBox, "remindminutescombo");
    // Each item carries its minute count as data, and 0 reads "At the time" instead of "0 minutes
    // before". The setting is matched and stored through this data, not through the item's
    // position.
    for (const int minutes : kRemindMinuteChoices) {
        //: How early a reminder comes: %1 a number of minutes, 5 to 30.
        const QString before = tr("%1 minutes before").arg(minutes);
        m_remindMinutes->addItem(minutes == 0 ? tr("At the time") : before, minutes);
    }
    howEarlyLabel->setBuddy(m_remindMinutes);
    m_keepInTray = named(new QCheckBox(tr("Keep running in the tray when the window is closed")), "keepintraycb");
    m_startWithSession = named(new QCheckBox(tr("Start with the desktop session")), "autostartcb");
    m_bringForward = named(new QCheckBox(tr("Bring forward unfinished tasks")), "bringforwardcb");
    m_bringForward->setToolTip(tr("A new week's Weekly Diary offers the tasks of the last week saved "
                                  "that are not struck out"));
    m_clock24 = named(new QCheckBox(tr("24-hour clock")), "clock24cb");
    m_clock24->setToolTip(tr("The hours of the Daily Diary and the Weekly Schedule from 0 to 23"));
    auto *howEarlyRow = new QHBoxLayout;
    howEarlyRow->setContentsMargins(20, 0, 0, 0);
    howEarlyRow->addWidget(howEarlyLabel);
    howEarlyRow->addWidget(m_remindMinutes);
    howEarlyRow->addStretch(1);
    auto *planningLayout = new QVBoxLayout(m_planningGroup);
    planningLayout->addWidget(m_remind);
    planningLayout->addLayout(howEarlyRow);
    planningLayout->addWidget(m_keepInTray);
    planningLayout->addWidget(m_startWithSession);
    planningLayout->addWidget(m_bringForward);
    planningLayout->addWidget(m_clock24);
    // These keep the "How early" row enabled only while reminders are on. toggled fires only on a
    // change, so the starting state is set separately from the settings below.
    connect(m_remind, &QCheckBox::toggled, m_remindMinutes, &QWidget::setEnabled);
    connect(m_remind, &QCheckBox::toggled, howEarlyLabel, &QWidget::setEnabled);

    auto *help = named(new QPushButton(tr("&Help")), "helpbutton");
    auto *ok = named(new QPushButton(tr("&OK")), "okbutton");
    auto *cancel = named(new QPushButton(tr("&Cancel")), "cancelbutton");
    ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *hourRow = new QHBoxLayout;
    hourRow->addWidget(hourLabel);
    hourRow->addWidget(m_startHour);
    hourRow->addStretch(1);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(m_planFolder, 1);
    folderRow->addWidget(browse);

    // The texts' language, taken at the next start; each language goes by its own name.
    auto *languageLabel = named(new QLabel(tr("Language:")), "languagelabel");
    m_language = named(new QComboBox, "languagecombo");
    // The first item's data is an empty string, which is what the setting holds for "As the
    // desktop".
    m_language->addItem(tr("As the desktop"), QString());
    m_language->addItem(QStringLiteral("English"), QStringLiteral("en"));
    m_language->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    languageLabel->setBuddy(m_language);
    m_languageNote = named(new QLabel(tr("The language changes at the next start.")), "languagenote");
    // Hidden until the chosen language differs from the stored one (see the connection below).
    m_languageNote->setVisible(false);
    auto *languageRow = new QHBoxLayout;
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(m_language);
    languageRow->addWidget(m_languageNote);
    languageRow->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    // The window takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_hints);
    auto *lockRow = new QHBoxLayout;
    lockRow->setContentsMargins(20, 0, 0, 0);
    lockRow->addWidget(lockLabel);
    lockRow->addWidget(m_lockMinutes);
    lockRow->addStretch(1);
    layout->addLayout(lockRow);
    layout->addWidget(m_directEdit);
    layout->addWidget(m_saveWithoutAsking);
    layout->addLayout(hourRow);
    layout->addLayout(folderRow);
    layout->addLayout(languageRow);
    layout->addWidget(fontGroup);
    layout->addWidget(diaryGroup);
    layout->addWidget(m_richEditorsGroup);
    layout->addWidget(m_planningGroup);
    layout->addLayout(buttons);

    m_directEdit->setChecked(settings.directedit);
    // Stored values are clamped to the controls' ranges; for example, a stored start hour of 30
    // selects 23 instead of leaving no item selected.
    m_lockMinutes->setValue(qBound(0, settings.lockMinutes, 24 * 60));
    m_saveWithoutAsking->setChecked(settings.savewithoutasking);
    m_startHour->setCurrentIndex(qBound(0, settings.starthour, 23));
    m_spellChecking->setChecked(settings.spellchecking);
    m_showUrls->setChecked(settings.showurls);
    m_foodMenu->setChecked(settings.dailydiarymenu);
    // The group is filled even when disabled; accept then leaves `spellchecking` and `showurls` as
    // they were.
    m_richEditorsGroup->setEnabled(m_richEditors);
    m_planFolder->setText(planFolderFor(settings));
    m_remind->setChecked(settings.remindAppointments);
    // findData gives -1 for a minute count that is not among the choices; std::max then selects
    // the first item. The language combo below does the same.
    m_remindMinutes->setCurrentIndex(std::max(0, m_remindMinutes->findData(settings.remindMinutes)));
    m_remindMinutes->setEnabled(settings.remindAppointments);
    howEarlyLabel->setEnabled(settings.remindAppointments);
    m_keepInTray->setChecked(settings.keepInTray);
    m_bringForward->setChecked(settings.bringForwardTasks);
    // An unset `clock24` follows the locale, so the box shows the locale's clock until the person
    // picks one.
    m_clock24->setChecked(settings.clock24.value_or(localeUses24Hours()));
    m_language->setCurrentIndex(std::max(0, m_language->findData(settings.language)));
    connect(m_language, &QComboBox::currentIndexChanged, this,
            [this] { m_languageNote->setVisible(m_language->currentData().toString() != m_settings.language); });
    showSample();

    connect(changeFont, &QPushButton::clicked, this, &OptionsDialog::changeFont);
    connect(defaultFont, &QPushButton::clicked, this, &OptionsDialog::setDefaultFont);
    connect(browse, &QPushButton::clicked, this, &OptionsDialog::browsePlanFolder);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_callbacks.showHelp)
            m_callbacks.showHelp(QStringLiteral("Options"));
    });
    // OK goes through the overridden accept so the folder check runs; Cancel uses the inherited
    // reject, which writes nothing.
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &OptionsDialog::reject);
}

void OptionsDialog::setEncrypted(bool encrypted)
{
    // Remembered so that accept can tell a switched box from an unchanged one; this is to be
    // called before the dialog is shown.
    m_encrypted = encrypted;
    m_hints->setChecked(encrypted);
}

bool OptionsDialog::encryptionWanted() const
{
    return m_hints->isChecked();
}

void OptionsDialog::showSample()
{
    // Name, size and style; the colour stays the dialog's own.
    m_sample->setFont(gridDisplayFont(m_settings.font, m_settings.deffont));
}

void OptionsDialog::changeFont()
{
    // The dialog starts at the font the grid shows now, which is the desktop font while `deffont`
    // is set.
    const QFont current = gridDisplayFont(m_settings.font, m_settings.deffont);
    std::optional<QFont> chosen;
    if (m_callbacks.chooseFont) {
        // The callback stands in for the standard dialog; an empty optional means Cancel, just as
        // `ok` false does for QFontDialog.
        chosen = m_callbacks.chooseFont(current);
    } else {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, current, this);
        if (ok)
            chosen = font;
    }
    if (!chosen)
        return;
    // A QFont carries no colour, so the current colour and GridFont are passed along with the
    // chosen font.
    m_settings.font = fromQFont(*chosen, m_settings.font.color, m_settings.font);
    // Any chosen font stops following the desktop font, even one equal to it.
    m_settings.deffont = false;
    showSample();
    // The font is applied now rather than on OK, so the settings and the grid hold it whether or
    // not the dialog is then accepted.
    if (m_callbacks.applyGridFont)
        m_callbacks.applyGridFont(m_settings.font, m_settings.deffont);
}

void OptionsDialog::setDefaultFont()
{
    // The default-constructed GridFont together with `deffont` true hands the grid back to the
    // desktop font.
    m_settings.font = GridFont{};
    m_settings.deffont = true;
    showSample();
    if (m_callbacks.applyGridFont)
        m_callbacks.applyGridFont(m_settings.font, m_settings.deffont);
}

void OptionsDialog::browsePlanFolder()
{
    const QString current = expandFolder(m_planFolder->text());
    // An empty or relative entry starts the chooser at the default folder; for example, a typed
    // "plans" opens it there.
    const QString start = current.isEmpty() || QDir::isRelativePath(current) ? defaultPlanFolder() : current;
    QString chosen;
    if (m_callbacks.chooseFolder)
        chosen = m_callbacks.chooseFolder(start);
    else
        chosen = chooseFolder(this, tr("Plan folder"), start);
    // An empty result is a cancelled choice and leaves the field as typed.
    if (!chosen.isEmpty())
        m_planFolder->setText(QDir::toNativeSeparators(chosen));
}

bool OptionsDialog::takePlanFolder()
{
    QtMessages boxes(this);
    // The stack-built message boxes are used only when no Messages callback is set; the reference
    // picks one of the two.
    Messages &messages = m_callbacks.messages ? *m_callbacks.messages : boxes;
    const QString folder = expandFolder(m_planFolder->text());
    // Shows the message with the offending path as detail and selects the field for retyping. It
    // returns false, so accept stops with the dialog still open.
    const auto refuse = [&](const QString &message, const QString &detail) {
        messages.ShowInfo(message, detail);
        m_planFolder->setFocus();
        m_planFolder->selectAll();
        return false;
    };
    // Only an empty field or a full path passes; for example, "plans" is refused here.
    if (!folder.isEmpty() && QDir::isRelativePath(folder))
        return refuse(tr("The plan folder must be a full path, such as %1.").arg(defaultPlanFolder()), folder);

    // An empty field means the default folder; storing nothing lets it follow a moved Documents folder.
    const QString effective = folder.isEmpty() ? defaultPlanFolder() : folder;
    const QFileInfo info(effective);
    // Checks run in order: a file in the way, then creating a missing folder with its parents,
    // then writability. The writability check builds a new QFileInfo because `info` may still hold
    // the state from before mkpath.
    if (info.exists() && !info.isDir())
        return refuse(tr("The plan folder is a file, not a folder."), effective);
    if (!info.exists() && !QDir().mkpath(effective))
        return refuse(tr("Cannot create folder"), effective);
    // The folder also keeps the recent files list: one that cannot be written would lose every save.
    if (!QFileInfo(effective).isWritable())
        return refuse(tr("The plan folder cannot be written to."), effective);

    // Cleaned paths are compared, so "x/plans/" and "x/plans" count as the same folder; the
    // comparison is against the folder the settings gave before this OK.
    m_planFolderChanged = QDir::cleanPath(effective) != QDir::cleanPath(planFolderFor(m_settings));
    // Typing the default folder's full path by hand stores an empty string too, the same as
    // leaving the field blank.
    m_settings.planFolder = QDir::cleanPath(effective) == QDir::cleanPath(defaultPlanFolder()) ? QString() : effective;
    return true;
}

void OptionsDialog::accept()
{
    // The folder comes first: when it is refused, no other setting is written and every edit stays
    // in the dialog.
    if (!takePlanFolder())
        return;
    m_settings.directedit = m_directEdit->isChecked();
    m_settings.lockMinutes = m_lockMinutes->value();
    // Reset on each OK so that a value from an earlier accept cannot linger; it is set only when
    // the box differs from the state given to setEncrypted.
    m_encryptionSwitched.reset();
    if (m_hints->isChecked() != m_encrypted)
        m_encryptionSwitched = m_hints->isChecked();
    m_settings.savewithoutasking = m_saveWithoutAsking->isChecked();
    m_settings.remindAppointments = m_remind->isChecked();
    m_settings.remindMinutes = m_remindMinutes->currentData().toInt();
    m_settings.keepInTray = m_keepInTray->isChecked();
    m_settings.bringForwardTasks = m_bringForward->isChecked();
    // Kept as the locale says until the person picks the other clock.
    if (m_settings.clock24 || m_clock24->isChecked() != localeUses24Hours())
        m_settings.clock24 = m_clock24->isChecked();
    m_settings.starthour = m_startHour->currentIndex();
    m_settings.language = m_language->currentData().toString();
    // Compared before the setting is overwritten on the next line.
    m_foodMenuChanged = m_settings.dailydiarymenu != m_foodMenu->isChecked();
    m_settings.dailydiarymenu = m_foodMenu->isChecked();
    // With rich editors unavailable, the disabled boxes are not read and the stored values stay.
    if (m_richEditors) {
        m_settings.spellchecking = m_spellChecking->isChecked();
        m_settings.showurls = m_showUrls->isChecked();
    }
    // Called last, so the dialog closes as accepted only after every setting and flag is stored.
    QDialog::accept();
}

bool OptionsDialog::startWithSession() const
{
    return m_startWithSession->isChecked();
}

void OptionsDialog::setStartWithSession(bool on)
{
    // The box starts as the caller says rather than from the settings; the caller reads it back
    // after OK through startWithSession.
    m_startWithSession->setChecked(on);
}

} // namespace dayloom
