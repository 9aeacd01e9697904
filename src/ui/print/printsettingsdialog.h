#pragma once

#include <print/printsettings.h>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace dayloom {

// What the page on show has that some settings are about; a setting about
// something the page lacks is not offered, and a tab left without any is hidden.
struct PrintedPage {
    bool headingRows = true; // rows at the top that stay in view (and may repeat on every printed page)
    bool title = true;
};

// The print settings, page by page: borders, general, fonts, date and time, title, pages, margins, spacing and
// orientation; dimensions in millimetres. OK hands back the edited settings; Cancel leaves them alone.
class PrintSettingsDialog final : public QDialog {
    Q_OBJECT
public:
    PrintSettingsDialog(const PrintSettings &settings, const QString &title, QWidget *parent = nullptr,
                        const PrintedPage &page = {});

    PrintSettings settings() const;
    QTabWidget *pages() const { return m_pages; }

private:
    QWidget *bordersPage();
    QWidget *generalPage();
    QWidget *fontsPage();
    QWidget *dateTimePage();
    QWidget *titlePage(const QString &title);
    QWidget *pagesPage();
    QWidget *marginsPage();
    QWidget *spacingPage();
    QWidget *orientationPage();
    void offerOnly(const PrintedPage &page);
    QComboBox *positionBox(const char *name, PrintPosition position);
    QDoubleSpinBox *millimetreBox(const char *name, double value, const QString &suffix = {});
    void chooseFont(QFont &font, QLabel *sample);

    PrintSettings m_settings;
    QTabWidget *m_pages = nullptr;
    QCheckBox *m_gridLines = nullptr;
    QCheckBox *m_outerBorder = nullptr;
    QComboBox *m_fit = nullptr;
    QCheckBox *m_repeatFixedRows = nullptr;
    QCheckBox *m_centre = nullptr;
    QComboBox *m_datePosition = nullptr;
    QComboBox *m_timePosition = nullptr;
    QLineEdit *m_dateFormat = nullptr;
    QComboBox *m_titlePosition = nullptr;
    QLabel *m_titleLabel = nullptr;
    QComboBox *m_pageNumberPosition = nullptr;
    QLineEdit *m_pageNumberSeparator = nullptr;
    QDoubleSpinBox *m_left = nullptr;
    QDoubleSpinBox *m_top = nullptr;
    QDoubleSpinBox *m_right = nullptr;
    QDoubleSpinBox *m_bottom = nullptr;
    QDoubleSpinBox *m_headerSize = nullptr;
    QDoubleSpinBox *m_footerSize = nullptr;
    QDoubleSpinBox *m_titleSpacing = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
};

} // namespace dayloom
