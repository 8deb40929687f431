/*
 * A dialog that edits the printer's logo. Open loads any readable picture and turns it into a
 * black-and-white image of the current logo width. Write sends it row by row with PrgGraphicLogo,
 * Read fetches each row with getGraphicLogo and paints it, and Save writes the picture as a BMP
 * file. The QImage picture is the shared state: SetLogoWidth resizes it and the window, FormCreate
 * blanks it to white, and every change reaches the screen through ShowPicture. The dialog deletes
 * itself once it finishes.
 */
#include "tfrm_image.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QThread>
#include <QVBoxLayout>
#include <stdexcept>

#include "device_error_box.h"
#include "dialog_seam.h"
#include "file_dialog_seam.h"
#include "form_keys.h"
#include "logo_rows.h"
#include "printer_refusal.h"
#include "tk530kz.h"

namespace {

constexpr int kButtonPanelWidth = 181;
constexpr int kWindowHeight = 150;

// Every picture format the toolkit reads.
QString PictureFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    // With the formats png and jpg, the filter reads "All (*.png *.jpg)".
    return QStringLiteral("All (%1)").arg(patterns.join(' '));
}

QPushButton* AddButton(QWidget* panel, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    panel->layout()->addWidget(button);
    return button;
}

}  // namespace

TfrmImage::TfrmImage(TK530KZ* device, QWidget* owner) : QDialog(owner), device(device)
{
    setObjectName("frmImage");
    UseWindowsFormKeys(this);
    // Every finish, accepted or rejected, runs FormClose, which schedules the deletion.
    connect(this, &QDialog::finished, this, &TfrmImage::FormClose);

    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setAutoFillBackground(true);
    // The button-shadow colour: the palette's Dark role is the system's button shadow.
    Panel2->setBackgroundRole(QPalette::Dark);
    auto* imageColumn = new QVBoxLayout(Panel2);
    imageColumn->setContentsMargins(4, 4, 4, 4);
    Image1 = new QLabel(Panel2);
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imageColumn->addWidget(Image1, 0, Qt::AlignLeft | Qt::AlignTop);
    imageColumn->addStretch();
    ProgressBar1 = new QProgressBar(Panel2);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    imageColumn->addWidget(ProgressBar1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedWidth(kButtonPanelWidth);
    new QVBoxLayout(Panel1);
    Button2 = AddButton(Panel1, "Button2", QStringLiteral("Открыть"));
    Button1 = AddButton(Panel1, "Button1", QStringLiteral("Записать"));
    Button3 = AddButton(Panel1, "Button3", QStringLiteral("Прочитать"));
    Button4 = AddButton(Panel1, "Button4", QStringLiteral("Сохранить"));
    static_cast<QVBoxLayout*>(Panel1->layout())->addStretch();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(Panel2, 1);
    row->addWidget(Panel1);

    connect(Button2, &QPushButton::clicked, this, &TfrmImage::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TfrmImage::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TfrmImage::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TfrmImage::Button4Click);

    // Sizes the logo area and makes it white.
    SetLogoWidth(kWideLogoWidth);
}

void TfrmImage::SetLogoWidth(int width)
{
    setWindowTitle(QStringLiteral("Логотип %1 на 96 пикселей").arg(width));
    picture = QImage(width, kLogoHeight, QImage::Format_RGB32);
    Image1->setFixedSize(width, kLogoHeight);
    // Only the narrow width gets the 621-pixel window; any other width gets the wide window's 766.
    setFixedSize(width == kNarrowLogoWidth ? 621 : 766, kWindowHeight);
    // The new image starts uninitialised; FormCreate fills it with white and shows it.
    FormCreate();
}

void TfrmImage::FormCreate()
{
    picture.fill(Qt::white);
    ShowPicture();
}

void TfrmImage::FormClose() { deleteLater(); }

void TfrmImage::ShowPicture()
{
    Image1->setPixmap(QPixmap::fromImage(picture));
    // repaint rather than update, because the row loops do not return to the event loop, and the
    // label must be drawn at once to show progress.
    Image1->repaint();
}

void TfrmImage::Button2Click()
{
    const QString file = AskOpenFileName(this, PictureFilter());
    if (file.isEmpty()) return;
    const QImage loaded(file);
    if (loaded.isNull()) {
        ShowMessage(this, QStringLiteral("Не удалось загрузить изображение \"%1\"!").arg(QFileInfo(file).fileName()));
        return;
    }
    // A smaller picture lies on white; a larger one is cut to the logo area.
    picture = BlackAndWhiteLogo(loaded, picture.width());
    ShowPicture();
}

bool TfrmImage::WriteRows()
{
    // Stops at the first refused row and leaves the bar at the previous row's value.
    for (int y = 0; y < kLogoHeight; ++y) {
        // The command succeeds on any reply; a row is refused only by the error sign, while a
        // state such as the clock not set still stores it.
        if (!PrinterAccepted(device->PrgGraphicLogo(y, LogoRowHex(picture, y)), *device)) return false;
        // The bar is set after each row as y*100/kLogoHeight. Since y ends at kLogoHeight - 1, the
        // value stays below 100.
        ProgressBar1->setValue(y * 100 / kLogoHeight);
    }
    return true;
}

void TfrmImage::Button1Click()
{
    ProgressBar1->setValue(0);
    if (!WriteRows()) {
        // The window stays open, so the logo can be written again.
        ShowDeviceError(this, *device);
        return;
    }
    // accept closes the dialog only after every row has been accepted.
    accept();
}

bool TfrmImage::ReadRows()
{
    for (int i = 0; i < kLogoHeight; ++i) {
        std::string pixels;
        try {
            // A refused row or a failed exchange shows the device's error and ends the read; the
            // rows already painted stay on screen.
            if (!PrinterAccepted(device->getGraphicLogo(i, pixels), *device)) {
                ShowDeviceError(this, *device);
                return false;
            }
        } catch (const std::invalid_argument&) {
            ShowMessage(this, QStringLiteral("Строка логотипа %1 прочитана с ошибкой!").arg(i));
            return false;
        }
        // Only accepted rows are painted; any row not read keeps the white from FormCreate.
        PaintLogoRow(picture, i, pixels);
        ProgressBar1->setValue(i * 100 / kLogoHeight);
        ShowPicture();
        // The logo is drawn row by row where one can watch it.
        QThread::msleep(5);
    }
    return true;
}

void TfrmImage::Button3Click()
{
    ProgressBar1->setValue(0);
    // The picture is blanked first, so a read that stops early shows white below the last good
    // row.
    FormCreate();
    // ReadRows shows its own errors, so its result is not needed here; the bar is reset in either
    // case.
    ReadRows();
    ProgressBar1->setValue(0);
}

void TfrmImage::Button4Click()
{
    const QString file = AskSaveFileName(this, QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("bmp"));
    if (file.isEmpty()) return;
    // save picks its writer from the "BMP" format given, not from the file's extension.
    if (!picture.save(file, "BMP"))
        ShowMessage(this, QStringLiteral("Не удалось сохранить файл \"%1\"!").arg(QFileInfo(file).fileName()));
}
