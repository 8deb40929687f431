#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Answers the modal boxes and dialogs that this thread opens, so that a test
// never waits on one: a hook sees each dialog as it is activated and lets the
// test's answer act on it (type a text, press a button).
class ModalAnswerer {
public:
    using Answer = std::function<void(HWND dialog)>;

    ModalAnswerer();
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    // The next dialog with this caption gets this answer (once).
    void Expect(const std::wstring& caption, Answer answer);

    struct Seen {
        std::wstring caption;
        std::wstring text;  // a message box's text
    };
    const std::vector<Seen>& Dialogs() const { return seen_; }

    // Answers that press a button, or type into an edit box and press one.
    static Answer Press(int button);
    static Answer Type(int edit, const std::wstring& text, int button);

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    void OnActivate(HWND window);

    HHOOK hook_ = nullptr;
    std::vector<std::pair<std::wstring, Answer>> expected_;
    std::vector<Seen> seen_;
    std::vector<HWND> handled_;
};
