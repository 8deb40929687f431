#pragma once

#include <new>

#include "ole/oleauto.h"

// Runs a COM operation's body so that no C++ exception crosses the
// interface: out of memory becomes E_OUTOFMEMORY, anything else E_FAIL.
template <typename Body> HRESULT ComGuard(Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}
