/*
 * Answers dialogs through a thread-local CBT hook: on each activation of a window of the standard
 * dialog class, OnActivate records its caption and message text once per window, then runs the
 * first queued answer whose caption matches, or posts IDCANCEL. The hook reaches the object
 * through a file-level pointer, so the most recently constructed answerer receives activations,
 * and destroying any answerer clears the pointer.
 */
#include "modal_answerer.h"

namespace {
// The hook callback has no user data, so this is its only way to the object.
ModalAnswerer* current = nullptr;
constexpr int kMessageBoxText = 0xFFFF;
}  // namespace

ModalAnswerer::ModalAnswerer()
{
    current = this;
    hook_ = SetWindowsHookExW(WH_CBT, &ModalAnswerer::Hook, nullptr, GetCurrentThreadId());
}

ModalAnswerer::~ModalAnswerer()
{
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    current = nullptr;
}

void ModalAnswerer::Expect(const std::wstring& caption, Answer answer)
{
    expected_.emplace_back(caption, std::move(answer));
}

ModalAnswerer::Answer ModalAnswerer::Press(int button)
{
    // Posting lets the click run from the dialog's own message loop after activation has finished.
    return [button](HWND dialog) { PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); };
}

ModalAnswerer::Answer ModalAnswerer::Type(int edit, const std::wstring& text, int button)
{
    return [edit, text, button](HWND dialog) {
        SetDlgItemTextW(dialog, edit, text.c_str());
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    };
}

LRESULT CALLBACK ModalAnswerer::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && current != nullptr) current->OnActivate(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ModalAnswerer::OnActivate(HWND window)
{
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    // "#32770" is the system dialog class; every other window is ignored.
    if (std::wstring(className) != L"#32770") return;
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    // A dialog can be activated again, for instance after another window closes; only its first
    // activation is answered.
    for (HWND handled : handled_) {
        if (handled == window) return;
    }
    handled_.push_back(window);
    wchar_t text[512] = {};
    GetDlgItemTextW(window, kMessageBoxText, text, 512);
    seen_.push_back({caption, text});
    for (auto it = expected_.begin(); it != expected_.end(); ++it) {
        if (it->first != caption) continue;
        // The answer is moved out before erase invalidates the iterator, and removed first so it
        // is used once.
        Answer answer = std::move(it->second);
        expected_.erase(it);
        answer(window);
        return;
    }
    // Nobody expected it: close it rather than wait.
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}
