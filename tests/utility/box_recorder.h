#pragma once
// Answers every box of the forms and remembers what was shown.
#include <QString>
#include <vector>

#include "dialog_seam.h"

class BoxRecorder {
public:
    // confirmation: the answer given to every question.
    explicit BoxRecorder(BoxAnswer confirmation = BoxAnswer::Yes);
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    // Answers to the input boxes, in order; once used up, input boxes are cancelled.
    void QueueInput(const QString& text) { inputs.push_back(text); }
    void AnswerConfirmations(BoxAnswer answer) { confirmation = answer; }

    std::vector<BoxRequest> boxes;
    std::vector<InputRequest> inputRequests;

    // The texts of the boxes of one kind.
    std::vector<QString> Texts(BoxKind kind) const;

private:
    BoxAnswer confirmation;
    std::vector<QString> inputs;
    BoxHandler previousBox;
    InputHandler previousInput;
};
