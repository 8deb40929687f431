// fiscal-soak: whole receipts through the driver against the emulator while the emulator's
// replies come late, get lost, torn or cut, or wait behind long SYN runs or line noise at random.
// Counts, from the emulator's own record, sales run twice, sales lost, and calls that returned OK
// with figures that are not their own request's. Exit status 0 only when all of those are 0. Calls
// reported failed are counted too, and whether the printer had run them. FISCAL_SOAK_LOG=1 prints
// the emulator's line log on stderr.
//   fiscal-soak [--receipts N] [--rate R] [--seed S]
#include "printer_emulator.h"
#include "tk530kz.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Options {
    int receipts = 100;
    double rate = 0.05;
    unsigned seed = 1;
};

struct Counts {
    int receipts = 0;
    int salesTwice = 0;
    int salesLost = 0;
    int wrongFigures = 0;  // OK, but with another request's data
    int failedButRun = 0;  // reported failed, yet the printer ran it
    int failedCalls = 0;   // reported failed (the printer did not run it)
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--receipts")
            options.receipts = std::atoi(argv[i + 1]);
        else if (name == "--rate")
            options.rate = std::atof(argv[i + 1]);
        else if (name == "--seed")
            options.seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
        else
            return false;
    }
    return argc % 2 == 1;
}

class Soak {
public:
    explicit Soak(Counts& counts) : counts_(counts) { }

    void RunReceipt(emu::PrinterEmulator& emulator, TK530KZ& device, int index)
    {
        ++counts_.receipts;
        if (!device.OpenFiscalInv(1, "6284", 1)) {
            NoteFailure(emulator.WithState([](emu::PrinterState& s) { return s.receipt.open; }), device);
            Recover(emulator, device);
            return;
        }
        // Distinct prices in cents, so that a figure of another request cannot match by chance.
        const long cents[2] = {100 + (index * 37) % 9000, 50 + (index * 53) % 5000};
        const std::string taxGroups[2] = {"\xC0", "\xC1"};
        long soldCents = 0;
        for (int line = 0; line < 2; ++line) {
            const std::u16string name = u"Item " + std::u16string(1, static_cast<char16_t>(u'a' + line));
            const std::size_t before = Items(emulator);
            const bool ok = device.RegisterSale(name, u"", 0, taxGroups[line], static_cast<double>(cents[line]) / 100,
                                                1, false, 0, "");
            const std::size_t added = Items(emulator) - before;
            if (added > 1) ++counts_.salesTwice;
            if (ok && added == 0) ++counts_.salesLost;
            if (!ok) NoteFailure(added > 0, device);
            if (ok) soldCents += cents[line];
            if (!ok) {
                Recover(emulator, device);
                return;
            }
        }
        const long printerCents = emulator.WithState([](emu::PrinterState& s) { return long(s.receipt.sum); });
        if (printerCents != soldCents) ++counts_.wrongFigures;

        double subtotal = -1;
        if (!device.Subtotal("", "", false, 0, subtotal)) {
            NoteFailure(false, device);
        } else if (std::lround(subtotal * 100) != soldCents) {
            ++counts_.wrongFigures;
        }
        const long paidCents = (soldCents / 1000 + 1) * 1000;
        double change = -1;
        const long paidBefore = Paid(emulator);
        if (!device.Total("", "", "P", static_cast<double>(paidCents) / 100, change)) {
            NoteFailure(Paid(emulator) != paidBefore, device);
            Recover(emulator, device);
            return;
        }
        if (std::lround(change * 100) != paidCents - soldCents) ++counts_.wrongFigures;
        if (Paid(emulator) - paidBefore != paidCents) ++counts_.wrongFigures;
        if (!device.CloseFiscalInv()) {
            NoteFailure(!emulator.WithState([](emu::PrinterState& s) { return s.receipt.open; }), device);
            Recover(emulator, device);
        }
    }

private:
    static std::size_t Items(emu::PrinterEmulator& emulator)
    {
        return emulator.WithState([](emu::PrinterState& s) { return s.receipt.items.size(); });
    }
    static long Paid(emu::PrinterEmulator& emulator)
    {
        return emulator.WithState([](emu::PrinterState& s) { return long(s.receipt.paid); });
    }
    void NoteFailure(bool printerRanIt, const TK530KZ& device)
    {
        ++(printerRanIt ? counts_.failedButRun : counts_.failedCalls);
        std::cerr << "receipt " << counts_.receipts << ": command 0x" << std::hex << int(device.lastCommand) << std::dec
                  << " failed (transport " << device.transportError << ")" << (printerRanIt ? ", yet ran" : "") << '\n';
    }
    // A receipt left open after a failure is cancelled, so the next one can start.
    static void Recover(emu::PrinterEmulator& emulator, TK530KZ& device)
    {
        for (int tries = 0; tries < 5 && emulator.WithState([](emu::PrinterState& s) { return s.receipt.open; });
             ++tries)
            device.CancelFiscalInv();
    }

    Counts& counts_;
};

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: fiscal-soak [--receipts N] [--rate R] [--seed S]\n";
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / ("fiscal_soak_" + std::to_string(::getpid()));
    fs::create_directories(folder / "ports");
    emu::PrinterEmulator emulator;
    if (std::getenv("FISCAL_SOAK_LOG")) emulator.SetLogSink([](const std::string& line) { std::cerr << line << '\n'; });
    fs::create_symlink(emulator.Start(), folder / "ports" / "COM1");
    setenv("FISCAL_COM_DIR", (folder / "ports").c_str(), 1);
    setenv("FISCAL_LOG_DIR", (folder / "logs").c_str(), 1);

    Counts counts;
    std::array<int, emu::kRandomFaultKinds> drawn{};
    {
        TK530KZ device;
        if (!device.OpenPort(1, 115200) || !device.CheckPrinter()) {
            std::cerr << "fiscal-soak: the emulator does not answer\n";
            return 1;
        }
        emulator.SetRandomFaults(options.rate, options.seed);
        Soak soak(counts);
        for (int i = 0; i < options.receipts; ++i) soak.RunReceipt(emulator, device, i);
    }
    drawn = emulator.RandomFaultsDrawn();
    emulator.Stop();
    fs::remove_all(folder);

    std::cout << "receipts " << counts.receipts << ", fault rate " << options.rate << ", seed " << options.seed
              << "\nfaults drawn: late " << drawn[0] << ", lost " << drawn[1] << ", torn " << drawn[2] << ", cut "
              << drawn[3] << ", long SYN " << drawn[4] << ", stray bytes " << drawn[5]
              << "\nsales run twice: " << counts.salesTwice << "\nsales lost: " << counts.salesLost
              << "\nOK with another request's figures: " << counts.wrongFigures
              << "\nreported failed, yet run: " << counts.failedButRun
              << "\nreported failed, not run: " << counts.failedCalls << '\n';
    // A call reported failed is honest (the caller learns it must check), so it does not count
    // against soundness; a wrong OK does.
    const bool sound = counts.salesTwice == 0 && counts.salesLost == 0 && counts.wrongFigures == 0;
    return sound ? 0 : 1;
}
