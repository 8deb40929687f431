// The main test form's frame: tabs, enabling, bottom panel, connect and disconnect.
#include "form_fixture.h"
#include "tfrm_vexo_test.h"
#include "tk530kz.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

using VexoTestFrame = FormFixture;

TEST_F(VexoTestFrame, TabsCarryTheirCaptionsAndOnlySettingsAndLogStartEnabled)
{
    TfrmVexoTest form;
    auto* pages = Find<QTabWidget>(&form, "PageControl1");
    // Six tabs: settings, reports, checks, additional, status and log.
    ASSERT_EQ(pages->count(), 6);
    const struct {
        const char* name;
        const char* caption;
        bool enabled;
    } kTabs[] = {
        {"TabSheet1", "Основные настройки", true}, {"tshReports", "Отчёты", false}, {"tshChecks", "Чеки", false},
        {"tshAddSetup", "Дополнительно", false},   {"tshStatus", "Статус", false},  {"TabSheet6", "Лог", true},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pages->widget(i)->objectName(), QString(kTabs[i].name));
        EXPECT_EQ(pages->tabText(i), QString::fromUtf8(kTabs[i].caption));
        EXPECT_EQ(pages->isTabEnabled(i), kTabs[i].enabled) << kTabs[i].name;
    }
    EXPECT_FALSE(Find<QGroupBox>(&form, "GroupBox6")->isEnabled());
    // VEXO_FILE_VERSION is a string macro joined to the literal at compile time.
    EXPECT_EQ(form.windowTitle(), QString("Vexo Test [" VEXO_FILE_VERSION "]"));
    // Settings load only on a successful connect.
    EXPECT_FALSE(form.SettingsLoaded());
    const char* kBottom[][2] = {{"Button1", "Обрезка"},
                                {"Button2", "Протяжка"},
                                {"Button6", "Открытие денежного ящика"},
                                {"Button49", "Выход"}};
    for (const auto& button : kBottom)
        EXPECT_EQ(Find<QPushButton>(&form, button[0])->text(), QString::fromUtf8(button[1]));
}

TEST_F(VexoTestFrame, ConnectEnablesTheTabsAndDisconnectDisablesThem)
{
    // The emulator is linked before the form is built, so the port list read at construction
    // includes COM3.
    LinkEmulator(3);
    TfrmVexoTest form;
    form.show();
    auto* pages = Find<QTabWidget>(&form, "PageControl1");
    auto* portList = Find<QComboBox>(&form, "ComboBox1");
    // COM3 is the only port listed.
    ASSERT_EQ(portList->count(), 1);
    EXPECT_EQ(portList->itemText(0), QString("COM3"));
    portList->setCurrentIndex(0);
    Find<QComboBox>(&form, "ComboBox2")->setCurrentText("115200");
    Find<QPushButton>(&form, "btnConnect")->click();
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(pages->isTabEnabled(i)) << i;
    EXPECT_TRUE(Find<QGroupBox>(&form, "GroupBox6")->isEnabled());
    // A successful connect loads the settings and enables every tab and GroupBox6.
    EXPECT_TRUE(form.SettingsLoaded());
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        SaveScreenshot(&form, "TfrmVexoTest_" + pages->widget(i)->objectName());
    }

    Find<QPushButton>(&form, "Button36")->click();
    // Disconnect disables tabs 1 to 4. The settings and log tabs are not checked here.
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(pages->isTabEnabled(i)) << i;
    EXPECT_FALSE(Find<QGroupBox>(&form, "GroupBox6")->isEnabled());
    EXPECT_FALSE(form.Device()->port->open);
}

TEST_F(VexoTestFrame, TheRefreshPictureRelistsThePortsAndKeepsTheTypedText)
{
    LinkEmulator(2);
    TfrmVexoTest form;
    auto* ports = Find<QComboBox>(&form, "ComboBox1");
    ASSERT_EQ(ports->count(), 1);
    // Ports linked after the form was built appear only after Image1Click lists the ports again.
    LinkDeadPort(11);
    LinkEmulator(5);
    ports->setEditText("COM9");
    form.Image1Click();
    // The list is in port-number order. COM11 comes after COM5 although it was linked first and
    // sorts before it as text.
    ASSERT_EQ(ports->count(), 3);
    EXPECT_EQ(ports->itemText(0), QString("COM2"));
    EXPECT_EQ(ports->itemText(1), QString("COM5"));
    EXPECT_EQ(ports->itemText(2), QString("COM11"));
    // Relisting keeps the text typed into the editable combo, even a port that is not listed.
    EXPECT_EQ(ports->currentText(), QString("COM9"));
}

}  // namespace
