// fiscal-emulator: an emulated fiscal printer on a pseudo-terminal, for trying the driver
// without hardware. Prints "device: /dev/pts/N" first, then one line per request and reply.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "printer_emulator.h"

namespace {

struct Options {
    std::string link;
    bool quiet = false;
    int onlyBaud = 0;  // hears the host only at this line speed; 0: any
};

void Usage() { std::cerr << "usage: fiscal-emulator [--link PATH] [--speed BAUD] [--quiet]\n"; }

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--link" && i + 1 < argc) {
            options.link = argv[++i];
        } else if (arg == "--speed" && i + 1 < argc) {
            options.onlyBaud = std::atoi(argv[++i]);
            if (options.onlyBaud <= 0) return false;
        } else {
            return false;
        }
    }
    return true;
}

// A symlink from an earlier run may be replaced; anything else at the path is left alone.
bool MakeLink(const std::string& link, const std::string& target)
{
    char existing[256];
    if (::readlink(link.c_str(), existing, sizeof existing) >= 0) ::unlink(link.c_str());
    if (::symlink(target.c_str(), link.c_str()) == 0) return true;
    std::cerr << "fiscal-emulator: cannot link " << link << ": " << std::strerror(errno) << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        Usage();
        return 2;
    }
    // Blocked before any thread starts, so only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    emu::PrinterEmulator emulator;
    if (!options.quiet) {
        emulator.SetLogSink([](const std::string& line) { std::cout << line << std::endl; });
    }
    emulator.AnswerOnlyAt(options.onlyBaud);
    std::string device;
    try {
        device = emulator.Start();
    } catch (const std::exception& e) {
        std::cerr << "fiscal-emulator: " << e.what() << '\n';
        return 1;
    }
    std::cout << "device: " << device << std::endl;
    if (!options.link.empty()) {
        if (!MakeLink(options.link, device)) return 1;
        std::cout << "link: " << options.link << std::endl;
    }

    int signal = 0;
    sigwait(&stopSignals, &signal);
    emulator.Stop();
    if (!options.link.empty()) ::unlink(options.link.c_str());
    return 0;
}
