#pragma once

#include <export/structuredexport.h>

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace dayloom {

// "Export": which pages, in which format, to which file or folder. The plain
// text archive of every file is the first format and the one chosen at first;
// the dates and kinds apply to the other formats.
class ExportDialog final : public QDialog {
    Q_OBJECT
public:
    // `chooseTarget` asks for a file (or, for CSV, a folder) starting at the
    // path given; empty on Cancel. Unset: the platform's file dialogs.
    explicit ExportDialog(const QDate &today, QWidget *parent = nullptr,
                          std::function<QString(ExportFormat, const QString &)> chooseTarget = {});

    ExportFormat format() const;
    // The choices as a request; the caller adds the plan folder and the rest.
    StructuredExportRequest request() const;
    QString target() const;

private:
    void formatChosen();
    void browse();

    QDate m_today;
    std::function<QString(ExportFormat, const QString &)> m_chooseTarget;
    QComboBox *m_format;
    QCheckBox *m_fromOn;
    QDateEdit *m_from;
    QCheckBox *m_toOn;
    QDateEdit *m_to;
    QListWidget *m_kinds;
    QLineEdit *m_target;
    QPushButton *m_browse;
    bool m_targetEdited = false;
};

} // namespace dayloom
