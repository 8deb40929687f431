// olvin_host LIBRARY SCRIPT: plays the 1C host. Loads the component library,
// creates the component, runs Init, GetInfo and RegisterExtensionAs, then the
// script (see host_script.h), then Done and the last Release. Exit status 0
// when every step succeeded.
#include <fstream>
#include <iostream>

#include "addin_host.h"
#include "host_script.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: olvin_host LIBRARY SCRIPT\n";
        return 2;
    }
    std::ifstream script(argv[2], std::ios::binary);
    if (!script) {
        std::cerr << "olvin_host: cannot read " << argv[2] << "\n";
        return 2;
    }
    int failures = 0;
    {
        AddinHost host(argv[1]);
        if (!host.Loaded()) {
            std::cerr << "olvin_host: " << host.LoadError() << "\n";
            return 1;
        }
        if (host.Create() != S_OK || host.Init() != S_OK) {
            std::cerr << "olvin_host: the component could not be created and started\n";
            return 1;
        }
        HostValue version;
        std::u16string extension;
        const bool info = host.GetInfo(version) == S_OK && version.type == VT_I4 && version.integer == 2000;
        const bool named = host.RegisterExtensionAs(extension) == S_OK && extension == u"vexo_1c";
        std::cout << "GetInfo: " << version.Print() << (info ? "" : "  FAILED") << "\n";
        std::cout << "RegisterExtensionAs: " << HostValue::Text(extension).Print() << (named ? "" : "  FAILED") << "\n";
        failures = (info ? 0 : 1) + (named ? 0 : 1) + RunHostScript(host, script, std::cout);
        if (host.Done() != S_OK) ++failures;
        host.Release();
        if (host.CanUnloadNow() != S_OK) {
            std::cout << "DllCanUnloadNow: the library is still in use  FAILED\n";
            ++failures;
        }
    }
    std::cout << (failures == 0 ? "all steps passed" : std::to_string(failures) + " step(s) failed") << std::endl;
    return failures == 0 ? 0 : 1;
}
