// The logical-device methods with the settings file in a private folder.
#include <fstream>
#include <iterator>
#include <sstream>

#include "component_fixture.h"

namespace {

// Each test drives the logical-device methods through properties and then reads the settings file
// directly, which the component rewrites as the list or the active device changes; a further
// component started with StartComponent reads that same file back.
class LogicalDevices : public ComponentFixture {
protected:
    // Sets every per-device property, deriving the computer name from the name and the timeout as
    // com * 100, then adds; the add's result is not checked. Port 3 gives timeout 300, which the
    // reload test reads back.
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
        // The folder may not exist yet, so it is created first; binary mode keeps the CRLF line
        // ends byte for byte.
        std::filesystem::create_directories(SettingsFile().parent_path());
        std::ofstream(SettingsFile(), std::ios::binary) << text;
    }
    std::string ReadSettings() const
    {
        std::ifstream in(SettingsFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The value of a key in the settings file; "<none>" when the section or key is missing.
    std::string Key(const std::string& section, const std::string& key) const
    {
        std::istringstream lines(ReadSettings());
        // Only lines under a header equal to "[section]" are searched, and the first matching key
        // there wins; the next header turns the search off again, and a trailing \r is cut so CRLF
        // lines compare.
        bool inSection = false;
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line.front() == '[') {
                inSection = line == "[" + section + "]";
            } else if (inSection && line.rfind(key + "=", 0) == 0) {
                return line.substr(key.size() + 1);
            }
        }
        return "<none>";
    }
    // A file of `count` records numbered 1.., named D1.., on ports 1...
    void WriteDevices(int count, int activeLD)
    {
        // Sections count from 0 and numbers from 1: with count 2 the file holds [LDDevice0]
        // Number=1, Name=D1, ComNumber=1 and [LDDevice1] Number=2, Name=D2, ComNumber=2, each with
        // BaudRate=7.
        std::string text =
            "[Main]\r\nLDCount=" + std::to_string(count) + "\r\nActiveLD=" + std::to_string(activeLD) + "\r\n";
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(i + 1);
            text += "[LDDevice" + std::to_string(i) + "]\r\nNumber=" + n + "\r\nName=D" + n + "\r\nComNumber=" + n +
                    "\r\nBaudRate=7\r\n";
        }
        WriteSettings(text);
    }
};

TEST_F(LogicalDevices, AddedDevicesAndTheActiveOneOutliveTheComponent)
{
    Add(*host, u"Касса", 3, 7);
    // The index after an add is the new record's: 0 for the first, 1 for the second.
    EXPECT_EQ(host->Get(u"ИндексЛУ").integer, 0);
    Add(*host, u"Main", kPort, 115200);
    EXPECT_EQ(host->Get(u"ИндексЛУ").integer, 1);
    EXPECT_EQ(host->Get(u"КоличествоЛУ").integer, 2);

    // Numbers start at 1 in this list, so 2 selects Main, the device on kPort.
    host->Set(u"НомерЛУ", HostValue::Int(2));
    EXPECT_EQ(host->Call(u"УстановитьАктивноеЛУ"), 0);
    // The active device's port was opened and the printer answered.
    EXPECT_EQ(host->Get(u"ComNumber").integer, kPort);
    EXPECT_EQ(host->Get(u"ИмяЛУ").text, u"Main");
    host->Done();

    // A second component over the same settings file, so what it reports must have been saved by
    // the first.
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
    // The active device takes kPort and 115200, set after listing, and not the record's own 9 and
    // 3.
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
    // Deleting index 1 of A, B, C removes B; the list closes up, so index 1 now lists C.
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
    // LDCount says 2, so only sections 0 and 1 load and sections 2 and 3 are leftovers; ActiveLD 5
    // is the first record's number, hence index 0.
    WriteSettings("[Main]\r\nLDCount=2\r\nActiveLD=5\r\n"
                  "[LDDevice0]\r\nNumber=5\r\nName=X\r\n[LDDevice1]\r\nNumber=9\r\nName=Y\r\n"
                  "[LDDevice2]\r\nNumber=11\r\nName=Stale\r\n"
                  "[LDDevice3]\r\nNumber=12\r\nName=Older\r\nComNumber=4\r\n");
    host = StartComponent();
    EXPECT_EQ(host->Get(u"LDCount").integer, 2);
    host->Call(u"GetActiveLD");
    EXPECT_EQ(host->Get(u"LDIndex").integer, 0);
    // New numbers follow the largest one loaded, not the stale sections' 11 or 12.
    Add(*host, u"Z", 2, 2);
    host->Set(u"LDIndex", HostValue::Int(2));
    host->Call(u"EnumLD");
    // The added record is third, at index 2; with loaded numbers 5 and 9 it gets 10.
    EXPECT_EQ(host->Get(u"LDNumber").integer, 10);
    // The save wrote three records over the first three sections; the fourth stays as it was.
    EXPECT_EQ(Key("Main", "LDCount"), "3");
    EXPECT_EQ(Key("LDDevice2", "Number"), "10");
    EXPECT_EQ(Key("LDDevice2", "Name"), "Z");
    EXPECT_EQ(Key("LDDevice3", "Number"), "12");
    EXPECT_EQ(Key("LDDevice3", "Name"), "Older");
    EXPECT_EQ(Key("LDDevice3", "ComNumber"), "4");
}

TEST_F(LogicalDevices, SavingAShorterListWritesTheSmallerCountAndLeavesTheOldSections)
{
    Add(*host, u"A", 1, 1);
    Add(*host, u"B", 2, 2);
    Add(*host, u"C", 3, 3);
    ASSERT_EQ(Key("Main", "LDCount"), "3");
    // Deleting index 0 twice removes A and then B, leaving C.
    for (int i = 0; i < 2; ++i) {
        host->Set(u"LDIndex", HostValue::Int(0));
        host->Call(u"DeleteLD");
    }
    EXPECT_EQ(Key("Main", "LDCount"), "1");
    EXPECT_EQ(Key("LDDevice0", "Name"), "C");
    EXPECT_EQ(Key("LDDevice0", "Number"), "3");
    // Sections 1 and 2 keep what the longer list wrote there.
    EXPECT_EQ(Key("LDDevice1", "Name"), "C");
    EXPECT_EQ(Key("LDDevice1", "Number"), "3");
    // Traced: A, B, C fill sections 0 to 2; the first delete saves B, C over sections 0 and 1; the
    // second saves C over section 0 only, so section 1 keeps C from the first delete and section 2
    // keeps C from the first writes.
    EXPECT_EQ(Key("LDDevice2", "Name"), "C");
    EXPECT_EQ(Key("LDDevice2", "ComNumber"), "3");
    host->Done();
    host = StartComponent();
    EXPECT_EQ(host->Get(u"LDCount").integer, 1);
}

TEST_F(LogicalDevices, DeletingTheActiveDeviceLeavesNoneActive)
{
    Add(*host, u"A", 1, 1);
    Add(*host, u"B", kPort, 115200);
    Add(*host, u"C", 3, 3);
    // A, B and C have numbers 1 to 3, so number 2 is B, the device on kPort.
    host->Set(u"LDNumber", HostValue::Int(2));
    host->Call(u"SetActiveLD");
    ASSERT_EQ(Key("Main", "ActiveLD"), "2");
    // Deleting another device keeps the active one.
    host->Set(u"LDIndex", HostValue::Int(2));
    host->Call(u"DeleteLD");
    EXPECT_EQ(Key("Main", "ActiveLD"), "2");
    host->Call(u"GetActiveLD");
    EXPECT_EQ(host->Get(u"LDNumber").integer, 2);
    EXPECT_EQ(host->Get(u"LDIndex").integer, 1);

    host->Set(u"LDIndex", HostValue::Int(1));
    // Index 1 is now B, the active device itself, so ActiveLD is saved as -1.
    host->Call(u"DeleteLD");
    EXPECT_EQ(Key("Main", "ActiveLD"), "-1");
    // The next device takes the deleted one's number 2, and is not active.
    Add(*host, u"New", 4, 4);
    EXPECT_EQ(Key("LDDevice1", "Number"), "2");
    // 7 is a marker: with no active device, GetActiveLD sets LDNumber to -1 and leaves LDIndex as
    // it was.
    host->Set(u"LDIndex", HostValue::Int(7));
    host->Call(u"GetActiveLD");
    EXPECT_EQ(host->Get(u"LDNumber").integer, -1);
    EXPECT_EQ(host->Get(u"LDIndex").integer, 7);
    host->Done();
    host = StartComponent();
    host->Call(u"GetActiveLD");
    EXPECT_EQ(host->Get(u"LDNumber").integer, -1);
}

// One bound for adding and loading: a device the next load would drop is refused at once.
TEST_F(LogicalDevices, TheListTakes256DevicesAndRefusesThe257th)
{
    host->Done();
    // 255 records, one short of the bound; LDIndex is set to 0 so that the 255 read after the add
    // comes from the add.
    WriteDevices(255, 3);
    host = StartComponent();
    ASSERT_EQ(host->Get(u"LDCount").integer, 255);
    host->Set(u"LDIndex", HostValue::Int(0));
    Add(*host, u"Last", 5, 5);
    EXPECT_EQ(host->Get(u"LDCount").integer, 256);
    EXPECT_EQ(host->Get(u"LDIndex").integer, 255);
    EXPECT_EQ(Key("Main", "LDCount"), "256");
    // The 256th record is at index 255, in section LDDevice255, with number 256, one above the
    // largest loaded, 255.
    EXPECT_EQ(Key("LDDevice255", "Number"), "256");

    // This name outlives the refusal and is what the later AddLD stores at index 255.
    host->Set(u"ИмяЛУ", HostValue::Text(u"One too many"));
    // 6 is the refusal's result code, with the description checked next; count, index and file all
    // stay at 256.
    EXPECT_EQ(host->Call(u"ДобавитьЛУ"), 6);
    EXPECT_EQ(host->Get(u"ResultCodeDescription").text, u"Недопустимые данные команды!");
    EXPECT_EQ(host->Get(u"LDCount").integer, 256);
    EXPECT_EQ(host->Get(u"LDIndex").integer, 255);
    EXPECT_EQ(Key("Main", "LDCount"), "256");
    EXPECT_EQ(Key("LDDevice256", "Name"), "<none>");

    // Room again after a delete: the add goes through and says no refusal.
    host->Set(u"LDIndex", HostValue::Int(0));
    host->Call(u"DeleteLD");
    // After the delete 255 remain, so this add brings the list back to 256; the check only rules
    // out the refusal code.
    EXPECT_NE(host->Call(u"AddLD"), 6);
    EXPECT_EQ(host->Get(u"LDCount").integer, 256);
    EXPECT_EQ(host->Get(u"LDIndex").integer, 255);
    host->Done();
    host = StartComponent();
    EXPECT_EQ(host->Get(u"LDCount").integer, 256);
    host->Set(u"LDIndex", HostValue::Int(255));
    host->Call(u"EnumLD");
    EXPECT_EQ(host->Get(u"LDName").text, u"One too many");
}

TEST_F(LogicalDevices, ALoadKeeps256Records)
{
    // Both 256 and 257 records on disk load as 256; index 255 holds D256, the 256th written, and
    // with 257 the record D257 is dropped.
    for (const int count : {256, 257}) {
        host->Done();
        WriteDevices(count, -1);
        host = StartComponent();
        EXPECT_EQ(host->Get(u"LDCount").integer, 256) << count;
        host->Set(u"LDIndex", HostValue::Int(255));
        host->Call(u"EnumLD");
        EXPECT_EQ(host->Get(u"LDName").text, u"D256") << count;
    }
}

TEST_F(LogicalDevices, AHugeCountInADamagedFileIsBounded)
{
    host->Done();
    // Only [Main] with a count of two billion: the load caps the count at 256 although no device
    // sections exist.
    WriteSettings("[Main]\r\nLDCount=2000000000\r\n");
    host = StartComponent();
    EXPECT_EQ(host->Get(u"LDCount").integer, 256);
}

TEST_F(LogicalDevices, ParametersByPositionAndByNumber)
{
    Add(*host, u"First", 5, 4);
    Add(*host, u"Second", 6, 5);
    // Here LDNumber is read as a position: 0 gives the first record, First.
    host->Set(u"LDNumber", HostValue::Int(0));
    host->Call(u"ПолучитьПараметрыЛУ");
    EXPECT_EQ(host->Get(u"LDName").text, u"First");
    // No record at that position: the members stay.
    host->Set(u"LDNumber", HostValue::Int(7));
    host->Call(u"GetParamLD");
    EXPECT_EQ(host->Get(u"LDName").text, u"First");

    // SetParamLD reads LDNumber as a number: 2 is Second, found at index 1, which becomes LDIndex.
    host->Set(u"LDNumber", HostValue::Int(2));
    host->Set(u"LDName", HostValue::Text(u"Renamed"));
    host->Set(u"LDComNumber", HostValue::Int(8));
    host->Set(u"LDBaudrate", HostValue::Int(6));
    host->Call(u"УстановитьПараметрыЛУ");
    EXPECT_EQ(host->Get(u"LDIndex").integer, 1);
    EXPECT_NE(ReadSettings().find("Name=Renamed"), std::string::npos);

    // The port and speed read back, 8 and 6, are the ones just stored for number 2.
    host->Call(u"ПолучитьПараметрыОбмена");
    EXPECT_EQ(host->Get(u"НомерCOMпорта").integer, 8);
    EXPECT_EQ(host->Get(u"СкоростьОбмена").integer, 6);
}

TEST_F(LogicalDevices, AnUnknownNumberChangesNothingSendsNothingAndSavesNothing)
{
    ASSERT_EQ(Connect(*host), 0);
    Add(*host, u"One", kPort, 115200);
    // The file is removed after the add, so any save by the calls below would bring it back.
    std::filesystem::remove(SettingsFile());
    const std::size_t before = emulator.Requests().size();
    // The one device has index 0 and number 1, so index 5 and number 4 match nothing.
    host->Set(u"LDIndex", HostValue::Int(5));
    host->Set(u"LDNumber", HostValue::Int(4));
    host->Set(u"LDComNumber", HostValue::Int(kPort));
    // Each of the three calls must find no record and then send no frame, save nothing and leave
    // LDIndex at 5.
    for (const char16_t* method : {u"SetActiveLD", u"SetParamLD", u"GetExchangeParam"}) host->Call(method);
    EXPECT_EQ(emulator.Requests().size(), before);
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    EXPECT_EQ(host->Get(u"LDIndex").integer, 5);
    host->Call(u"GetActiveLD");
    EXPECT_EQ(host->Get(u"LDNumber").integer, -1);
}

TEST_F(LogicalDevices, AFailingLinkCheckClosesThePortAndTheDeviceIsStillActive)
{
    Add(*host, u"One", 3, 3);
    Add(*host, u"Two", kPort, 115200);
    // The port opens, but the printer answers the check with its error sign.
    emulator.SetPaperOut(true);
    host->Set(u"LDNumber", HostValue::Int(2));
    host->Call(u"SetActiveLD");
    EXPECT_EQ(RequestCommands().back(), 0x5A);
    // No port is open: no link.
    EXPECT_EQ(host->Get(u"ResultCode").integer, 103);
    // The failed check does not undo the choice: ComNumber keeps kPort and the file keeps ActiveLD
    // 2.
    EXPECT_EQ(host->Get(u"ComNumber").integer, kPort);
    EXPECT_EQ(Key("Main", "ActiveLD"), "2");
    // LDNumber is set to 0 first so the 2 read back can only come from GetActiveLD.
    host->Set(u"LDNumber", HostValue::Int(0));
    host->Call(u"GetActiveLD");
    EXPECT_EQ(host->Get(u"LDNumber").integer, 2);
    EXPECT_EQ(host->Get(u"LDIndex").integer, 1);
}

// With numbers that a hand-edited file repeats, the methods that look a number up take the
// first record or the last, each by its own rule.
TEST_F(LogicalDevices, DuplicateNumbersFirstOrLastMatchByMethod)
{
    host->Done();
    // Records 0 and 2 both carry number 5, the active number, and record 1 has 8; the ports and
    // speeds differ, 11/2, 12/3 and 13/4, so the record a method used shows in the values read.
    WriteSettings("[Main]\r\nLDCount=3\r\nActiveLD=5\r\n"
                  "[LDDevice0]\r\nNumber=5\r\nName=First\r\nComNumber=11\r\nBaudRate=2\r\n"
                  "[LDDevice1]\r\nNumber=8\r\nName=Other\r\nComNumber=12\r\nBaudRate=3\r\n"
                  "[LDDevice2]\r\nNumber=5\r\nName=Last\r\nComNumber=13\r\nBaudRate=4\r\n");
    host = StartComponent();

    // GetActiveLD: the last record with the active number.
    host->Call(u"GetActiveLD");
    EXPECT_EQ(host->Get(u"LDNumber").integer, 5);
    EXPECT_EQ(host->Get(u"LDIndex").integer, 2);

    // GetExchangeParam: the first.
    host->Call(u"GetExchangeParam");
    EXPECT_EQ(host->Get(u"ComNumber").integer, 11);
    EXPECT_EQ(host->Get(u"BaudRate").integer, 2);

    // SetParamLD: the last.
    host->Set(u"LDName", HostValue::Text(u"Changed"));
    host->Set(u"LDComNumber", HostValue::Int(21));
    host->Set(u"LDBaudrate", HostValue::Int(6));
    // LDIndex is 0 before the call and LDNumber still 5 from GetActiveLD, so the 2 read after
    // comes from SetParamLD's match.
    host->Set(u"LDIndex", HostValue::Int(0));
    host->Call(u"SetParamLD");
    EXPECT_EQ(host->Get(u"LDIndex").integer, 2);
    EXPECT_EQ(Key("LDDevice2", "Name"), "Changed");
    EXPECT_EQ(Key("LDDevice2", "ComNumber"), "21");
    EXPECT_EQ(Key("LDDevice0", "Name"), "First");
    EXPECT_EQ(Key("LDDevice0", "ComNumber"), "11");

    // SetActiveLD: the first (it lists that record, so its name comes back).
    host->Set(u"LDComNumber", HostValue::Int(kPort));
    host->Set(u"LDBaudrate", HostValue::Int(115200));
    host->Call(u"SetActiveLD");
    EXPECT_EQ(host->Get(u"LDIndex").integer, 0);
    EXPECT_EQ(host->Get(u"LDName").text, u"First");
}

TEST_F(LogicalDevices, NoActiveDeviceLeavesTheIndex)
{
    // Nothing is active here, so GetActiveLD writes -1 to LDNumber and the 4 put into LDIndex
    // stays.
    host->Set(u"LDIndex", HostValue::Int(4));
    host->Call(u"GetActiveLD");
    EXPECT_EQ(host->Get(u"LDNumber").integer, -1);
    EXPECT_EQ(host->Get(u"LDIndex").integer, 4);
}

}  // namespace
