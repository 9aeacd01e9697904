#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace dayloom {

class TURLLabel;

enum TReleaseType { rtFreeware, rtShareware, rtCommercial, rtDemo };

// "Freeware", "Shareware", "Software", "Demo".
QString releaseTypeWord(TReleaseType type);

// Where the about box appears.
enum class AboutPosition { ScreenCenter, MainFormCenter, Designed };

// The maker of the program, as the about box shows it.
QString makerName();
// The program's copyright and licence, as the about box shows them.
QString copyrightLine();

// The program's web page, help pages and support address as the build was
// configured (CMake's DAYLOOM_WEB_PAGE, DAYLOOM_HELP_PAGE and
// DAYLOOM_SUPPORT_ADDRESS); empty when it was given none.
QString configuredWebPage();
QString configuredHelpPage();
QString configuredSupportAddress();

// The about box's form: product name, version, release type and maker, copyright, the links and the data folder.
class TAboutForm final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDesignedWidth = 377;
    static constexpr int kDesignedHeight = 419;

    explicit TAboutForm(QWidget *parent = nullptr);

    QLabel *productname = nullptr;
    QLabel *version = nullptr;
    QLabel *softwaretypelabel = nullptr;
    QLabel *copyrightlabel = nullptr;
    QLabel *pagecaption = nullptr;
    TURLLabel *pagelabel = nullptr;
    QLabel *page2caption = nullptr;
    TURLLabel *page2label = nullptr;
    QLabel *emailcaption = nullptr;
    TURLLabel *emaillabel = nullptr;
    QLabel *datalocationlabel = nullptr;
    QLineEdit *pathedit = nullptr;
    QWidget *patharrows = nullptr;
    QFrame *separator = nullptr;
    QPushButton *OKButton = nullptr;

    // Moves the widgets up by `pixels` and takes as much off the height.
    void moveUp(std::initializer_list<QWidget *> widgets, int pixels);
    void shorten(int pixels);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// The about box as a component: set the properties, then execute().
class TssAboutDialog final {
    Q_DECLARE_TR_FUNCTIONS(dayloom::TssAboutDialog)

public:
    explicit TssAboutDialog(QWidget *owner = nullptr) : m_owner(owner) {}

    QString Title = tr("About this program");
    QString ProgramName = tr("Program Name");
    QString VersionString = QStringLiteral("v1.0");
    TReleaseType ReleaseType = rtFreeware;
    QString AuthorName = makerName();
    QString CopyrightMessage = tr("Copyright ©");
    QString FilesLocationText = tr("Data files location");
    QString DataPath;
    // Each link row shows only when it has an address; with none at all the
    // box offers the manual instead (ShowManual, after the box closes).
    QString WebPage;
    QString HelpPage;
    QString EmailAddress;
    QString EmailSubject;
    std::function<void()> ShowManual;
    AboutPosition Position = AboutPosition::ScreenCenter;
    int FormLeft = 0;
    int FormTop = 0;
    // Kept for callers that set them; Qt scales by itself and the fixed-size box neither scrolls nor hints.
    bool Scaled = true;
    bool ShowHint = false;
    bool AutoScroll = false;

    // The form filled from the properties, not yet shown.
    std::unique_ptr<TAboutForm> createForm() const;
    // Shows the form modally; true when it was closed with OK.
    bool execute() const;

private:
    QWidget *m_owner;
};

// The Help menu's About command; `showManual` opens the manual.
void showAboutBox(QWidget *mainWindow, const QString &planFolder, std::function<void()> showManual);

} // namespace dayloom
