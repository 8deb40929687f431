#pragma once
// The service and test window: one printer driven by hand, tab by tab.
//
// The frame (creation, tabs, bottom panel, handler conventions, settings loading) lives in
// tfrm_vexo_test.cpp; the connection in tfrm_vexo_test_connection.cpp; the status and log
// tabs in tfrm_vexo_test_status.cpp. Each remaining tab has its own source file with its build
// function, called from the constructor, and its own section below.
#include "port_controls.h"

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QTimer;
class TK530KZ;

class TfrmVexoTest : public QDialog, private PortControls {
    Q_OBJECT

public:
    explicit TfrmVexoTest(QWidget* owner = nullptr);
    ~TfrmVexoTest() override;

    // The form's device object; null after FormClose.
    TK530KZ* Device() const { return device.get(); }
    bool SettingsLoaded() const { return settingsLoaded; }

public slots:
    // ==== Frame ====
    void FormShow();
    void FormClose();
    void Button49Click();
    void Button1Click();
    void Button2Click();
    void Button6Click();
    void btnLoadSetupClick();

    // ==== Connection (tfrm_vexo_test_connection.cpp) ====
    void btnFindComPortsClick();
    void Image1Click();
    void btnConnectClick();
    void Button36Click();
    void Button47Click();

    // ==== Status and log (tfrm_vexo_test_status.cpp) ====
    void btnRefreshStatusClick();
    void Button7Click();
    void PageControl1Change();

    // ==== Operators and sections, first tab (tfrm_vexo_test_operators.cpp) ====
    void Button25Click();
    void Button26Click();
    void Button52Click();
    void Button53Click();

    // ==== Reports tab (tfrm_vexo_test_reports.cpp) ====
    void Button4Click();
    void Button5Click();
    void Button8Click();
    void Button9Click();
    void Button11Click();
    void Button21Click();
    void Button3Click();
    void Button28Click();
    void Button51Click();
    void Button10Click();
    void Button23Click();
    void Button27Click();
    void btnFreeFieldsByFiscalMemoryClick();
    void Button46Click();
    void Button48Click();
    void Button50Click();

    // ==== Receipts tab (tfrm_vexo_test_receipts.cpp) ====
    void Button13Click();
    void Button14Click();
    void Button15Click();
    void Button16Click();
    void Button17Click();
    void Button18Click();
    void Button19Click();
    void Button20Click();
    void Button29Click();
    void Button31Click();
    void Button30Click();
    void Button32Click();
    void Button34Click();
    void Button33Click();
    void Edit6Change();

    // ==== Receipt layout and print options, receipts tab (tfrm_vexo_test_layout.cpp) ====
    void Button22Click();
    void cbAutoCutClick();
    void CheckBox3Click();
    void CheckBox11Click();
    void cbSmallFontClick();
    void CheckBox9Click();
    void CheckBox2Click();
    void CheckBox4Click();

    // ==== Extras tab (tfrm_vexo_test_extras.cpp) ====
    void Button38Click();
    void Button24Click();
    void cbTaxAClick();
    void cbTaxBClick();
    void cbTaxCClick();
    void cbTaxDClick();
    void Button45Click();
    void Button40Click();
    void Button41Click();
    void Button42Click();
    void Button43Click();
    void CheckBox12Click();
    void Timer1Timer();
    void Button37Click();
    void Button39Click();
    void cbPrintLogoClick();
    void Button44Click();
    void Button35Click();
    void SetManufacturersSerialNumberClick();
    void btnAppPTReadClick();
    void btnAddPTWriteClick();
    void btnServiceClearEJClick();
    void btnServiceClearRAMClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private slots:
    void FormCreate();
    // The digit key filter; true when the key was dropped.
    bool meSWDIKeyPress(QObject* sender, QKeyEvent* key);

private:
    // ---- Frame ----
    void BuildTabs();
    void BuildBottomPanel();
    void BuildSettingsTab();
    void BuildStatusTab();
    void BuildLogTab();
    // The controls that btnLoadSetupClick fills, in their groups on their tabs.
    void BuildLoadedControls();

    // Handler conventions. Error box: on failure or refusal the last error text in the error
    // box; the status tab is redrawn either way.
    void ReportWithErrorBox(bool ok);
    // Fixed text: on failure ShowMessage(text), on refusal the error box; the status tab is
    // redrawn when asked.
    void ReportWithFixedText(bool ok, const QString& text, bool refreshStatus);
    // The error box when a command went through but the printer refused it; true then.
    bool ShowIfRefused(bool exchanged);
    // Numbers typed into an edit, read at the click; false after a message when the text
    // does not convert (the handler then sends nothing).
    bool IntOf(const QLineEdit* edit, int& value);
    bool FloatOf(const QLineEdit* edit, double& value);
    // The digit key filter (backspace and '0'..'9' only) on an edit.
    void UseDigitKeyFilter(QWidget* edit);
    // The controls that follow the port: enabled := the port is open.
    void EnableByPortState();

    // ---- Connection ----
    void BuildConnectionControls();
    void SearchPorts();

    // ---- Per-tab build functions, each in its tab's source file ----
    void BuildOperatorsGroup();
    void BuildReportsTab();
    void BuildReceiptsTab();
    void BuildLayoutOptions();
    void BuildExtrasTab();

    // ---- Receipts tab ----
    // The letter of the selected tax group (А..Д) and payment type (P, N, C, D); empty if none.
    std::string TaxGroupLetter() const;
    std::string PaymentTypeLetter() const;

    // ---- Receipt layout and print options ----
    // PrintSetup(item, "1" or "0"); false when the exchange failed.
    bool SendPrintOption(const char* item, bool sendOne);

    // ---- Extras tab ----
    // The error box of a failed or refused operation, without the status refresh.
    void ShowErrorBoxIfFailed(bool ok);
    // The additional payment type 1..4 of cbAddPT; false after a message when none is chosen.
    bool AdditionalPaymentType(uint8_t& type);

    std::unique_ptr<TK530KZ> device;
    bool settingsLoaded = false;
    // The automatic search runs; a close asked for meanwhile waits for its end.
    bool searching = false;
    bool closePending = false;

    // ---- Frame controls ----
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* tshReports = nullptr;
    QWidget* tshChecks = nullptr;
    QWidget* tshAddSetup = nullptr;
    QWidget* tshStatus = nullptr;
    QWidget* TabSheet6 = nullptr;
    QWidget* Panel2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button49 = nullptr;
    QPushButton* btnLoadSetup = nullptr;

    // ---- Connection controls (first tab; ComboBox1, ComboBox2, Image1, Button36, Button47,
    // lblPrinter and Label26 come with PortControls) ----
    QGroupBox* ConnectionGroup = nullptr;
    QPushButton* btnConnect = nullptr;
    QPushButton* btnFindComPorts = nullptr;

    // ---- Status and log ----
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* btnRefreshStatus = nullptr;
    QPlainTextEdit* MemoLog = nullptr;

    // ---- Operators and sections (first tab) ----
    QGroupBox* GroupBox6 = nullptr;   // operator group
    QGroupBox* GroupBox16 = nullptr;  // "Секции (Отделы)"
    QSpinBox* eOpCode = nullptr;      // with its up-down UpDown3
    QLineEdit* meOpPwd = nullptr;
    QLineEdit* MaskEdit2 = nullptr;
    QLineEdit* MaskEdit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button25 = nullptr;
    QPushButton* Button26 = nullptr;
    QSpinBox* edtDepotNum = nullptr;  // with its up-down UpDown6
    QLineEdit* edtDepName1 = nullptr;
    QLineEdit* edtDepName2 = nullptr;
    QPushButton* Button52 = nullptr;
    QPushButton* Button53 = nullptr;

    // ---- Reports tab ----
    QGroupBox* GroupBox13 = nullptr;  // "Налоги"
    QDateTimeEdit* DateTimePicker5 = nullptr;
    QDateTimeEdit* DateTimePicker6 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button11 = nullptr;  // hidden
    QPushButton* Button21 = nullptr;  // hidden
    QPushButton* Button3 = nullptr;   // hidden
    QPushButton* Button28 = nullptr;
    QPushButton* Button51 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button23 = nullptr;
    QPushButton* Button27 = nullptr;
    QPushButton* btnFreeFieldsByFiscalMemory = nullptr;
    QPushButton* Button46 = nullptr;
    QPushButton* Button48 = nullptr;
    QPushButton* Button50 = nullptr;

    // ---- Receipts tab ----
    QGroupBox* GroupBox3 = nullptr;  // "Формирование чека"
    QGroupBox* GroupBox4 = nullptr;  // "НДС"
    QRadioButton* rbTaxA = nullptr;
    QRadioButton* rbTaxB = nullptr;
    QRadioButton* rbTaxC = nullptr;
    QRadioButton* rbTaxD = nullptr;
    QRadioButton* rbTaxE = nullptr;
    QSpinBox* eTillNmb = nullptr;    // with its up-down UpDown4
    QGroupBox* GroupBox5 = nullptr;  // "Тип оплаты"
    QRadioButton* RadioButton8 = nullptr;
    QRadioButton* RadioButton9 = nullptr;
    QRadioButton* RadioButton10 = nullptr;
    QRadioButton* RadioButton11 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QCheckBox* cbAbs = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QSpinBox* edtDep = nullptr;  // with its up-down UpDown5
    QPushButton* Button29 = nullptr;
    QPushButton* Button31 = nullptr;
    QPushButton* Button30 = nullptr;
    QPushButton* Button32 = nullptr;
    QPushButton* Button34 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* Button16 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button18 = nullptr;
    QPushButton* Button19 = nullptr;
    QPushButton* Button20 = nullptr;
    QGroupBox* GroupBox12 = nullptr;  // "Штрих-код"
    QComboBox* cbBarCode = nullptr;
    QLineEdit* edtBarCode = nullptr;
    QPushButton* Button33 = nullptr;

    // ---- Receipt layout and print options (receipts tab) ----
    QGroupBox* LayoutGroup = nullptr;  // header, footer and print options
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QCheckBox* cbAutoCut = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QCheckBox* cbSmallFont = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QPushButton* Button22 = nullptr;

    // ---- Extras tab ----
    QGroupBox* GroupBox2 = nullptr;  // "УНП и РН"
    QLineEdit* edtRNN = nullptr;
    QLineEdit* edtRNM = nullptr;
    QGroupBox* GroupBox7 = nullptr;  // "НДС"
    QCheckBox* cbTaxA = nullptr;
    QCheckBox* cbTaxB = nullptr;
    QCheckBox* cbTaxC = nullptr;
    QCheckBox* cbTaxD = nullptr;
    QLineEdit* eTaxA = nullptr;
    QLineEdit* eTaxB = nullptr;
    QLineEdit* eTaxC = nullptr;
    QLineEdit* eTaxD = nullptr;
    QCheckBox* cbDecimal = nullptr;
    QGroupBox* GroupBox9 = nullptr;  // "Время"
    QDateTimeEdit* DateTimePicker3 = nullptr;
    QDateTimeEdit* DateTimePicker4 = nullptr;
    QGroupBox* GroupBox10 = nullptr;  // "Скорость", hidden
    QComboBox* ComboBox3 = nullptr;
    QGroupBox* GroupBox11 = nullptr;  // "Логотип"
    QCheckBox* cbPrintLogo = nullptr;
    QLineEdit* eLogHeight = nullptr;
    QPushButton* Button38 = nullptr;
    QPushButton* Button24 = nullptr;  // hidden
    QComboBox* cbRoud = nullptr;
    QPushButton* Button45 = nullptr;
    QGroupBox* GroupBox8 = nullptr;  // "Дисплей"
    QLineEdit* eText = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QGroupBox* GroupBox14 = nullptr;  // "Служебный приход или расход"
    QLineEdit* edtSumIn = nullptr;
    QGroupBox* GroupBox15 = nullptr;  // "Установить зав. сер. Номер"
    QLineEdit* edtManufacturersSerialNumber = nullptr;
    QGroupBox* GroupBox17 = nullptr;  // "Дополнительный тип оплаты"
    QComboBox* cbAddPT = nullptr;
    QLineEdit* eAddPT = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // "Сервис (только в серв. режиме)"
};
