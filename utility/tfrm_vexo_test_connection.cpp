// The main test form's port list, connect, disconnect and automatic search.
#include "tfrm_vexo_test.h"

#include "clickable_image.h"
#include "dialog_seam.h"
#include "form_controls.h"
#include "port_controls.h"
#include "tk530kz.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

// Builds the connection group on the first tab. BuildPortControls supplies the port and speed
// lists, Image1, Button36, Button47 and connectButton, which becomes btnConnect. The search and
// load-setup buttons are created hidden, but their clicks are still wired, so code can still reach
// their handlers.
void TfrmVexoTest::BuildConnectionControls()
{
    ConnectionGroup = MakeGroup(TabSheet1, QStringLiteral("ConnectionGroup"), QString());
    BuildPortControls(ConnectionGroup, QStringLiteral("btnConnect"), *this);
    btnConnect = connectButton;
    btnFindComPorts = MakeButton(ConnectionGroup, QStringLiteral("btnFindComPorts"), QStringLiteral("btnFindComPorts"));
    btnFindComPorts->setVisible(false);
    btnLoadSetup = MakeButton(ConnectionGroup, QStringLiteral("btnLoadSetup"), QStringLiteral("LoadSetup"));
    btnLoadSetup->setVisible(false);
    connect(Image1, &ClickableImage::clicked, this, &TfrmVexoTest::Image1Click);
    connect(btnConnect, &QPushButton::clicked, this, &TfrmVexoTest::btnConnectClick);
    connect(Button36, &QPushButton::clicked, this, &TfrmVexoTest::Button36Click);
    connect(Button47, &QPushButton::clicked, this, &TfrmVexoTest::Button47Click);
    connect(btnFindComPorts, &QPushButton::clicked, this, &TfrmVexoTest::btnFindComPortsClick);
    connect(btnLoadSetup, &QPushButton::clicked, this, &TfrmVexoTest::btnLoadSetupClick);
}

// Refills the port list in ComboBox1. Clicking the port image Image1 does the same.
void TfrmVexoTest::btnFindComPortsClick() { FillPortList(ComboBox1, true); }

void TfrmVexoTest::Image1Click() { btnFindComPortsClick(); }

void TfrmVexoTest::btnConnectClick()
{
    // If no port or no speed is chosen, the automatic search runs first so that the lists hold a
    // pair to open.
    if (ComboBox1->currentText().isEmpty() || ComboBox2->currentText().isEmpty()) Button47Click();
    if (!device) return;  // the window was closed during the search
    {
        // The busy cursor lasts only for the open and check. It is gone before EnableByPortState
        // runs.
        BusyCursor cursor;
        // If TakePortChoice rejects the choice, the click ends here, before the port-state refresh
        // at the end.
        if (!TakePortChoice(this, *device->port, ComboBox1, ComboBox2)) return;
        if (!device->OpenPort(-1, -1)) {
            ShowMessage(this, QStringLiteral("Не удалось открыть COM%1 порт.").arg(device->port->portNumber));
        } else if (device->CheckPrinter()) {
            // The printer answered, so its settings are read into the form.
            btnLoadSetupClick();
        } else {
            ShowNoPrinterAnswer(this);
        }
    }
    // Runs after every branch, so the port-following controls match whether the port is now open.
    EnableByPortState();
}

void TfrmVexoTest::Button36Click()
{
    // Closes the port. It relies on device still existing.
    device->port->Close();
    EnableByPortState();
}

void TfrmVexoTest::Button47Click()
{
    if (searching) return;  // a click on the search button between two ports
    {
        // The rollback clears searching when the block ends, even when SearchPorts returns early,
        // so the closePending check below always sees the search finished.
        const QScopedValueRollback<bool> busy(searching, true);
        SearchPorts();
    }
    // A close asked for between two ports waits until the search has let go of the device.
    if (closePending) close();
}

// Tries each listed port in order. Each port is opened at the first listed speed, then every speed
// is tried in turn until the printer answers. The scan ends at the first answer or once a close is
// pending.
void TfrmVexoTest::SearchPorts()
{
    // Re-enables the controls on every way out, including the early return after a found printer.
    const auto finish = qScopeGuard([this] { EnableByPortState(); });
    SearchScope scope(ComboBox1);
    ComPort& port = *device->port;
    // closePending is checked before each port, so a close asked for mid-search stops the scan
    // after the current port.
    for (int i = 0; i < ComboBox1->count() && !closePending; ++i) {
        ComboBox1->setCurrentIndex(i);
        repaint();
        port.portNumber = PortNumberOf(ComboBox1);
        // The port is opened at the first speed in the list. The inner loop then switches through
        // all speeds on the open port.
        port.baudRate = ComboBox2->itemText(0).toInt();
        if (!device->OpenPort(-1, -1)) {
            // A port that does not open is logged, and the scan moves on to the next one.
            MemoLog->appendPlainText(QStringLiteral("Open't %1").arg(port.portNumber));
        } else {
            for (int j = 0; j < ComboBox2->count(); ++j) {
                SelectSpeed(port, ComboBox2, j);
                if (port.Configure() && device->CheckPrinter()) {
                    // The first answering pair wins: later ports are not tried.
                    ComboBox1->setCurrentIndex(i);
                    btnLoadSetupClick();
                    return;
                }
            }
        }
        // Lets clicks through between ports. This is why a second search click or a close can
        // arrive while the scan runs, and why searching and closePending exist.
        QCoreApplication::processEvents();
    }
}
