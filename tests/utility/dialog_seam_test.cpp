/*
 * Checks that the box and input functions pass their requests to whichever handler is installed,
 * and that each test puts the previous handler back. A confirmation answered No returns false, and
 * a cancelled input box returns its default text.
 */
#include "dialog_seam.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DialogSeam, BoxesReachTheInstalledHandlerWithKindCaptionAndText)
{
    std::vector<BoxRequest> seen;
    const auto previous = SetBoxHandler([&](QWidget*, const BoxRequest& request) {
        seen.push_back(request);
        return request.kind == BoxKind::Confirmation ? BoxAnswer::No : BoxAnswer::Ok;
    });
    ShowMessage(nullptr, "Неверный пароль.");
    ShowErrorBox(nullptr, "Нет связи с ФП!");
    EXPECT_FALSE(Confirm(nullptr, "Внимание", "Вы уверенны?"));
    SetBoxHandler(previous);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, BoxKind::Message);
    EXPECT_EQ(seen[0].text, QString("Неверный пароль."));
    EXPECT_EQ(seen[1].kind, BoxKind::Error);
    // The error box carries a fixed caption that the caller never passed.
    EXPECT_EQ(seen[1].caption, QString("Error"));
    EXPECT_EQ(seen[2].kind, BoxKind::Confirmation);
    EXPECT_EQ(seen[2].caption, QString("Внимание"));
}

TEST(DialogSeam, InputBoxGivesTheDefaultWhenCancelled)
{
    const auto previous = SetInputHandler([](QWidget*, const InputRequest& request) {
        return InputAnswer{request.prompt == "accept", "typed"};
    });
    EXPECT_EQ(InputBox(nullptr, "c", "accept", "default"), QString("typed"));
    // The handler cancels unless the prompt is "accept", so the typed text is dropped here.
    EXPECT_EQ(InputBox(nullptr, "c", "cancel", "default"), QString("default"));
    SetInputHandler(previous);
}

}  // namespace
