// The Windows build against the emulator: run_over_wine_com.sh starts the emulator on a
// pseudo-terminal, maps it to a Wine COM port and names the port in FISCAL_TEST_COM.
#include "com_port.h"
#include "date_stamps.h"
#include "module_directory.h"
#include "printer_session_steps.h"
#include "tk530kz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One device object for the whole run, as in a cashier's program: a fresh one would
// start its frame numbers over, and the printer answers a repeated number with its
// previous reply.
class ReceiptOverCom : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* value = std::getenv("FISCAL_TEST_COM");
        port = value ? std::atoi(value) : 0;
        printer = std::make_unique<TK530KZ>();
        opened = port > 0 && printer->OpenPort(port, 115200);
    }
    static void TearDownTestSuite() { printer.reset(); }

    void SetUp() override
    {
        ASSERT_GT(port, 0) << "FISCAL_TEST_COM names no port: run through run_over_wine_com.sh";
        ASSERT_TRUE(opened) << "COM" << port << " did not open";
    }

    static inline int port = 0;
    static inline bool opened = false;
    static inline std::unique_ptr<TK530KZ> printer;
};

TEST_F(ReceiptOverCom, EveryStepOfAWholeReceiptSucceeds)
{
    for (const auto& step : ReceiptSession()) {
        EXPECT_TRUE(step.run(*printer)) << step.name << ": " << printer->GetLastErrorText();
        EXPECT_EQ(printer->GetErrorCode(), 0) << step.name;
    }
}

TEST_F(ReceiptOverCom, AReadWithNothingComingReturnsNoBytesAfterTheTimeOut)
{
    uint8_t buffer[ComPort::kMaxRead];
    EXPECT_EQ(printer->port->Read(buffer, sizeof buffer), 0);
}

TEST_F(ReceiptOverCom, TheLogBesideTheProgramGetsCrLfLines)
{
    ASSERT_TRUE(printer->GetStatusFP());
    const std::string log = ReadFile(ModuleDirectory() + "logs\\" + printer->modelName + "_" + printer->serialNumber +
                                     "_" + DateStamp() + ".log");
    EXPECT_NE(log.find("] GetStatusFP(); //OK=0 OK\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("\r\r"), std::string::npos);
}

}  // namespace
