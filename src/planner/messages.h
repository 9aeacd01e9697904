#pragma once

#include <QString>
#include <QStringList>

namespace dayloom {

// Answers of AskVerifyCancel; callers compare with these values.
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrCancel = 2;

// Every message and question reaches the user through these three routines.
// The widgets implement them with message boxes; tests script the answers.
class Messages {
public:
    virtual ~Messages() = default;
    // A message with an optional detail and an OK button.
    virtual void ShowInfo(const QString &message, const QString &detail = {}) = 0;
    // A question titled "Verify"; true only for Yes.
    virtual bool AskVerify(const QString &question, const QString &detail = {}) = 0;
    // The same question where a Yes cannot be taken back: No is the default
    // answer, the one Enter gives.
    virtual bool askVerifyDefaultNo(const QString &question, const QString &detail = {})
    {
        return AskVerify(question, detail);
    }
    // A question titled "Verify" with Yes, No and Cancel: mrYes, mrNo or mrCancel.
    virtual int AskVerifyCancel(const QString &question, const QString &detail = {}) = 0;
    // A question with buttons of its own, in order: the index of the one
    // pressed. `defaultButton` is the one Enter gives, `cancelButton` the
    // answer when the question is closed (Esc) or nobody can be asked.
    virtual int askChoice(const QString &question, const QString &detail, const QStringList &buttons, int defaultButton,
                          int cancelButton)
    {
        Q_UNUSED(question)
        Q_UNUSED(detail)
        Q_UNUSED(buttons)
        Q_UNUSED(defaultButton)
        return cancelButton;
    }
};

// For code with nobody to ask (the command-line tool's readers): messages go to
// a text sink, questions answer No / Cancel.
class TextMessages final : public Messages {
public:
    using Sink = void (*)(const QString &line);
    explicit TextMessages(Sink sink) : m_sink(sink) {}
    void ShowInfo(const QString &message, const QString &detail = {}) override;
    bool AskVerify(const QString &question, const QString &detail = {}) override;
    int AskVerifyCancel(const QString &question, const QString &detail = {}) override;

private:
    Sink m_sink;
};

} // namespace dayloom
