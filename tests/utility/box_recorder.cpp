/*
 * Replaces the application's message and input boxes with handlers that record each request. A
 * confirmation gets the configured answer and every other box gets Ok. An input box takes the next
 * queued text, or is cancelled once the queue is empty. The previous handlers come back on
 * destruction.
 */
#include "box_recorder.h"

BoxRecorder::BoxRecorder(BoxAnswer confirmation) : confirmation(confirmation)
{
    previousBox = SetBoxHandler([this](QWidget*, const BoxRequest& request) {
        boxes.push_back(request);
        // The answer is read from the member on each call, so AnswerConfirmations changes later
        // answers.
        return request.kind == BoxKind::Confirmation ? this->confirmation : BoxAnswer::Ok;
    });
    previousInput = SetInputHandler([this](QWidget*, const InputRequest& request) {
        inputRequests.push_back(request);
        if (inputs.empty()) return InputAnswer{false, QString()};
        InputAnswer answer{true, inputs.front()};
        inputs.erase(inputs.begin());
        return answer;
    });
}

BoxRecorder::~BoxRecorder()
{
    SetBoxHandler(previousBox);
    SetInputHandler(previousInput);
}

std::vector<QString> BoxRecorder::Texts(BoxKind kind) const
{
    std::vector<QString> texts;
    for (const auto& box : boxes)
        if (box.kind == kind) texts.push_back(box.text);
    return texts;
}
