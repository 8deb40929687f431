// The dialogs of the settings page as the built library holds them: size,
// caption, font and every control's identifier, text, class and style, read
// from the extended dialog templates.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "library_resources_fixture.h"
#include "windows_paths.h"

namespace {

// Predefined class atoms; an extended template stores a control's class as 0xFFFF followed by one
// of these.
constexpr WORD kButton = 0x0080;
constexpr WORD kEdit = 0x0081;
constexpr WORD kStatic = 0x0082;
constexpr WORD kComboBox = 0x0085;

// A control without an identifier (-1 in the resource script).
bool HasNoId(DWORD id) { return (id & 0xFFFF) == 0xFFFF; }

// One control item as read. Exactly one of text and textOrdinal is filled by NameOrOrdinal: text
// for a string, textOrdinal for an ordinal such as a bitmap resource number.
struct Control {
    DWORD id = 0;
    DWORD style = 0;
    WORD classOrdinal = 0;
    std::wstring text;
    WORD textOrdinal = 0;
};

// points and font stay 0 and empty unless the style carries DS_SETFONT.
struct Dialog {
    DWORD style = 0;
    short width = 0, height = 0;
    std::wstring caption;
    WORD points = 0;
    std::wstring font;
    std::vector<Control> controls;
};

// Reads the template's fields in their order; names are a string or 0xFFFF and an ordinal.
class TemplateReader {
public:
    // start_ is kept so that alignment is counted from the template's first byte.
    explicit TemplateReader(const BYTE* data) : start_(data), at_(data) { }
    // memcpy reads the field whatever its alignment, since fields after strings can sit at any
    // even offset.
    template <typename T> T Take()
    {
        T value;
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    std::wstring Text()
    {
        std::wstring text;
        // The terminating 0 unit is consumed but not stored, so an empty string costs exactly one
        // unit.
        for (WCHAR unit = Take<WCHAR>(); unit != 0; unit = Take<WCHAR>()) text.push_back(unit);
        return text;
    }
    // An ordinal, or 0 with the text in `text`.
    WORD NameOrOrdinal(std::wstring& text)
    {
        // Peeks at the first WORD without advancing. For bytes FF FF 80 00 it skips the marker and
        // returns 0x0080; otherwise it reads a string and leaves the ordinal as 0.
        WORD first;
        std::memcpy(&first, at_, sizeof first);
        if (first == 0xFFFF) {
            at_ += 2;
            return Take<WORD>();
        }
        text = Text();
        return 0;
    }
    // For example an item ending at offset 0x4A leaves the next one to start at 0x4C.
    void AlignToDword()
    {
        while ((at_ - start_) % 4 != 0) ++at_;
    }
    void Skip(std::size_t bytes) { at_ += bytes; }

private:
    const BYTE* start_;
    const BYTE* at_;
};

// Lets a class given by name compare equal to one given by ordinal; the match is case-insensitive,
// and any other name gives 0, which matches none of the constants.
WORD ClassOrdinal(WORD ordinal, const std::wstring& name)
{
    if (ordinal != 0) return ordinal;
    if (lstrcmpiW(name.c_str(), L"Static") == 0) return kStatic;
    if (lstrcmpiW(name.c_str(), L"Button") == 0) return kButton;
    return 0;
}

class DialogTemplates : public LibraryResourcesTest {
protected:
    Dialog Load(WORD id)
    {
        Dialog dialog;
        // Resource type 5 is RT_DIALOG.
        HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));
        EXPECT_NE(found, nullptr) << id;
        // An empty Dialog makes the later checks fail instead of parsing a null pointer.
        if (found == nullptr) return dialog;
        TemplateReader in(static_cast<const BYTE*>(LockResource(LoadResource(module, found))));
        EXPECT_EQ(in.Take<WORD>(), 1);       // extended template, version 1
        EXPECT_EQ(in.Take<WORD>(), 0xFFFF);  // its signature
        in.Take<DWORD>();                    // help identifier
        in.Take<DWORD>();                    // extended style
        dialog.style = in.Take<DWORD>();
        // The control count comes before the position and size.
        const WORD count = in.Take<WORD>();
        // x and y are skipped; only width and height are kept.
        in.Take<short>();
        in.Take<short>();
        dialog.width = in.Take<short>();
        dialog.height = in.Take<short>();
        std::wstring ignored;
        in.NameOrOrdinal(ignored);  // menu
        in.NameOrOrdinal(ignored);  // window class
        dialog.caption = in.Text();
        // The font block exists only when DS_SETFONT is set; reading it otherwise would misplace
        // every later field.
        if (dialog.style & DS_SETFONT) {
            dialog.points = in.Take<WORD>();
            in.Take<WORD>();  // weight
            in.Take<BYTE>();  // italic
            in.Take<BYTE>();  // character set
            dialog.font = in.Text();
        }
        for (WORD i = 0; i < count; ++i) {
            // Each item starts on a DWORD boundary.
            in.AlignToDword();
            Control control;
            in.Take<DWORD>();  // help identifier
            in.Take<DWORD>();  // extended style
            control.style = in.Take<DWORD>();
            // x, y, cx and cy.
            for (int k = 0; k < 4; ++k) in.Take<short>();
            // The extended template stores the identifier as a DWORD, so -1 in the script shows up
            // with 0xFFFF in the low word, which HasNoId tests.
            control.id = in.Take<DWORD>();
            std::wstring className;
            control.classOrdinal = ClassOrdinal(in.NameOrOrdinal(className), className);
            control.textOrdinal = in.NameOrOrdinal(control.text);
            // The size WORD is followed by that many bytes; a size of 0 skips nothing.
            in.Skip(in.Take<WORD>());  // creation data
            dialog.controls.push_back(control);
        }
        return dialog;
    }
    // Returns the first control with the identifier, or nullptr.
    static const Control* ById(const Dialog& dialog, DWORD id)
    {
        for (const Control& control : dialog.controls) {
            if (control.id == id) return &control;
        }
        return nullptr;
    }
    // Used for labels, which share the no-identifier value and so can only be told apart by text.
    static const Control* ByText(const Dialog& dialog, const std::wstring& text)
    {
        for (const Control& control : dialog.controls) {
            if (control.text == text) return &control;
        }
        return nullptr;
    }
};

TEST_F(DialogTemplates, SettingsPageControls)
{
    const Dialog page = Load(103);
    EXPECT_EQ(page.width, 334);
    EXPECT_EQ(page.height, 249);
    EXPECT_EQ(page.points, 8);
    EXPECT_EQ(page.font, L"MS Shell Dlg");
    EXPECT_TRUE(page.style & WS_CHILD);
    // 16 is the 11 controls with identifiers plus the 5 labels checked below.
    EXPECT_EQ(page.controls.size(), 16u);

    const struct {
        DWORD id;
        WORD classOrdinal;
        const wchar_t* text;
        bool visible;
    } controls[] = {
        {207, kComboBox, L"", true},
        {208, kButton, L"Добавить ЛУ", true},
        {215, kButton, L"Удалить ЛУ", true},
        {211, kComboBox, L"", true},
        {212, kComboBox, L"", true},
        {206, kButton, L"Поиск оборудования", true},
        {209, kButton, L"Сделать активным и подключить устройство", true},
        {205, kButton, L"Проверка связи", true},
        {213, kComboBox, L"", false},
        {220, kButton, L"О драйвере", true},
        {218, kEdit, L"", true},
    };
    for (const auto& expected : controls) {
        const Control* control = ById(page, expected.id);
        ASSERT_NE(control, nullptr) << expected.id;
        EXPECT_EQ(control->classOrdinal, expected.classOrdinal) << expected.id;
        EXPECT_EQ(control->text, expected.text) << expected.id;
        EXPECT_EQ((control->style & WS_VISIBLE) != 0, expected.visible) << expected.id;
    }
    // The low two bits of a combo box style hold its type.
    for (DWORD list : {207, 211, 212, 213}) {
        EXPECT_EQ(ById(page, list)->style & 0x3, static_cast<DWORD>(CBS_DROPDOWNLIST)) << list;
    }
    // The low four bits of a button style hold its type, checkbox or group box alike.
    EXPECT_EQ(ById(page, 209)->style & 0xF, static_cast<DWORD>(BS_AUTOCHECKBOX));
    EXPECT_TRUE(ById(page, 218)->style & ES_READONLY);

    const struct {
        const wchar_t* text;
        WORD classOrdinal;
        bool visible;
    } labels[] = {
        {L"Логические устройства", kButton, true},
        {L"Номер COM порта", kStatic, true},
        {L"Скорость COM порта", kStatic, true},
        {L"Тип ФР", kStatic, false},
        {L"Статус", kStatic, true},
    };
    for (const auto& expected : labels) {
        const Control* label = ByText(page, expected.text);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(HasNoId(label->id));
        EXPECT_EQ(label->classOrdinal, expected.classOrdinal);
        EXPECT_EQ((label->style & WS_VISIBLE) != 0, expected.visible);
    }
    EXPECT_EQ(ByText(page, L"Логические устройства")->style & 0xF, static_cast<DWORD>(BS_GROUPBOX));
}

TEST_F(DialogTemplates, NameDialog)
{
    const Dialog names = Load(108);
    EXPECT_EQ(names.caption, L"Название");
    EXPECT_EQ(names.width, 207);
    EXPECT_EQ(names.height, 47);
    ASSERT_EQ(names.controls.size(), 3u);
    ASSERT_NE(ById(names, 218), nullptr);
    EXPECT_EQ(ById(names, 218)->classOrdinal, kEdit);
    ASSERT_NE(ById(names, IDOK), nullptr);
    EXPECT_EQ(ById(names, IDOK)->text, L"Добавить");
    ASSERT_NE(ById(names, IDCANCEL), nullptr);
    EXPECT_EQ(ById(names, IDCANCEL)->text, L"Отмена");
}

TEST_F(DialogTemplates, AboutBox)
{
    const Dialog about = Load(111);
    EXPECT_EQ(about.caption, L"Dialog");
    EXPECT_EQ(about.width, 214);
    EXPECT_EQ(about.height, 126);
    ASSERT_EQ(about.controls.size(), 2u);
    ASSERT_NE(ById(about, IDOK), nullptr);
    EXPECT_EQ(ById(about, IDOK)->classOrdinal, kButton);
    // Picks whichever of the two controls is static, so the test does not depend on their order.
    const Control& picture = about.controls[0].classOrdinal == kStatic ? about.controls[0] : about.controls[1];
    EXPECT_EQ(picture.classOrdinal, kStatic);
    EXPECT_TRUE(HasNoId(picture.id));
    EXPECT_EQ(picture.style & SS_TYPEMASK, static_cast<DWORD>(SS_BITMAP));
    // 202 is the bitmap the static shows; resources_test checks a bitmap with that number exists.
    EXPECT_EQ(picture.textOrdinal, 202);
}

}  // namespace
