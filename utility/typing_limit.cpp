#include "typing_limit.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

// Refuses a typed change that would leave more than the limit, unless it shortens the text.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit* edit, int maxLength) : QValidator(edit), maxLength(maxLength)
    {
        QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { shown = text.size(); });
        shown = edit->text().size();
    }

    State validate(QString& input, int&) const override
    {
        return input.size() <= maxLength || input.size() < shown ? Acceptable : Invalid;
    }

private:
    int maxLength;
    qsizetype shown = 0;
};

}  // namespace

void LimitTyping(QLineEdit* edit, int maxLength) { edit->setValidator(new TypingLimit(edit, maxLength)); }

void ShowFilledText(QLineEdit* edit, const QString& text)
{
    // Without the validator while the text goes in: the edit then takes its next typed key as
    // a change of a valid text, which the limit refuses when it makes the text longer.
    const QPointer<const QValidator> limit = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(text);
    edit->setValidator(limit);
}
