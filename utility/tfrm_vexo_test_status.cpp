// The main test form's status tab (the 48 flags) and log tab (the day's device log).
#include "tfrm_vexo_test.h"

#include "form_controls.h"
#include "log_view.h"
#include "status_view.h"
#include "tk530kz.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

// Stacks the status scroll area above a button row in a vertical splitter. The status labels are
// rebuilt into ScrollBox1 on every refresh. btnRefreshStatus is hidden, but other handlers call
// its slot directly.
void TfrmVexoTest::BuildStatusTab()
{
    auto* column = new QVBoxLayout(tshStatus);
    auto* Splitter1 = new QSplitter(Qt::Vertical, tshStatus);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(4);
    ScrollBox1 = new QScrollArea(Splitter1);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    Panel1 = new QWidget(Splitter1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(Panel1);
    Button7 = MakeButton(Panel1, QStringLiteral("Button7"), QStringLiteral("Запросить статусы"));
    btnRefreshStatus = MakeButton(Panel1, QStringLiteral("btnRefreshStatus"), QStringLiteral("Обновить"));
    btnRefreshStatus->setVisible(false);
    row->addWidget(Button7);
    row->addWidget(btnRefreshStatus);
    row->addStretch();
    // The scroll area takes all extra height, and the button row keeps its own height.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    column->addWidget(Splitter1);
    connect(Button7, &QPushButton::clicked, this, &TfrmVexoTest::Button7Click);
    connect(btnRefreshStatus, &QPushButton::clicked, this, &TfrmVexoTest::btnRefreshStatusClick);
}

void TfrmVexoTest::BuildLogTab()
{
    MemoLog = MakeMemo(TabSheet6, QStringLiteral("MemoLog"));
    auto* column = new QVBoxLayout(TabSheet6);
    column->addWidget(MemoLog);
}

void TfrmVexoTest::btnRefreshStatusClick()
{
    // Rebuilds the labels from the stored status bits without contacting the device.
    BuildStatusLabels(ScrollBox1, *device->statusBits, StatusTextSet::TestForm);
}

void TfrmVexoTest::Button7Click()
{
    // The status is requested first, so the refresh then shows fresh bits.
    device->GetStatusFP();
    btnRefreshStatusClick();
}

void TfrmVexoTest::PageControl1Change()
{
    // The log loads only when the log tab becomes current and a device exists. It is read again
    // each time the tab is shown.
    if (PageControl1->currentWidget() != TabSheet6 || !device) return;
    ShowLogFile(MemoLog, TodayLogPath(*device));
}
