#include "messages.h"

namespace dayloom {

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
