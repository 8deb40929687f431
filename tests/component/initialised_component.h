#pragma once

// A component after Init, seen through the host's two interfaces; Done and
// release at the end of each test.
#include <gtest/gtest.h>

#include "cvexo_1c.h"

class InitialisedComponent : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Cvexo_1c::Create(nullptr, IID_IInitDone, reinterpret_cast<void**>(&initDone)), S_OK);
        ASSERT_EQ(initDone->QueryInterface(IID_ILanguageExtender, reinterpret_cast<void**>(&extender)), S_OK);
        ASSERT_EQ(initDone->Init(nullptr), S_OK);
    }
    void TearDown() override
    {
        initDone->Done();
        extender->Release();
        initDone->Release();
    }

    IInitDone* initDone = nullptr;
    ILanguageExtender* extender = nullptr;
};
