// A COM client that knows the component only by its ProgID: it creates
// "Olvin.vexo_1c" through the registry and runs a receipt against the
// emulator on the Wine COM port that FISCAL_TEST_COM names, early-bound and
// then through the type library's IDispatch by name.

#include <gtest/gtest.h>

#include <cstdlib>

#include "dual_receipt.h"
#include "malformed_dispatch.h"

namespace {

int TestPort()
{
    const char* port = std::getenv("FISCAL_TEST_COM");
    return port != nullptr ? std::atoi(port) : 12;
}

class ProgIdClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        CLSID clsid{};
        ASSERT_EQ(CLSIDFromProgID(L"Olvin.vexo_1c", &clsid), S_OK);
        EXPECT_TRUE(IsEqualCLSID(clsid, CLSID_vexo_1c));
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_Ivexo_1c, reinterpret_cast<void**>(&dual)),
                  S_OK);
    }
    void TearDown() override
    {
        if (dual != nullptr) dual->Release();
        CoUninitialize();
    }
    Ivexo_1c* dual = nullptr;
};

TEST_F(ProgIdClient, ReceiptEarlyBound) { RunReceiptEarlyBound(*dual, TestPort()); }

TEST_F(ProgIdClient, ReceiptThroughIDispatchByName)
{
    IDispatch* dispatch = nullptr;
    ASSERT_EQ(dual->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
    UINT count = 0;
    EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    RunReceiptByName(*dispatch, TestPort());
    ExpectReadOnlyPutRefused(*dispatch);
    ExpectNumberTextPutsChecked(*dispatch);
    dispatch->Release();
}

TEST_F(ProgIdClient, MalformedCallsByNameAreRefused)
{
    IDispatch* dispatch = nullptr;
    ASSERT_EQ(dual->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
    ASSERT_EQ(dual->Init(), S_OK);
    ExpectMalformedDispatchRefused(*dispatch);
    dispatch->Release();
}

TEST_F(ProgIdClient, TheVersionIndependentAndTheVersionedProgIdAgree)
{
    CLSID versioned{};
    ASSERT_EQ(CLSIDFromProgID(L"Olvin.vexo_1c.1", &versioned), S_OK);
    EXPECT_TRUE(IsEqualCLSID(versioned, CLSID_vexo_1c));
    CLSID page{};
    ASSERT_EQ(CLSIDFromProgID(L"OlvinLib.PPageVexo", &page), S_OK);
    EXPECT_TRUE(IsEqualCLSID(page, CLSID_PPageVexo));
}

}  // namespace
