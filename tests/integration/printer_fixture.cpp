#include "printer_fixture.h"

#include "request_frames.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace fs = std::filesystem;

void PrinterFixture::SetUp()
{
    const std::string device_path = emulator.Start();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::temp_directory_path() /
             ("fiscal_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "ports");
    fs::create_symlink(device_path, folder / "ports" / ("COM" + std::to_string(kPort)));
    setenv("FISCAL_COM_DIR", (folder / "ports").c_str(), 1);
    setenv("FISCAL_LOG_DIR", (folder / "logs").c_str(), 1);
    UseBuild(DriverBuild::Component);
}

void PrinterFixture::TearDown()
{
    device.reset();
    emulator.Stop();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

std::unique_ptr<TK530KZ> PrinterFixture::OpenDevice(DriverBuild build)
{
    if (device) device->port->Close();
    // A new device object starts its sequence afresh, as after a power cycle of the printer.
    emulator.ResetSequence();
    auto opened = std::make_unique<TK530KZ>(build);
    opened->pause = [this](int ms) { pauses.push_back(ms); };
    EXPECT_TRUE(opened->OpenPort(kPort, 115200));
    return opened;
}

void PrinterFixture::UseBuild(DriverBuild build) { device = OpenDevice(build); }

std::vector<std::string> PrinterFixture::RequestData() const { return RequestDataOf(emulator); }

std::vector<uint8_t> PrinterFixture::RequestCommands() const { return RequestCommandsOf(emulator); }

std::string PrinterFixture::LastRequestData() const
{
    const auto data = RequestData();
    return data.empty() ? std::string() : data.back();
}

std::vector<std::string> PrinterFixture::LogLines() const
{
    std::vector<fs::path> files;
    if (fs::exists(LogFolder()))
        for (const auto& entry : fs::directory_iterator(LogFolder())) files.push_back(entry.path());
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return fs::last_write_time(a) < fs::last_write_time(b); });
    std::vector<std::string> lines;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        size_t start = 0;
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start + 22, end - start - 22));
    }
    return lines;
}

std::string PrinterFixture::LastLogLine() const
{
    const auto lines = LogLines();
    return lines.empty() ? std::string() : lines.back();
}
