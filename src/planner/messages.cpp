/*
 * Builds the translated wordings of two questions and gives TextMessages its behaviour: text goes
 * to the sink, and each question, with nobody to answer it, returns No or Cancel.
 */
#include "messages.h"

#include <QCoreApplication>

namespace dayloom {

namespace {
// Gives tr() the translation context dayloom::Messages without needing a QObject.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::Messages)
};
} // namespace

Wording saveChangesWording()
{
    return {Tr::tr("Save changes?"), Tr::tr("&Save"), Tr::tr("Do&n't Save")};
}

Wording replaceExportWording()
{
    return {Tr::tr("Replace the earlier export?"), Tr::tr("&Replace")};
}

void TextMessages::ShowInfo(const QString &message, const QString &detail)
{
    m_sink(message);
    if (!detail.isEmpty())
        m_sink(detail);
}

bool TextMessages::AskVerify(const QString &question, const QString &detail)
{
    ShowInfo(question, detail);
    return false;
}

int TextMessages::AskVerifyCancel(const QString &question, const QString &detail)
{
    ShowInfo(question, detail);
    return mrCancel;
}

} // namespace dayloom
