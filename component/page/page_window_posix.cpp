// No window system here: the page's "window" is a view in memory, so the
// page's logic runs the same way; its boxes go to the component's message
// hook and its name dialog is cancelled.

#include <cstdint>

#include "cppagevexo.h"
#include "memory_page_view.h"
#include "message_box.h"

namespace {
// A stand-in handle: the page has one "window" at a time.
HWND const kMemoryWindow = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(1));
}  // namespace

HRESULT CreatePageWindow(CPPageVexo& page, HWND, HWND& window)
{
    auto view = std::make_unique<MemoryPageView>();
    view->onInfo = [](const std::u16string& text) { ShowInfoMessage(text, u"Info"); };
    page.SetView(std::move(view));
    page.Logic().OnInitDialog();
    window = kMemoryWindow;
    return S_OK;
}

void DestroyPageWindow(HWND) { }

void ShowPageWindow(HWND, UINT) { }

void MovePageWindow(HWND, LPCRECT) { }

bool PageDialogMessage(HWND, MSG*) { return false; }

SIZE PageSize(HWND) { return SIZE{334, 249}; }
