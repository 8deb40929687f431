#pragma once
// The tax inspector's window: connect, fiscalise or re-register, set the clock, print
// fiscal-memory reports. Its port search lists every answering port and speed in a grid.
#include "port_controls.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStatusBar;
class QTableWidget;
class QTabWidget;
class QTimer;
class TK530KZ;

class TfrmVexoTax : public QDialog, private PortControls {
    Q_OBJECT

public:
    explicit TfrmVexoTax(QWidget* owner = nullptr);
    ~TfrmVexoTax() override;

    TK530KZ* Device() const { return device.get(); }

public slots:
    void FormShow();
    void Button35Click();
    void btnRegisterClick();
    void Button37Click();
    void Timer1Timer();
    void CheckBox12Click();
    void Button1Click();
    void Button4Click();
    void btnLoadSetupClick();
    // Port list, search, grid and disconnect.
    void btnFindComPortsClickClick();
    void Image1Click();
    void Button47Click();
    void StringGrid1Click();
    void Button36Click();
    // Status tab.
    void btnRefreshStatusClickClick();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void FormCreate();
    // Digit key filters; true when the key was dropped.
    bool edtOldPwdKeyPress(QObject* sender, QKeyEvent* key);
    bool edtPasswordKeyPress(QObject* sender, QKeyEvent* key);

private:
    void BuildSettingsTab();
    void BuildRegistrationTab();
    void BuildReportsTab();
    void BuildAboutTab();
    void BuildStatusTab();
    void SearchPorts();
    void EnableByPortState();
    bool FiscalMode() const;

    std::unique_ptr<TK530KZ> device;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QPushButton* Button4 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // Settings tab (ComboBox1, ComboBox2, Image1, Button36, Button47, lblPrinter and Label26
    // come with PortControls).
    QPushButton* Button35 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;

    // Registration tab.
    QLabel* LabelNumber1 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* edtRNN = nullptr;
    QLineEdit* edtRNM = nullptr;
    QLabel* lblOldPwd = nullptr;
    QLineEdit* edtOldPwd = nullptr;
    QLineEdit* edtPassword = nullptr;
    QPushButton* btnRegister = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QDateTimeEdit* DateTimePicker1 = nullptr;
    QDateTimeEdit* DateTimePicker2 = nullptr;
    QPushButton* Button37 = nullptr;

    // Reports tab.
    QLabel* LabelNumber2 = nullptr;
    QRadioButton* rbDate = nullptr;
    QRadioButton* rbSmena = nullptr;
    QDateTimeEdit* dtpRepFrom = nullptr;
    QDateTimeEdit* dtpRepTo = nullptr;
    QLineEdit* edtRepFrom = nullptr;
    QLineEdit* edtRepTo = nullptr;
    QRadioButton* reportFull = nullptr;   // RadioGroupFull item 0, "Полный"
    QRadioButton* reportShort = nullptr;  // RadioGroupFull item 1, "Сокращённый"
    QLineEdit* metdPassword = nullptr;
    QPushButton* Button1 = nullptr;

    // Status tab.
    QScrollArea* ScrollBox1 = nullptr;
};
