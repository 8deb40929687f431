/*
 * Tests the logo helpers and the logo editor window against a printer emulator. The free functions
 * turn a row of a picture into lowercase hex, two digits per eight pixels with a set bit for each
 * dark pixel, and paint a read-back row into a picture. The editor writes the logo row by row to
 * the printer, reads it back, loads a picture through the file-dialog seam and saves it as BMP.
 * The LogoEditor fixture links an emulator on port 7, opens a driver session and clears the
 * emulator's records, so the request counts and row data a test sees come from the editor alone.
 * Its file handler answers every dialog with chosenFile and is swapped back out in TearDown.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <gtest/gtest.h>

#include "file_dialog_seam.h"
#include "form_fixture.h"
#include "logo_rows.h"
#include "tfrm_image.h"
#include "tk530kz.h"

namespace {

// Sums 383 and 384: the two sides of the gray rule.
const QRgb kDarkest = qRgb(200, 100, 83);
const QRgb kLightest = qRgb(128, 128, 128);

// Concatenates part the given number of times; zero or fewer times gives an empty string. It
// builds the expected hex rows, such as 24 copies of "924924".
std::string Repeat(const std::string& part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// ByteToHex writes lowercase without padding, so 0 gives "0" and 15 gives "f". LogoRowHex, by
// contrast, emits two digits per byte.
TEST(LogoRows, HexOfAByteHasNoLeadingZeros)
{
    EXPECT_EQ(ByteToHex(0), "0");
    EXPECT_EQ(ByteToHex(15), "f");
    EXPECT_EQ(ByteToHex(165), "a5");
    EXPECT_EQ(ByteToHex(255), "ff");
}

// kDarkest and kLightest sit on either side of the gray rule's threshold. The "TK65" model gets
// 432-pixel rows, while "TK650" and an empty model name get 576.
TEST(LogoRows, GrayRuleAndWidthByModel)
{
    EXPECT_TRUE(IsDarkPixel(kDarkest));
    EXPECT_FALSE(IsDarkPixel(kLightest));
    EXPECT_EQ(LogoWidthForModel("TK65"), 432);
    EXPECT_EQ(LogoWidthForModel("TK650"), 576);
    EXPECT_EQ(LogoWidthForModel(""), 576);
}

// Every eight pixels become one byte, or two hex digits, so a row holds width/4 digits: 144 for
// 576 pixels and 108 for 432. All white gives zeros and all black gives "f"s. A single black pixel
// at x=0 sets the top bit of the first byte, giving "80".
TEST(LogoRows, RowsArePackedEightPixelsToTwoLowerCaseDigits)
{
    for (int width : {576, 432}) {
        QImage logo(width, 96, QImage::Format_RGB32);
        logo.fill(Qt::white);
        EXPECT_EQ(LogoRowHex(logo, 5), std::string(width / 4, '0'));
        logo.fill(Qt::black);
        EXPECT_EQ(LogoRowHex(logo, 5), std::string(width / 4, 'f'));
        logo.fill(Qt::white);
        logo.setPixel(0, 5, qRgb(0, 0, 0));
        EXPECT_EQ(LogoRowHex(logo, 5), "80" + std::string(width / 4 - 2, '0'));
    }
}

// The row string holds one character per pixel: the '0' at x=0 paints black, and the '1's leave
// the pixels white. A 576-character row on a 432-wide picture still paints its last pixel, x=431.
TEST(LogoRows, ARowReadBackPaintsAllButOnesBlackWithinThePicture)
{
    QImage logo(432, 96, QImage::Format_RGB32);
    logo.fill(Qt::white);
    PaintLogoRow(logo, 3, "0111");
    EXPECT_EQ(logo.pixel(0, 3), qRgb(0, 0, 0));
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(logo.pixel(x, 3), qRgb(255, 255, 255));
    PaintLogoRow(logo, 95, std::string(576, '0'));
    EXPECT_EQ(logo.pixel(431, 95), qRgb(0, 0, 0));
}

// The editor on a printer; files in a folder of the test's own.
class LogoEditor : public FormFixture {
protected:
    // This port is shared by LinkEmulator, OpenPort and the request helpers Commands and
    // RequestData.
    static constexpr int kPort = 7;

    void SetUp() override
    {
        FormFixture::SetUp();
        emulator = &LinkEmulator(kPort);
        device = std::make_unique<TK530KZ>(DriverBuild::Utility);
        ASSERT_TRUE(device->OpenPort(kPort, 115200));
        // The port session opens with a status exchange of its own; the test counts the editor's.
        ASSERT_TRUE(device->BeginPortSession());
        // The records are cleared after the session start, so Commands and RequestData hold only
        // what the editor sends.
        emulator->ClearRecords();
        // The handler records each file request and answers chosenFile. The previous handler is
        // kept so TearDown can restore it.
        previousFiles = SetFileHandler([this](QWidget*, const FileRequest& request) {
            lastFileRequest = request;
            return chosenFile;
        });
        // editor is a QPointer, so it becomes null once the window deletes itself, and tests check
        // for that.
        editor = new TfrmImage(device.get());
    }

    void TearDown() override
    {
        // Deleting through data() does nothing if the window already freed itself. It comes before
        // device.reset() because the editor was given the raw device pointer.
        delete editor.data();
        SetFileHandler(previousFiles);
        device.reset();
        FormFixture::TearDown();
    }

    QString FilePath(const QString& name) const
    {
        return QString::fromStdString((folder / name.toStdString()).string());
    }

    // A pattern with a known first row: every third pixel dark; below it stripes of two.
    QString SavePattern(int width, int height)
    {
        // In row 0, a pixel is dark when x % 3 == 0, giving bits 100 repeated, which pack into
        // bytes 0x92, 0x49, 0x24. Below row 0, (x/2 + y) % 2 darkens pixel pairs that alternate
        // each row: odd y gives 0011 per four pixels (0x33), and even y gives 1100 (0xcc).
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, (y == 0 ? x % 3 == 0 : (x / 2 + y) % 2 == 0) ? kDarkest : kLightest);
        const QString path = FilePath("pattern.png");
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Counts the recorded requests with command byte 0x73. Row writes and row reads both count, so
    // a full write followed by a full read gives 96 + 96.
    int LogoRequests() const
    {
        int count = 0;
        for (uint8_t command : Commands(kPort)) count += command == 0x73;
        return count;
    }

    int Progress() const { return editor->findChild<QProgressBar*>("ProgressBar1")->value(); }

    emu::PrinterEmulator* emulator = nullptr;
    std::unique_ptr<TK530KZ> device;
    QPointer<TfrmImage> editor;
    QString chosenFile;
    FileRequest lastFileRequest;
    FileHandler previousFiles;
};

TEST_F(LogoEditor, APictureIsWrittenRowByRowReadBackAndSavedAsTheSameBitmap)
{
    EXPECT_EQ(editor->windowTitle(), QString("Логотип 576 на 96 пикселей"));
    // The 600x100 pattern becomes the 576x96 logo with its top-left pixels kept, so (0,0) is dark
    // and (1,0) white.
    chosenFile = SavePattern(600, 100);
    editor->Button2Click();
    EXPECT_FALSE(lastFileRequest.save);
    EXPECT_TRUE(lastFileRequest.filter.contains("*.png"));
    ASSERT_EQ(editor->Picture().size(), QSize(576, 96));
    EXPECT_EQ(editor->Picture().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(editor->Picture().pixel(1, 0), qRgb(255, 255, 255));
    SaveScreenshot(editor, "TfrmImage");
    const QImage written = editor->Picture();

    editor->Button1Click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(Progress(), 98);
    // Each written request is "row,hex". Row 0 repeats "924924" 24 times, at 24 pixels per repeat,
    // for 576 pixels in all. After it, odd rows carry 0x33 and even rows 0xcc.
    const auto data = RequestData(kPort);
    ASSERT_EQ(data.size(), 96u);
    EXPECT_EQ(data[0], "0," + Repeat("924924", 24));
    EXPECT_EQ(data[1], "1," + Repeat("33", 72));
    EXPECT_EQ(data[2], "2," + Repeat("cc", 72));
    EXPECT_EQ(data[95], "95," + Repeat("33", 72));
    // The emulator stores 72 bytes per row. It holds rows past 95, and those must stay zero.
    emulator->WithState([](emu::PrinterState& s) {
        EXPECT_EQ(s.logo.rows[0][0], 0x92);
        EXPECT_EQ(s.logo.rows[0][71], 0x24);
        EXPECT_EQ(s.logo.rows[1][0], 0x33);
        EXPECT_EQ(s.logo.rows[96][0], 0x00) << "nothing below the 96 rows";
    });

    // A second editor reads the logo back from the printer.
    delete editor.data();
    // A fresh editor starts from a blank picture, so matching written after Button3Click proves
    // the rows came back from the printer. Progress ends at 0 after a read.
    editor = new TfrmImage(device.get());
    editor->Button3Click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(LogoRequests(), 96 + 96);
    EXPECT_EQ(editor->Picture(), written);

    // The chosen name has no extension, and the test reads the file back from that bare path as
    // BMP. The editor must therefore write to exactly the path the handler returns.
    chosenFile = FilePath("logo");
    editor->Button4Click();
    EXPECT_TRUE(lastFileRequest.save);
    EXPECT_EQ(lastFileRequest.filter, QString("Bitmaps (*.bmp)"));
    EXPECT_EQ(lastFileRequest.defaultSuffix, QString("bmp"));
    QImage saved(chosenFile, "BMP");
    ASSERT_FALSE(saved.isNull());
    ASSERT_EQ(saved.size(), QSize(576, 96));
    // The BMP may load in another pixel format, so it is converted before the pixel-by-pixel
    // comparison.
    saved = saved.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 576; ++x) ASSERT_EQ(saved.pixel(x, y), written.pixel(x, y)) << x << "," << y;
}

TEST_F(LogoEditor, TheNarrowEditorWritesRowsOf432Pixels)
{
    // A 432-pixel row makes 54 bytes, or 18 repeats of the three-byte pattern. Byte 53 is the last
    // written, and byte 54 stays zero.
    editor->SetLogoWidth(LogoWidthForModel("TK65"));
    EXPECT_EQ(editor->windowTitle(), QString("Логотип 432 на 96 пикселей"));
    EXPECT_EQ(editor->width(), 621);
    chosenFile = SavePattern(432, 96);
    editor->Button2Click();
    editor->Button1Click();
    const auto data = RequestData(kPort);
    ASSERT_EQ(data.size(), 96u);
    EXPECT_EQ(data[0], "0," + Repeat("924924", 18));
    emulator->WithState([](emu::PrinterState& s) {
        EXPECT_EQ(s.logo.rows[0][53], 0x24);
        EXPECT_EQ(s.logo.rows[0][54], 0x00);
    });
}

TEST_F(LogoEditor, ARefusedRowStopsTheWriteShowsTheErrorAndKeepsTheWindow)
{
    // With a document open the printer refuses the first row. Exactly one more request proves the
    // write stopped there, and the dialog is not accepted.
    ASSERT_TRUE(device->OpenServiceInv());  // no logo while a document is open
    const size_t before = RequestData(kPort).size();
    editor->Button1Click();
    EXPECT_EQ(RequestData(kPort).size(), before + 1) << "no row after the refused one";
    EXPECT_EQ(Texts(), std::vector<QString>{"Команда не может быть выполнена в данном фискальном режиме!"});
    EXPECT_NE(editor->result(), QDialog::Accepted);
}

TEST_F(LogoEditor, AClockNotSetIsNoRefusalAndEveryRowIsWrittenAndReadBack)
{
    // The clock-not-set status flag is not a refusal: all 96 rows are written, row 95 included,
    // and are read back unchanged.
    constexpr int kClockNotSetFlag = 2;
    emulator->WithState([](emu::PrinterState& s) { s.flags.Set(kClockNotSetFlag); });
    chosenFile = SavePattern(576, 96);
    editor->Button2Click();
    const QImage written = editor->Picture();
    editor->Button1Click();
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(RequestData(kPort).size(), 96u);
    emulator->WithState([](emu::PrinterState& s) { EXPECT_EQ(s.logo.rows[95][0], 0x33) << "the last row too"; });

    delete editor.data();
    editor = new TfrmImage(device.get());
    editor->Button3Click();
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    EXPECT_EQ(LogoRequests(), 96 + 96);
    EXPECT_EQ(editor->Picture(), written);
}

TEST_F(LogoEditor, ARefusedReadStopsAtThatRowAndSaysSo)
{
    constexpr int kNotAllowedFlag = 9;
    // The refusal flag is set only on the next reply, the one for the first row read, so the read
    // stops after one request.
    emulator->SetFlagsOnNextReply({kNotAllowedFlag});
    editor->Button3Click();
    EXPECT_EQ(LogoRequests(), 1);
    EXPECT_EQ(Texts(), std::vector<QString>{"Команда не может быть выполнена в данном фискальном режиме!"});
}

TEST_F(LogoEditor, WithoutALinkWriteAndReadBackSaySo)
{
    // With the port closed, both the write and the read show the no-link error box captioned
    // "Error". The dialog is not accepted, and progress stays 0.
    device->port->Close();
    editor->Button1Click();
    editor->Button3Click();
    EXPECT_EQ(Texts(), (std::vector<QString>{"Нет связи с ФП!", "Нет связи с ФП!"}));
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes[0].caption, QString("Error"));
    EXPECT_NE(editor->result(), QDialog::Accepted);
    EXPECT_EQ(Progress(), 0);
}

TEST_F(LogoEditor, ASmallPictureLiesOnWhiteAndAFileThatIsNoPictureChangesNothing)
{
    // A 10x10 picture is placed at the top left on white. A file that fails to load shows a box
    // naming it and leaves the picture as it was. A cancelled open and a cancelled save change
    // nothing and add no box, so the count stays at one.
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(Qt::black);
    chosenFile = FilePath("small.bmp");
    ASSERT_TRUE(small.save(chosenFile, "BMP"));
    editor->Button2Click();
    EXPECT_EQ(editor->Picture().pixel(9, 9), qRgb(0, 0, 0));
    EXPECT_EQ(editor->Picture().pixel(10, 0), qRgb(255, 255, 255));
    EXPECT_EQ(editor->Picture().pixel(0, 10), qRgb(255, 255, 255));
    const QImage before = editor->Picture();

    chosenFile = FilePath("notes.png");
    QFile text(chosenFile);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    editor->Button2Click();
    EXPECT_EQ(Texts(), std::vector<QString>{"Не удалось загрузить изображение \"notes.png\"!"});
    EXPECT_EQ(editor->Picture(), before);

    chosenFile.clear();  // cancelled dialogs
    editor->Button2Click();
    editor->Button4Click();
    EXPECT_EQ(editor->Picture(), before);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(LogoEditor, TheWindowFreesItselfWhenClosedByItsCloseBoxOrByAWrite)
{
    // close() on a shown editor and an accepted write both post a deferred delete. Sending the
    // DeferredDelete events runs it, after which the QPointer reads null.
    editor->show();
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());

    editor = new TfrmImage(device.get());
    editor->Button1Click();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
}

}  // namespace
