#pragma once

#include <QString>
#include <QStringList>

namespace dayloom {

// Answers of AskVerifyCancel; callers compare with these values.
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrCancel = 2;

// How a question reads in its box, as the desktops write questions: a title
// that says what is asked and the verbs of its answers ("Save", "Don't Save").
// Empty words keep the plain ones; a two-answer question's No reads "Cancel".
struct Wording {
    QString title;
    QString yes;
    QString no;
};

// The save prompt's answers, and replacing an earlier export.
Wording saveChangesWording();
Wording replaceExportWording();

// A status line's message: a result reads for a few seconds; a problem (a
// refused key, a page not saved) stays with its sign until the next action.
enum class StatusKind { Result, Problem };

// Which answer Enter gives.
enum class DefaultAnswer { Yes, No };

// Every message and question reaches the user through these routines.
// The widgets implement them with message boxes; tests script the answers.
class Messages {
public:
    virtual ~Messages() = default;
    // A message with an optional detail and an OK button.
    virtual void ShowInfo(const QString &message, const QString &detail = {}) = 0;
    // A question with Yes and No; true only for Yes.
    virtual bool AskVerify(const QString &question, const QString &detail = {}) = 0;
    // The same question where a Yes cannot be taken back: No is the default
    // answer, the one Enter gives.
    virtual bool askVerifyDefaultNo(const QString &question, const QString &detail = {})
    {
        return AskVerify(question, detail);
    }
    // A question with Yes, No and Cancel: mrYes, mrNo or mrCancel.
    virtual int AskVerifyCancel(const QString &question, const QString &detail = {}) = 0;
    // The questions above in their own words. Scripts and text sinks need no
    // words: by default these are the plain questions.
    virtual bool confirm(const Wording &wording, const QString &question, const QString &detail = {},
                         DefaultAnswer answer = DefaultAnswer::Yes)
    {
        Q_UNUSED(wording)
        return answer == DefaultAnswer::No ? askVerifyDefaultNo(question, detail) : AskVerify(question, detail);
    }
    virtual int confirmOrCancel(const Wording &wording, const QString &question, const QString &detail = {})
    {
        Q_UNUSED(wording)
        return AskVerifyCancel(question, detail);
    }
    // A question with buttons of its own, in order: the index of the one
    // pressed. `defaultButton` is the one Enter gives, `cancelButton` the
    // answer when the question is closed (Esc) or nobody can be asked.
    virtual int askChoice(const QString &title, const QString &question, const QString &detail,
                          const QStringList &buttons, int defaultButton, int cancelButton)
    {
        Q_UNUSED(title)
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
