// Runs a short shop session through the driver against the printer emulator on a
// pseudo-terminal, and shows each log line, the printer's paper tape and the final state.
#include "demo_session.h"

#include "locale_text.h"
#include "printer_emulator.h"
#include "utf8_text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Utf8(const std::string& cp1251) { return Utf16ToUtf8(StringToWString(cp1251, "rus")); }

// Prints the log lines written since the last call; the file changes name once the printer
// has told its model and serial number.
class LogFollower {
public:
    explicit LogFollower(fs::path folder) : folder_(std::move(folder)) { }
    void PrintNew()
    {
        if (!fs::exists(folder_)) return;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            size_t& printed = printed_[entry.path()];
            for (size_t end; (end = text.find("\r\n", printed)) != std::string::npos; printed = end + 2)
                std::cout << "    log: " << Utf8(text.substr(printed, end - printed)) << "\n";
        }
    }

private:
    fs::path folder_;
    std::map<fs::path, size_t> printed_;
};

}  // namespace

int main()
{
    const fs::path folder = fs::temp_directory_path() / ("fiscal_demo_" + std::to_string(::getpid()));
    fs::create_directories(folder / "ports");
    emu::PrinterEmulator emulator;
    const std::string device = emulator.Start();
    fs::create_symlink(device, folder / "ports" / "COM1");
    setenv("FISCAL_COM_DIR", (folder / "ports").c_str(), 1);
    setenv("FISCAL_LOG_DIR", (folder / "logs").c_str(), 1);
    std::cout << "emulator on " << device << ", linked as " << (folder / "ports" / "COM1").string() << "\n";

    int failures = 0;
    {
        TK530KZ printer;
        LogFollower log(folder / "logs");
        std::cout << "open COM1 at 115200 baud: " << (printer.OpenPort(1, 115200) ? "ok" : "FAILED") << "\n";
        for (const auto& step : SaleSession()) {
            const bool ok = step.run(printer);
            failures += !ok;
            std::cout << (ok ? "[ok]     " : "[FAILED] ") << step.title << "\n";
            log.PrintNew();
        }
        printer.port->Close();
    }

    std::cout << "\npaper tape:\n" << Utf8(emulator.WithState([](emu::PrinterState& s) { return s.tape.Text(); }));
    std::cout << "\nlog folder: " << (folder / "logs").string() << "\n";
    emulator.Stop();
    fs::remove_all(folder / "ports");
    return failures == 0 ? 0 : 1;
}
