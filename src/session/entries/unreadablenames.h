#pragma once

#include <planner/messages.h>

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace dayloom {

// File names whose date cannot be read (or that lead to no file), gathered over one fill and reported
// in one message that names the first few: a folder of hundreds of them must
// not bring as many boxes. A name is reported once, not on every refill of the
// tree (each page build and each change in the folder).
class UnreadableNames final : public Messages {
public:
    void setPath(const QString &path) { m_path = path; }

    void ShowInfo(const QString &message, const QString &) override;
    bool AskVerify(const QString &, const QString &) override { return false; }
    int AskVerifyCancel(const QString &, const QString &) override { return mrCancel; }

    // Puts the names gathered from the last to the first back in name order.
    void reverseOrder() { std::reverse(m_paths.begin(), m_paths.end()); }

    // Reports the names not in `reported`, and adds them to it.
    void report(Messages &messages, QSet<QString> &reported) const;

private:
    QString m_path;
    QString m_message;
    QStringList m_paths;
};

} // namespace dayloom
