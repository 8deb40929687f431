#pragma once

#include <memory>
#include <string>

#include "addin/addin_interfaces.h"
#include "ole/oleauto.h"
#include "property_table.h"
#include "vexo_1c_dual.h"

class TK530KZ1C;

// The component the 1C host creates: IInitDone for its life, ILanguageExtender
// for the bilingual properties and methods, ISpecifyPropertyPages for the
// settings page, Ivexo_1c (and IDispatch) for other clients. One device object stands behind all of them from Init to
// Done. It may be aggregated: then IUnknown calls go to the outer object.
class Cvexo_1c : public IInitDone, public ILanguageExtender, public ISpecifyPropertyPages {
public:
    // A new object with one reference, asked for `iid`. With an outer object
    // only IID_IUnknown may be asked for (the inner, non-delegating one).
    static HRESULT Create(IUnknown* outer, REFIID iid, void** object);

    // IUnknown (delegating when aggregated).
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IInitDone. Init builds the device unless it stands, Done releases it
    // unless it is gone: repeated calls do nothing.
    HRESULT STDMETHODCALLTYPE Init(IDispatch* connection) override;
    HRESULT STDMETHODCALLTYPE Done() override;
    HRESULT STDMETHODCALLTYPE GetInfo(SAFEARRAY** info) override;

    // ILanguageExtender. Names, counts and flags answer at any time; values
    // and calls before Init or after Done give E_UNEXPECTED; a null
    // out-pointer gives E_POINTER.
    HRESULT STDMETHODCALLTYPE RegisterExtensionAs(BSTR* extensionName) override;
    HRESULT STDMETHODCALLTYPE GetNProps(LONG* count) override;
    HRESULT STDMETHODCALLTYPE FindProp(BSTR name, LONG* index) override;
    HRESULT STDMETHODCALLTYPE GetPropName(LONG index, LONG alias, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE GetPropVal(LONG index, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE SetPropVal(LONG index, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE IsPropReadable(LONG index, BOOL* readable) override;
    HRESULT STDMETHODCALLTYPE IsPropWritable(LONG index, BOOL* writable) override;
    HRESULT STDMETHODCALLTYPE GetNMethods(LONG* count) override;
    HRESULT STDMETHODCALLTYPE FindMethod(BSTR name, LONG* index) override;
    HRESULT STDMETHODCALLTYPE GetMethodName(LONG index, LONG alias, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE GetNParams(LONG index, LONG* count) override;
    HRESULT STDMETHODCALLTYPE GetParamDefValue(LONG index, LONG parameter, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE HasRetVal(LONG index, BOOL* hasValue) override;
    HRESULT STDMETHODCALLTYPE CallAsProc(LONG index, SAFEARRAY** parameters) override;
    HRESULT STDMETHODCALLTYPE CallAsFunc(LONG index, VARIANT* result, SAFEARRAY** parameters) override;

    // ISpecifyPropertyPages: the one settings page.
    HRESULT STDMETHODCALLTYPE GetPages(CAUUID* pages) override;

    // For the object's other interfaces, which look methods and properties up
    // by name and run the same actions.
    static LONG FindMethodIndex(const std::u16string& name);
    static LONG FindPropertyIndex(const std::u16string& name);
    // The method's action: S_FALSE for an index outside the table,
    // E_UNEXPECTED outside Init..Done, else S_OK whatever the printer said.
    HRESULT RunMethod(LONG index, SAFEARRAY** parameters);
    // The row at an index, or null (also outside Init..Done).
    PropertyEntry* Property(LONG index) const;
    // Null outside Init..Done.
    TK530KZ1C* Device() const { return device_.get(); }

private:
    // The object's own IUnknown: the identity, and the reference count.
    class Inner : public IUnknown {
    public:
        explicit Inner(Cvexo_1c& self) : self_(self) { }
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
        ULONG STDMETHODCALLTYPE AddRef() override;
        ULONG STDMETHODCALLTYPE Release() override;

    private:
        Cvexo_1c& self_;
    };

    explicit Cvexo_1c(IUnknown* outer);
    virtual ~Cvexo_1c();

    // Runs an operation that needs the device; E_UNEXPECTED without one.
    template <typename Body> HRESULT WithDevice(Body&& body);

    Inner inner_;
    IUnknown* const outer_;
    Vexo1cDual dual_{*this};
    ULONG references_ = 1;
    std::unique_ptr<TK530KZ1C> device_;
    std::unique_ptr<PropertyList> properties_;
};
