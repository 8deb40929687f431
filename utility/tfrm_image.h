#pragma once
// The logo editor: loads a picture as the printer's black and white logo, writes it into the
// printer row by row, reads it back and saves it as a bitmap.
#include <QDialog>
#include <QImage>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class TK530KZ;

class TfrmImage : public QDialog {
    Q_OBJECT

public:
    // The device belongs to the opener. The window deletes itself when it closes.
    explicit TfrmImage(TK530KZ* device, QWidget* owner = nullptr);

    // 432 or 576 pixels: caption, logo area, picture and window width follow.
    void SetLogoWidth(int width);
    const QImage& Picture() const { return picture; }

public slots:
    void FormCreate();
    void Button2Click();  // "Открыть"
    void Button1Click();  // "Записать"
    void Button3Click();  // "Прочитать"
    void Button4Click();  // "Сохранить"

private slots:
    // The window frees itself once closed.
    void FormClose();

private:
    void ShowPicture();
    bool WriteRows();
    bool ReadRows();

    TK530KZ* device;
    QImage picture;
    QFrame* Panel1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Image1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};
