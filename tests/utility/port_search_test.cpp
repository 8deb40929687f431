// The automatic search of both forms over several linked ports, one printer answering at
// 19200 bit/s only.
#include "command_codes.h"
#include "form_fixture.h"
#include "tfrm_vexo_tax.h"
#include "tfrm_vexo_test.h"
#include "tk530kz.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace {

using PortSearch = FormFixture;

// Sets the model name the emulated printer reports, so the form's printer label and the grid's
// third column can be compared with a known string.
void NameModel(emu::PrinterEmulator& emulator, const std::string& model)
{
    emulator.WithState([&](emu::PrinterState& state) { state.identity.modelName = model; });
}

// Reads the first three cells of one grid row as text; a cell with no item reads as an empty
// string, so a row the form never filled compares equal to three empty strings.
QStringList GridRow(QTableWidget* grid, int row)
{
    QStringList cells;
    for (int column = 0; column < 3; ++column)
        cells << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
    return cells;
}

// Port 1 and port 4 do not open, port 2 answers at 19200 only and port 3 answers at its default
// speed; the search must settle on COM2 at 19200, log only the dead port it passed, and leave the
// later ports untouched.
TEST_F(PortSearch, TheTestFormStopsAtTheFirstAnsweringPairAndLogsPortsThatDoNotOpen)
{
    LinkDeadPort(1);
    NameModel(LinkEmulator(2, 19200), "TK530KZ-S");
    LinkEmulator(3);
    LinkDeadPort(4);
    TfrmVexoTest form;
    form.show();
    Find<QPushButton>(&form, "Button47")->click();

    EXPECT_EQ(Find<QComboBox>(&form, "ComboBox1")->currentText(), QString("COM2"));
    EXPECT_EQ(Find<QComboBox>(&form, "ComboBox2")->currentText(), QString("19200"));
    // The port list stays editable after the search fills it in.
    EXPECT_TRUE(Find<QComboBox>(&form, "ComboBox1")->isEditable());
    EXPECT_EQ(MemoLines(&form, "MemoLog"), QStringList{"Open't 1"});
    // Ports after the find are not tried.
    EXPECT_TRUE(emulators.at(3)->Requests().empty());
    EXPECT_EQ(Find<QLabel>(&form, "lblPrinter")->text(), QString("TK530KZ-S"));
    EXPECT_TRUE(form.SettingsLoaded());
    // The test form keeps the port it found open; the tax form test below expects the opposite.
    EXPECT_TRUE(form.Device()->port->open);
    // Tab 1 opens only once settings were loaded over the found link.
    EXPECT_TRUE(Find<QTabWidget>(&form, "PageControl1")->isTabEnabled(1));
    EXPECT_TRUE(boxes.empty());
}

// 115200 is the last of the eight speeds the tax test lists, so COM2 is found only after every
// lower speed on it got no answer.
TEST_F(PortSearch, TheTestFormFindsAPrinterThatAnswersOnlyAtTheLastSpeed)
{
    LinkDeadPort(1);
    NameModel(LinkEmulator(2, 115200), "TK530KZ-F");
    TfrmVexoTest form;
    form.show();
    Find<QPushButton>(&form, "Button47")->click();

    EXPECT_EQ(Find<QComboBox>(&form, "ComboBox1")->currentText(), QString("COM2"));
    EXPECT_EQ(Find<QComboBox>(&form, "ComboBox2")->currentText(), QString("115200"));
    EXPECT_EQ(Find<QLabel>(&form, "lblPrinter")->text(), QString("TK530KZ-F"));
    EXPECT_TRUE(form.SettingsLoaded());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PortSearch, ClosingTheWindowBetweenTwoPortsEndsTheSearchBeforeTheDeviceGoes)
{
    LinkDeadPort(1);
    LinkDeadPort(2);
    TfrmVexoTest form;
    form.show();
    // The zero-delay timer can only fire once the search lets the event loop run, so the close
    // lands between port 1 and port 2; the search must then stop after logging port 1 and leave no
    // device behind.
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    Find<QPushButton>(&form, "Button47")->click();
    EXPECT_EQ(MemoLines(&form, "MemoLog"), QStringList{"Open't 1"});
    EXPECT_EQ(form.Device(), nullptr);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(PortSearch, ConnectWithoutAPortRunsTheSearchFirst)
{
    LinkDeadPort(3);
    LinkEmulator(5, 1200);
    TfrmVexoTest form;
    // Empty port and speed texts make the connect button search first; dead port 3 is logged, COM5
    // is taken at 1200, and tab 2 opens with the link.
    Connect(&form, "btnConnect", QString(), QString());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Find<QComboBox>(&form, "ComboBox1")->currentText(), QString("COM5"));
    EXPECT_EQ(Find<QComboBox>(&form, "ComboBox2")->currentText(), QString("1200"));
    EXPECT_EQ(MemoLines(&form, "MemoLog"), QStringList{"Open't 3"});
    EXPECT_TRUE(form.Device()->port->open);
    EXPECT_TRUE(Find<QTabWidget>(&form, "PageControl1")->isTabEnabled(2));
}

// The tax form does not stop at a find: COM2 gives one row at 19200, COM3 answers at all eight
// speeds and gives eight rows, and one empty row follows, which makes ten.
TEST_F(PortSearch, TheTaxFormListsEveryAnsweringPairAndLeavesThePortClosed)
{
    LinkDeadPort(1);
    NameModel(LinkEmulator(2, 19200), "TK530KZ-S");
    NameModel(LinkEmulator(3), "TK650KZ");
    TfrmVexoTax form;
    form.show();
    Find<QPushButton>(&form, "Button47")->click();

    auto* grid = Find<QTableWidget>(&form, "StringGrid1");
    ASSERT_EQ(grid->rowCount(), 10);
    EXPECT_EQ(GridRow(grid, 0), (QStringList{"COM2", "19200", "TK530KZ-S"}));
    const char* kSpeeds[] = {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(GridRow(grid, 1 + i), (QStringList{"COM3", kSpeeds[i], "TK650KZ"}));
    EXPECT_EQ(GridRow(grid, 9), (QStringList{"", "", ""}));
    // The progress bar ends full at 24, which is three ports times eight speeds.
    EXPECT_EQ(Find<QProgressBar>(&form, "ProgressBar1")->maximum(), 24);
    EXPECT_EQ(Find<QProgressBar>(&form, "ProgressBar1")->value(), 24);
    // Unlike the test form, the tax form closes the port after listing.
    EXPECT_FALSE(form.Device()->port->open);
    EXPECT_TRUE(boxes.empty());
    SaveScreenshot(&form, "TfrmVexoTax_TabSheet1_search");

    // A row goes into the two lists; the empty last row changes neither.
    grid->setCurrentCell(0, 0);
    // setCurrentCell does not emit cellClicked, so the signal is emitted by hand; row 0 copies
    // COM2 and 19200 into the two lists, and the empty row 9 must leave them as they were.
    emit grid->cellClicked(0, 0);
    EXPECT_EQ(Find<QComboBox>(&form, "ComboBox1")->currentText(), QString("COM2"));
    EXPECT_EQ(Find<QComboBox>(&form, "ComboBox2")->currentText(), QString("19200"));
    grid->setCurrentCell(9, 0);
    emit grid->cellClicked(9, 0);
    EXPECT_EQ(Find<QComboBox>(&form, "ComboBox1")->currentText(), QString("COM2"));
    EXPECT_EQ(Find<QComboBox>(&form, "ComboBox2")->currentText(), QString("19200"));
}

TEST_F(PortSearch, TheTaxFormListsAPrinterOnTheFirstPortAtTheLastSpeed)
{
    NameModel(LinkEmulator(1, 115200), "TK650KZ");
    LinkDeadPort(2);
    TfrmVexoTax form;
    form.show();
    // COM1 must head the list, so the printer sits on the first port tried and answers at the last
    // speed; two rows means the find plus the empty last row.
    ASSERT_EQ(Find<QComboBox>(&form, "ComboBox1")->itemText(0), QString("COM1"));
    Find<QPushButton>(&form, "Button47")->click();

    auto* grid = Find<QTableWidget>(&form, "StringGrid1");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(GridRow(grid, 0), (QStringList{"COM1", "115200", "TK650KZ"}));
    EXPECT_EQ(GridRow(grid, 1), (QStringList{"", "", ""}));
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
