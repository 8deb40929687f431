/*
 * Fixture whose tests start with the form already connected to an emulator on kPort. Connect drops
 * the form and the emulators, links a fresh emulator with the given command table, selects the
 * only listed port at 115200 and clicks connect. It then requires that the settings loaded and
 * that no box appeared. DataSince and CommandsSince return what was sent after a mark.
 */
#include "connected_form.h"

#include "qt_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

void ConnectedForm::SetUp()
{
    FormFixture::SetUp();
    Connect();
}

void ConnectedForm::Connect(emu::CommandTable table)
{
    form.reset();
    emulators.clear();
    // The old port link is removed first, because the port list must then show exactly one entry.
    std::filesystem::remove(ports / ("COM" + std::to_string(kPort)));
    emulator = &LinkEmulator(kPort, 0, std::move(table));
    form = std::make_unique<TfrmVexoTest>();
    form->show();
    auto* portList = Get<QComboBox>("ComboBox1");
    ASSERT_EQ(portList->count(), 1);
    portList->setCurrentIndex(0);
    Get<QComboBox>("ComboBox2")->setCurrentText(QStringLiteral("115200"));
    Click("btnConnect");
    ASSERT_TRUE(form->SettingsLoaded());
    ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
}

void ConnectedForm::TearDown()
{
    form.reset();
    FormFixture::TearDown();
}

void ConnectedForm::SetText(const char* name, const QString& text) { Get<QLineEdit>(name)->setText(text); }

std::vector<std::string> ConnectedForm::DataSince(size_t mark) const
{
    const auto data = RequestData(kPort);
    // A mark beyond the count is clamped, so the result is empty.
    return {data.begin() + static_cast<std::ptrdiff_t>(std::min(mark, data.size())), data.end()};
}

std::vector<uint8_t> ConnectedForm::CommandsSince(size_t mark) const
{
    const auto commands = Commands(kPort);
    return {commands.begin() + static_cast<std::ptrdiff_t>(std::min(mark, commands.size())), commands.end()};
}

QImage ConnectedForm::TabImage(const char* tabName)
{
    Get<QTabWidget>("PageControl1")->setCurrentWidget(Get<QWidget>(tabName));
    return form->grab().toImage();
}

QImage ConnectedForm::ScreenshotOfTab(const char* tabName, const char* state)
{
    // Called only to select the tab; the image it returns is not used.
    TabImage(tabName);
    return SaveScreenshot(form.get(),
                          QStringLiteral("TfrmVexoTest_%1_%2").arg(QLatin1String(tabName), QLatin1String(state)));
}

std::string Cp1251(const char* utf8) { return ToCp1251(QString::fromUtf8(utf8)); }
