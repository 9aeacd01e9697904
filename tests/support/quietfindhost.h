#pragma once
// A host for a Find window shown on its own (its look, its texts): it opens no
// page and asks nothing.

#include <support/scriptedmessages.h>
#include <ui/find/findwindowhost.h>

namespace dayloom::test {

class QuietFindHost final : public FindWindowHost {
public:
    QString folder;
    ScriptedMessages scripted;
    QString planFolder() const override { return folder; }
    int checksave() override { return mrNo; }
    bool loadplan(const QString &, const QDate &) override { return false; }
    void sbstatus(const QString &) override {}
    void showHelpTopic(const QString &) override {}
    Messages &messages() override { return scripted; }
    void resolveConflict(const QString &) override {}
    void showFirstHit(const QString &, bool, const QStringList &, int) override {}
};

} // namespace dayloom::test
