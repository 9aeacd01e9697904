#include "filedialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QMap>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>

namespace dayloom {

namespace {

QString run(QFileDialog &dialog)
{
    // Only Qt's own dialog takes this size; a native one sizes itself.
    const QFontMetrics metrics = dialog.fontMetrics();
    QSize wanted(metrics.averageCharWidth() * 110, metrics.height() * 28);
    if (const QScreen *screen = dialog.screen())
        wanted = wanted.boundedTo(screen->availableSize() * 9 / 10);
    dialog.resize(wanted.expandedTo(dialog.sizeHint()));
    // Its detail columns (size, type, date) as wide as their headings and
    // contents, the name taking the rest, so that none is cut.
    if (auto *details = dialog.findChild<QTreeView *>()) {
        QHeaderView *header = details->header();
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

} // namespace

QString chooseOpenFile(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return run(dialog);
}

QString chooseSaveFile(QWidget *parent, const QString &title, const QString &start, const QString &filter,
                       QFileDialog::Options options)
{
    QFileDialog dialog(parent, title, start, filter);
    dialog.setOptions(options);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return run(dialog);
}

QString chooseFolder(QWidget *parent, const QString &title, const QString &start)
{
    QFileDialog dialog(parent, title, start);
    dialog.setOptions(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    return run(dialog);
}

QString imageFileFilter()
{
    // A kind's other spellings join it: "jpg" is a JPEG file, "tif" a TIFF file.
    static const QMap<QString, QString> kSameKind{{QStringLiteral("jpg"), QStringLiteral("jpeg")},
                                                  {QStringLiteral("tif"), QStringLiteral("tiff")},
                                                  {QStringLiteral("svgz"), QStringLiteral("svg")}};
    QMap<QString, QStringList> kinds; // kind -> its patterns, in name order
    QStringList all;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats) {
        const QString name = QString::fromLatin1(format).toLower();
        const QString pattern = QStringLiteral("*.") + name;
        if (name.isEmpty() || all.contains(pattern))
            continue;
        all << pattern;
        kinds[kSameKind.value(name, name)] << pattern;
    }
    // Qt's dialog matches the patterns whatever the letter case of the file name.
    //: A filter of the picture dialog; %1 the file name patterns ("*.png *.jpg"), to be kept in the brackets.
    QStringList filters{QCoreApplication::translate("dayloom::FileDialogs", "All images (%1)").arg(all.join(u' '))};
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind) {
        //: A filter of the picture dialog: %1 a picture format ("PNG"), %2 its file name patterns ("*.png").
        filters << QCoreApplication::translate("dayloom::FileDialogs", "%1 files (%2)")
                       .arg(kind.key().toUpper(), kind.value().join(u' '));
    }
    //: A filter of the picture dialog; "(*)" stays as it is.
    filters << QCoreApplication::translate("dayloom::FileDialogs", "All files (*)");
    return filters.join(QStringLiteral(";;"));
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return QDir::toNativeSeparators(pictures);
    return QDir::toNativeSeparators(QDir::homePath());
}

} // namespace dayloom
