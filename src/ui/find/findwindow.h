#pragma once

#include "findwindowhost.h"

#include <search/filesearch.h>

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;

namespace dayloom {

class tfsearch;

// The modeless "Find" window: searches every plan file under the plan folder
// for a text and lists the files holding it; a click on a listed file opens it
// as the page on show. Once a search found files the list takes the keyboard,
// its first row current, and Enter opens the current row. The main window creates a new one for every Find command
// (WA_DeleteOnClose) and keeps it in a QPointer.
class FindWindow final : public QDialog {
    Q_OBJECT
public:
    explicit FindWindow(FindWindowHost &host, QWidget *mainWindow = nullptr);
    ~FindWindow() override;

    bool isSearching() const { return m_running; }

    // The settings group that keeps the window's last place.
    static QString placeGroup() { return QStringLiteral("FindWindow"); }

    // True when no search is running any more: a running search is stopped and
    // given up to 300 ms to end. "&Close", Esc and closing the window ask first.
    bool oktoquit();

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void startSearch();
    void addToHistory(const QString &text);
    void fillheadings();
    void searchProgressed(const QString &caption, const QList<FileSearchHit> &hits);
    void FileScannerUpdate(const FileSearchHit &hit);
    void WMSearchDone(qint64 tooLarge);
    void sortByName();
    void adjustcolumns();
    void placeWindow(QWidget *mainWindow);
    void openResult(int row, int column);

    FindWindowHost &m_host;
    QComboBox *m_edtString = nullptr;
    QCheckBox *m_ignoreAccents = nullptr;
    QPushButton *m_startbutton = nullptr;
    QPushButton *m_helpbutton = nullptr;
    QPushButton *m_closebutton = nullptr;
    QLabel *m_lblCurrent = nullptr;
    QLabel *m_filesfoundlabel = nullptr;
    QTableWidget *m_sg = nullptr;
    QStatusBar *m_sb = nullptr;

    QPointer<tfsearch> m_thread;
    bool m_running = false;
    bool m_cancelled = false;
    // The search whose results are listed: with a text, the Found column shows where it stands.
    tfilesearchsettings m_searched;
    qint64 m_hits = 0;
    // The widest listed name, as the list draws it.
    int m_nameWidth = 0;
};

} // namespace dayloom
