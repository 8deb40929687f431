/*
 * Implements the settings page's COM object. IUnknown and IPropertyPage calls are checked here and
 * then passed either to PPageVexoLogic (edited objects, dirty state, Apply) or to the platform's
 * page-window functions. Activate creates the window, and the window hands the page its view
 * through SetView. Deactivate drops that view before it destroys the window. The logic reports a
 * change through the lambda built in the constructor, which marks the page dirty with the site if
 * one is set.
 */
#include "cppagevexo.h"

#include "com_guard.h"
#include "module_lock.h"
#include "olvin_resources.h"
#include "own_component.h"
#include "page_texts.h"

// The site is read when the callback runs, not when it is built, so a site set later by
// SetPageSite is still reached.
CPPageVexo::CPPageVexo()
    : logic_(&CreateOwnComponent, [this] {
          if (site_ != nullptr) site_->OnStatusChange(PROPPAGESTATUS_DIRTY);
      })
{
    ModuleLockAdd();
}

CPPageVexo::~CPPageVexo()
{
    // Members are destroyed in reverse order of declaration, so view_ goes before logic_. Clearing
    // the logic's pointer first leaves it with no pointer to a freed view.
    logic_.SetView(nullptr);
    if (window_ != nullptr) DestroyPageWindow(window_);
    if (site_ != nullptr) site_->Release();
    ModuleLockRelease();
}

// Reference count trace: the new page starts at 1, QueryInterface raises it to 2, and Release
// brings it back to 1, now held by the caller. When QueryInterface fails, Release drops it to 0
// and deletes the page.
HRESULT CPPageVexo::Create(IUnknown* outer, REFIID iid, void** object)
{
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    return ComGuard([&] {
        auto* page = new CPPageVexo();
        const HRESULT result = page->QueryInterface(iid, object);
        page->Release();
        return result;
    });
}

HRESULT STDMETHODCALLTYPE CPPageVexo::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr) return E_POINTER;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IPropertyPage)) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IPropertyPage*>(this);
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE CPPageVexo::AddRef() { return ++references_; }

ULONG STDMETHODCALLTYPE CPPageVexo::Release()
{
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT STDMETHODCALLTYPE CPPageVexo::SetPageSite(IPropertyPageSite* site)
{
    // AddRef comes before Release so that setting the same site twice never drops it to zero in
    // between.
    if (site != nullptr) site->AddRef();
    if (site_ != nullptr) site_->Release();
    site_ = site;
    return S_OK;
}

void CPPageVexo::SetView(std::unique_ptr<PPageView> view)
{
    // The logic is pointed at the new view before the assignment frees the old one.
    logic_.SetView(view.get());
    view_ = std::move(view);
}

HRESULT STDMETHODCALLTYPE CPPageVexo::Activate(HWND parent, LPCRECT rect, BOOL)
{
    // A second Activate without a Deactivate in between is refused.
    if (window_ != nullptr) return E_UNEXPECTED;
    return ComGuard([&] {
        const HRESULT created = CreatePageWindow(*this, parent, window_);
        if (SUCCEEDED(created) && rect != nullptr) MovePageWindow(window_, rect);
        return created;
    });
}

HRESULT STDMETHODCALLTYPE CPPageVexo::Deactivate()
{
    // The view is cleared first, so the logic holds no view of a window that is about to be
    // destroyed.
    SetView(nullptr);
    if (window_ != nullptr) DestroyPageWindow(window_);
    window_ = nullptr;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPPageVexo::GetPageInfo(PROPPAGEINFO* info)
{
    if (info == nullptr) return E_POINTER;
    return ComGuard([&] {
        info->cb = sizeof(PROPPAGEINFO);
        info->size = PageSize(nullptr);
        info->dwHelpContext = 0;
        info->pszTitle = TaskMemoryText(PageText(IDS_TITLEPPageVexo));
        info->pszHelpFile = TaskMemoryText(PageText(IDS_HELPFILEPPageVexo));
        info->pszDocString = TaskMemoryText(PageText(IDS_DOCSTRINGPPageVexo));
        // The three texts are handed over all together or not at all. If any copy fails, the
        // others are freed and every pointer is set back to null.
        if (info->pszTitle != nullptr && info->pszHelpFile != nullptr && info->pszDocString != nullptr) return S_OK;
        for (LPOLESTR text : {info->pszTitle, info->pszHelpFile, info->pszDocString}) CoTaskMemFree(text);
        info->pszTitle = info->pszHelpFile = info->pszDocString = nullptr;
        return E_OUTOFMEMORY;
    });
}

HRESULT STDMETHODCALLTYPE CPPageVexo::SetObjects(ULONG count, IUnknown** objects)
{
    // A count of zero with a null array is accepted and clears the edited objects.
    if (count > 0 && objects == nullptr) return E_POINTER;
    return ComGuard([&] {
        logic_.SetObjects(count, objects);
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE CPPageVexo::Show(UINT command)
{
    if (window_ == nullptr) return E_UNEXPECTED;
    ShowPageWindow(window_, command);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPPageVexo::Move(LPCRECT rect)
{
    if (rect == nullptr) return E_POINTER;
    if (window_ == nullptr) return E_UNEXPECTED;
    MovePageWindow(window_, rect);
    return S_OK;
}

// S_OK means the page has changes that Apply has not yet saved.
HRESULT STDMETHODCALLTYPE CPPageVexo::IsPageDirty() { return logic_.Dirty() ? S_OK : S_FALSE; }

HRESULT STDMETHODCALLTYPE CPPageVexo::Apply()
{
    return ComGuard([&] { return logic_.Apply(); });
}

HRESULT STDMETHODCALLTYPE CPPageVexo::Help(LPCOLESTR) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE CPPageVexo::TranslateAccelerator(MSG* message)
{
    if (message == nullptr) return E_POINTER;
    // S_OK only when the page's dialog consumed the message.
    return window_ != nullptr && PageDialogMessage(window_, message) ? S_OK : S_FALSE;
}
