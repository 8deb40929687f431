#pragma once

#include <memory>

#include "ole/oleauto.h"
#include "ppage_logic.h"
#include "ppage_view.h"

// The component's settings page as a COM property page. Its logic is
// PPageVexoLogic; its window is the Win32 dialog 103 on Windows and a view in
// memory elsewhere (no window system there).
class CPPageVexo final : public IPropertyPage {
public:
    // Not aggregatable: CLASS_E_NOAGGREGATION with an outer object.
    static HRESULT Create(IUnknown* outer, REFIID iid, void** object);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE SetPageSite(IPropertyPageSite* site) override;
    HRESULT STDMETHODCALLTYPE Activate(HWND parent, LPCRECT rect, BOOL modal) override;
    HRESULT STDMETHODCALLTYPE Deactivate() override;
    HRESULT STDMETHODCALLTYPE GetPageInfo(PROPPAGEINFO* info) override;
    HRESULT STDMETHODCALLTYPE SetObjects(ULONG count, IUnknown** objects) override;
    HRESULT STDMETHODCALLTYPE Show(UINT command) override;
    HRESULT STDMETHODCALLTYPE Move(LPCRECT rect) override;
    HRESULT STDMETHODCALLTYPE IsPageDirty() override;
    HRESULT STDMETHODCALLTYPE Apply() override;
    HRESULT STDMETHODCALLTYPE Help(LPCOLESTR helpFolder) override;
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG* message) override;

    PPageVexoLogic& Logic() { return logic_; }
    // The window's view, set by the window while it exists.
    void SetView(std::unique_ptr<PPageView> view);

private:
    CPPageVexo();
    ~CPPageVexo();

    ULONG references_ = 1;
    IPropertyPageSite* site_ = nullptr;
    PPageVexoLogic logic_;
    std::unique_ptr<PPageView> view_;
    HWND window_ = nullptr;
};

// The platform's half: the window over the logic.
HRESULT CreatePageWindow(CPPageVexo& page, HWND parent, HWND& window);
void DestroyPageWindow(HWND window);
void ShowPageWindow(HWND window, UINT command);
void MovePageWindow(HWND window, LPCRECT rect);
bool PageDialogMessage(HWND window, MSG* message);
// The page's size in pixels (dialog 103: 334 × 249 dialog units).
SIZE PageSize(HWND parent);
