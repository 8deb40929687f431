/*
 * Gives each host test a running printer emulator, a private temporary folder, and a component
 * that is loaded and initialised. SetUp links the emulator's device into the folder as port COM7,
 * and points the component's port, log and settings locations there through environment variables
 * before the component is loaded. TearDown undoes this in reverse order. The other helpers set
 * named properties and call methods for common steps, or read back what the emulator received.
 */
#include "component_fixture.h"

#include "request_frames.h"

#include <cstdlib>

#include <unistd.h>

namespace fs = std::filesystem;

void ComponentFixture::SetUp()
{
    const std::string device = emulator.Start();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name make the folder unique to each test and each run, so
    // parallel runs do not share it.
    folder = fs::temp_directory_path() /
             ("olvin_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    // Removes anything left by an earlier run under the same name.
    fs::remove_all(folder);
    fs::create_directories(folder / "ports");
    fs::create_directories(folder / "appdata");
    // The component finds the port by name under FISCAL_COM_DIR, so COM7 is a symlink to the
    // emulator's device.
    fs::create_symlink(device, folder / "ports" / ("COM" + std::to_string(kPort)));
    setenv("FISCAL_COM_DIR", (folder / "ports").c_str(), 1);
    setenv("FISCAL_LOG_DIR", (folder / "logs").c_str(), 1);
    setenv("OLVIN_COMMON_APPDATA", (folder / "appdata").c_str(), 1);
    host = StartComponent();
}

void ComponentFixture::TearDown()
{
    if (host) {
        // Done runs while the interfaces are still held; the reset then releases them through
        // AddinHost's destructor.
        host->Done();
        host.reset();
    }
    // The emulator stops only after the component has let go of the port.
    emulator.Stop();
    std::error_code ec;
    // The error_code overload keeps a cleanup failure from throwing out of TearDown.
    fs::remove_all(folder, ec);
}

std::unique_ptr<AddinHost> ComponentFixture::StartComponent()
{
    auto component = std::make_unique<AddinHost>(OLVIN_LIBRARY_PATH);
    // EXPECT rather than ASSERT, so the function still returns the component and the test goes on
    // to report later failures.
    EXPECT_TRUE(component->Loaded()) << component->LoadError();
    EXPECT_EQ(component->Create(), S_OK);
    EXPECT_EQ(component->Init(), S_OK);
    return component;
}

int32_t ComponentFixture::Connect(AddinHost& component)
{
    component.Set(u"ComNumber", HostValue::Int(kPort));
    return component.Call(u"Connect");
}

void ComponentFixture::OpenReceipt()
{
    ASSERT_EQ(Connect(*host), 0);
    host->Set(u"НомерОператора", HostValue::Int(1));
    host->Set(u"Пароль", HostValue::Text(u"6284"));
    host->Set(u"Отдел", HostValue::Int(1));
    ASSERT_EQ(host->Call(u"ОткрытьЧек"), 0);
}

void ComponentFixture::Sell(const std::u16string& method, const std::u16string& text, double price, double quantity)
{
    host->Set(u"СтрокаДляПечати", HostValue::Text(text));
    host->Set(u"Цена", HostValue::Real(price));
    host->Set(u"Количество", HostValue::Real(quantity));
    host->Call(method);
}

std::vector<std::string> ComponentFixture::RequestData() const { return RequestDataOf(emulator); }

std::vector<uint8_t> ComponentFixture::RequestCommands() const { return RequestCommandsOf(emulator); }

std::string ComponentFixture::LastDataOf(uint8_t command) const
{
    const auto commands = RequestCommands();
    const auto data = RequestData();
    // Scans from the newest request backwards; the size check covers a command list longer than
    // the data list.
    for (std::size_t i = commands.size(); i-- > 0;)
        if (commands[i] == command && i < data.size()) return data[i];
    return {};
}

std::string Cp1251(const std::u16string& text)
{
    std::string bytes;
    // ASCII units pass as they are. А through я map in order to 0xC0 through 0xFF; for example, И
    // (U+0418) is 8 past А and becomes 0xC8. Ё, ё and every other unit become '?'.
    for (char16_t unit : text) {
        if (unit < 0x80)
            bytes.push_back(static_cast<char>(unit));
        else if (unit >= u'А' && unit <= u'я')
            bytes.push_back(static_cast<char>(0xC0 + (unit - u'А')));
        else
            bytes.push_back('?');
    }
    return bytes;
}
