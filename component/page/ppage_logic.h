#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ivexo_1c.h"
#include "ppage_view.h"

// The settings page apart from its window: the objects the site hands over,
// the page's own component (made only to fill the lists when there is no
// object), the dirty flag, and the handlers of the page's controls. Every
// action on the logical devices goes through the client's Ivexo_1c.
class PPageVexoLogic {
public:
    // Makes the page's own component (null when it cannot).
    using ComponentFactory = std::function<Ivexo_1c*()>;
    // Tells the page site that the page became dirty.
    using DirtyNotice = std::function<void()>;

    PPageVexoLogic(ComponentFactory createComponent, DirtyNotice notifyDirty);
    // Releases the objects and the page's own component.
    ~PPageVexoLogic();
    PPageVexoLogic(const PPageVexoLogic&) = delete;
    PPageVexoLogic& operator=(const PPageVexoLogic&) = delete;

    // Holds a reference to each object; the previous ones are released.
    void SetObjects(unsigned long count, IUnknown** objects);
    bool HasObjects() const { return !objects_.empty(); }
    bool Dirty() const { return dirty_; }
    // SaveLD on the client when there is one; clean again, without notice.
    HRESULT Apply();

    // The page's window, while it is shown. Handlers need one.
    void SetView(PPageView* view) { view_ = view; }

    void OnInitDialog();
    void OnActivateChanged();  // 209
    void OnTest();             // 205
    void OnAdd();              // 208
    void OnDeviceChosen();     // 207
    void OnDelete();           // 215
    void OnPortChosen();       // 211
    void OnSpeedChosen();      // 212
    void OnSearch();           // 206
    void OnAbout();            // 220

    static const std::u16string kNoClient;

private:
    // The last object's Ivexo_1c with a reference of its own, or null.
    Ivexo_1c* Client() const;
    // Runs body with the client and releases it; without one, the status
    // line says so.
    void WithClient(const std::function<void(Ivexo_1c&)>& body);
    void ShowResult(Ivexo_1c& client);
    void ChooseDevice(Ivexo_1c& client);
    void FillDevices(Ivexo_1c& client);
    // The chosen position of a list into an LD member of the chosen device.
    void TakeChoice(PPageView::List list, HRESULT (STDMETHODCALLTYPE Ivexo_1c::*put)(LONG));

    ComponentFactory createComponent_;
    DirtyNotice notifyDirty_;
    PPageView* view_ = nullptr;
    std::vector<IUnknown*> objects_;
    Ivexo_1c* ownComponent_ = nullptr;
    bool dirty_ = false;
};
