// The logical-device methods with the settings file in a private folder.
#include <fstream>
#include <iterator>

#include "component_fixture.h"

namespace {

class LogicalDevices : public ComponentFixture {
protected:
    void Add(AddinHost& component, const std::u16string& name, int com, int baud)
    {
        component.Set(u"ИмяЛУ", HostValue::Text(name));
        component.Set(u"COMпортЛУ", HostValue::Int(com));
        component.Set(u"СкоростьОбменаЛУ", HostValue::Int(baud));
        component.Set(u"ИмяКомпьютераЛУ", HostValue::Text(u"TILL-" + name));
        component.Set(u"ТаймАутЛУ", HostValue::Int(com * 100));
        component.Set(u"ТипФРЛУ", HostValue::Text(u"TK530"));
        component.Call(u"ДобавитьЛУ");
    }
    void WriteSettings(const std::string& text)
    {
        std::filesystem::create_directories(SettingsFile().parent_path());
        std::ofstream(SettingsFile(), std::ios::binary) << text;
    }
    std::string ReadSettings() const
    {
        std::ifstream in(SettingsFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(LogicalDevices, AddedDevicesAndTheActiveOneOutliveTheComponent)
{
    Add(*host, u"Касса", 3, 7);
    EXPECT_EQ(host->Get(u"ИндексЛУ").integer, 0);
    Add(*host, u"Main", kPort, 115200);
    EXPECT_EQ(host->Get(u"ИндексЛУ").integer, 1);
    EXPECT_EQ(host->Get(u"КоличествоЛУ").integer, 2);

    host->Set(u"НомерЛУ", HostValue::Int(2));
    EXPECT_EQ(host->Call(u"УстановитьАктивноеЛУ"), 0);
    // The active device's port was opened and the printer answered.
    EXPECT_EQ(host->Get(u"ComNumber").integer, kPort);
    EXPECT_EQ(host->Get(u"ИмяЛУ").text, u"Main");
    host->Done();

    auto second = StartComponent();
    EXPECT_EQ(second->Get(u"LDCount").integer, 2);
    second->Call(u"ПолучитьАктивноеЛУ");
    EXPECT_EQ(second->Get(u"LDNumber").integer, 2);
    EXPECT_EQ(second->Get(u"LDIndex").integer, 1);
    second->Set(u"LDIndex", HostValue::Int(0));
    second->Call(u"EnumLD");
    EXPECT_EQ(second->Get(u"LDName").text, u"Касса");
    EXPECT_EQ(second->Get(u"LDComNumber").integer, 3);
    EXPECT_EQ(second->Get(u"LDBaudrate").integer, 7);
    EXPECT_EQ(second->Get(u"LDComputerName").text, u"TILL-Касса");
    EXPECT_EQ(second->Get(u"LDTimeOut").integer, 300);
    EXPECT_EQ(second->Get(u"LDFrType").text, u"TK530");
    EXPECT_EQ(second->Get(u"LDNumber").integer, 1);
    // The port stays where Init put it, whatever device is active.
    EXPECT_EQ(second->Get(u"ComNumber").integer, 1);
    EXPECT_EQ(second->Get(u"BaudRate").integer, 115200);
    second->Done();
}

TEST_F(LogicalDevices, TheActiveDeviceOpensThePortAndSpeedSetAfterListingNotTheRecords)
{
    // As the settings page does after a search: list the record, then set the port found.
    Add(*host, u"Касса", 9, 3);
    host->Set(u"LDIndex", HostValue::Int(0));
    host->Call(u"ПеречислитьЛУ");
    host->Set(u"COMпортЛУ", HostValue::Int(kPort));
    host->Set(u"СкоростьОбменаЛУ", HostValue::Int(115200));
    EXPECT_EQ(host->Call(u"УстановитьАктивноеЛУ"), 0);
    EXPECT_EQ(host->Get(u"ComNumber").integer, kPort);
    EXPECT_EQ(host->Get(u"BaudRate").integer, 115200);
    EXPECT_EQ(host->Get(u"LDComNumber").integer, kPort);
    EXPECT_EQ(host->Get(u"ИмяЛУ").text, u"Касса");
    // The record keeps its own port: choosing one on the page does not change it.
    host->Call(u"ПеречислитьЛУ");
    EXPECT_EQ(host->Get(u"LDComNumber").integer, 9);
}

TEST_F(LogicalDevices, ListingDevicesSendsNothingToThePrinter)
{
    ASSERT_EQ(Connect(*host), 0);
    Add(*host, u"One", 4, 3);
    const std::size_t before = emulator.Requests().size();
    host->Set(u"LDIndex", HostValue::Int(0));
    host->Call(u"ПеречислитьЛУ");
    EXPECT_EQ(emulator.Requests().size(), before);
    EXPECT_EQ(host->Get(u"LDName").text, u"One");
}

TEST_F(LogicalDevices, DeletingRemovesTheRecordAtTheIndexAndSaves)
{
    Add(*host, u"A", 1, 1);
    Add(*host, u"B", 2, 2);
    Add(*host, u"C", 3, 3);
    host->Set(u"LDIndex", HostValue::Int(1));
    host->Call(u"УдалитьЛУ");
    EXPECT_EQ(host->Get(u"LDCount").integer, 2);
    host->Set(u"LDIndex", HostValue::Int(1));
    host->Call(u"EnumLD");
    EXPECT_EQ(host->Get(u"LDName").text, u"C");
    host->Done();
    auto second = StartComponent();
    EXPECT_EQ(second->Get(u"LDCount").integer, 2);
    // A position beyond the list deletes nothing.
    second->Set(u"LDIndex", HostValue::Int(2));
    second->Call(u"DeleteLD");
    second->Set(u"LDIndex", HostValue::Int(-1));
    second->Call(u"DeleteLD");
    EXPECT_EQ(second->Get(u"LDCount").integer, 2);
    second->Done();
}

TEST_F(LogicalDevices, AStaleSectionIsIgnoredAndSaveLeavesOldSections)
{
    host->Done();
    WriteSettings("[Main]\r\nLDCount=2\r\nActiveLD=5\r\n"
                  "[LDDevice0]\r\nNumber=5\r\nName=X\r\n[LDDevice1]\r\nNumber=9\r\nName=Y\r\n"
                  "[LDDevice2]\r\nNumber=11\r\nName=Stale\r\n");
    host = StartComponent();
    EXPECT_EQ(host->Get(u"LDCount").integer, 2);
    host->Call(u"GetActiveLD");
    EXPECT_EQ(host->Get(u"LDIndex").integer, 0);
    // New numbers follow the largest one.
    Add(*host, u"Z", 2, 2);
    host->Set(u"LDIndex", HostValue::Int(2));
    host->Call(u"EnumLD");
    EXPECT_EQ(host->Get(u"LDNumber").integer, 10);
    EXPECT_NE(ReadSettings().find("Number=10"), std::string::npos);
}

TEST_F(LogicalDevices, AHugeCountInADamagedFileIsBounded)
{
    host->Done();
    WriteSettings("[Main]\r\nLDCount=2000000000\r\n");
    host = StartComponent();
    EXPECT_EQ(host->Get(u"LDCount").integer, 256);
}

TEST_F(LogicalDevices, ParametersByPositionAndByNumber)
{
    Add(*host, u"First", 5, 4);
    Add(*host, u"Second", 6, 5);
    host->Set(u"LDNumber", HostValue::Int(0));
    host->Call(u"ПолучитьПараметрыЛУ");
    EXPECT_EQ(host->Get(u"LDName").text, u"First");
    // No record at that position: the members stay.
    host->Set(u"LDNumber", HostValue::Int(7));
    host->Call(u"GetParamLD");
    EXPECT_EQ(host->Get(u"LDName").text, u"First");

    host->Set(u"LDNumber", HostValue::Int(2));
    host->Set(u"LDName", HostValue::Text(u"Renamed"));
    host->Set(u"LDComNumber", HostValue::Int(8));
    host->Set(u"LDBaudrate", HostValue::Int(6));
    host->Call(u"УстановитьПараметрыЛУ");
    EXPECT_EQ(host->Get(u"LDIndex").integer, 1);
    EXPECT_NE(ReadSettings().find("Name=Renamed"), std::string::npos);

    host->Call(u"ПолучитьПараметрыОбмена");
    EXPECT_EQ(host->Get(u"НомерCOMпорта").integer, 8);
    EXPECT_EQ(host->Get(u"СкоростьОбмена").integer, 6);
}

TEST_F(LogicalDevices, NoActiveDeviceLeavesTheIndex)
{
    host->Set(u"LDIndex", HostValue::Int(4));
    host->Call(u"GetActiveLD");
    EXPECT_EQ(host->Get(u"LDNumber").integer, -1);
    EXPECT_EQ(host->Get(u"LDIndex").integer, 4);
}

}  // namespace
