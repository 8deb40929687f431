// The logo editor's look: a picture is taken at its pixel size whatever its file name says,
// and the logo lies on the button-shadow colour.
#include "file_dialog_seam.h"
#include "form_fixture.h"
#include "tfrm_image.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace {

// The fixture answers every file dialog with chosenFile and restores the previous handler
// afterwards.
class LogoLook : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        previousFiles = SetFileHandler([this](QWidget*, const FileRequest&) { return chosenFile; });
    }

    void TearDown() override
    {
        SetFileHandler(previousFiles);
        FormFixture::TearDown();
    }

    // A black width x height picture saved under the name.
    void SaveBlack(const std::string& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        chosenFile = QString::fromStdString((folder / name).string());
        ASSERT_TRUE(image.save(chosenFile, "PNG"));
    }

    QString chosenFile;
    FileHandler previousFiles;
};

// Qt image reading can take a device pixel ratio from an "@2x"-style file name. The editor must
// ignore it, keeping the 120x40 picture at ratio 1.0, one image pixel per logo pixel, with white
// beyond it. A new editor on each pass starts from a blank picture.
TEST_F(LogoLook, APictureLoadsAtItsPixelSizeWhateverItsName)
{
    for (const char* name : {"logo.png", "logo@2x.png", "logo@3x.png"}) {
        // The editor is built with no device, since loading a picture needs none.
        TfrmImage editor(nullptr);
        SaveBlack(name, 120, 40);
        editor.Button2Click();
        const QImage& logo = editor.Picture();
        EXPECT_EQ(logo.pixel(119, 39), qRgb(0, 0, 0)) << name;
        EXPECT_EQ(logo.pixel(120, 0), qRgb(255, 255, 255)) << name;
        EXPECT_EQ(logo.pixel(0, 40), qRgb(255, 255, 255)) << name;
        EXPECT_EQ(logo.devicePixelRatio(), 1.0) << name;
        if (std::string(name) == "logo@2x.png") {
            editor.show();
            SaveScreenshot(&editor, "TfrmImage_2x_picture");
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LogoLook, TheLogoLiesOnTheButtonShadowColour)
{
    TfrmImage editor(nullptr);
    editor.show();
    // Posted events are processed so the shown window is laid out before it is grabbed.
    QCoreApplication::sendPostedEvents();
    auto* panel = Find<QFrame>(&editor, "Panel2");
    const QColor shadow = panel->palette().color(QPalette::Dark);
    // If Dark and Button were the same colour, the colour check below could pass without the panel
    // using the Dark role.
    ASSERT_NE(shadow, panel->palette().color(QPalette::Button)) << "the two colours must differ for the test";
    EXPECT_EQ(panel->backgroundRole(), QPalette::Dark);
    auto* logo = Find<QLabel>(&editor, "Image1");
    const QImage shot = panel->grab().toImage();
    // Below the logo area and above the progress bar.
    const QPoint below(logo->x() + 10, logo->geometry().bottom() + 3);
    // Three pixels below the label's bottom edge is bare panel, which must show the shadow colour.
    EXPECT_EQ(shot.pixel(below), shadow.rgb());
    EXPECT_EQ(shot.pixel(logo->x() + 10, logo->y() + 10), qRgb(255, 255, 255)) << "the logo area itself is white";
    SaveScreenshot(&editor, "TfrmImage_background");
}

}  // namespace
