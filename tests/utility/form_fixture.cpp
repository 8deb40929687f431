/*
 * Gives each test a folder of its own under the temporary directory and points FISCAL_COM_DIR and
 * FISCAL_LOG_DIR into it. Every message, confirmation, input request and key beep is recorded in
 * the fixture's fields until TearDown restores the previous handlers. Emulators are reached
 * through symbolic links named COM<number> in the ports folder, so LinkEmulator and LinkDeadPort
 * must run after SetUp. Commands and RequestData read the frames an emulator received, and
 * SaveScreenshot writes images under the screenshot folder.
 */
#include "form_fixture.h"

#include "digit_key_filter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPixmap>
#include <cstdlib>

#include <unistd.h>

namespace fs = std::filesystem;

void FormFixture::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id, suite name and test name keep tests running side by side out of each other's
    // folders.
    folder = fs::temp_directory_path() /
             ("vexo_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    // A leftover folder with the same name is cleared first.
    fs::remove_all(folder);
    ports = folder / "ports";
    fs::create_directories(ports);
    setenv("FISCAL_COM_DIR", ports.c_str(), 1);
    setenv("FISCAL_LOG_DIR", (folder / "logs").c_str(), 1);
    previousBoxes = SetBoxHandler([this](QWidget*, const BoxRequest& request) {
        boxes.push_back(request);
        return request.kind == BoxKind::Confirmation ? confirmation : BoxAnswer::Ok;
    });
    previousInputs = SetInputHandler([this](QWidget*, const InputRequest& request) {
        inputRequests.push_back(request);
        // When no texts are left, the input box is cancelled with an empty text.
        if (inputs.empty()) return InputAnswer{false, QString()};
        InputAnswer answer{true, inputs.front()};
        inputs.erase(inputs.begin());
        return answer;
    });
    SetKeyBeep([this] { ++beeps; });
}

void FormFixture::TearDown()
{
    SetBoxHandler(previousBoxes);
    SetInputHandler(previousInputs);
    SetKeyBeep({});
    // Emulators are stopped before the folder holding their links is removed. The error_code form
    // keeps a failed removal from throwing.
    for (auto& [number, emulator] : emulators) emulator->Stop();
    emulators.clear();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

emu::PrinterEmulator& FormFixture::LinkEmulator(int number, int onlyBaud, emu::CommandTable table)
{
    auto emulator = std::make_unique<emu::PrinterEmulator>(std::move(table));
    emulator->AnswerOnlyAt(onlyBaud);
    fs::create_symlink(emulator->Start(), ports / ("COM" + std::to_string(number)));
    // Linking the same number a second time makes create_symlink throw before the map is touched.
    return *(emulators[number] = std::move(emulator));
}

void FormFixture::LinkDeadPort(int number)
{
    fs::create_symlink(folder / "nothing", ports / ("COM" + std::to_string(number)));
}

std::vector<uint8_t> FormFixture::Commands(int number) const
{
    std::vector<uint8_t> commands;
    for (const auto& frame : emulators.at(number)->Requests())
        if (frame.size() >= 4) commands.push_back(static_cast<uint8_t>(frame[3]));
    return commands;
}

std::vector<std::string> FormFixture::RequestData(int number) const
{
    std::vector<std::string> data;
    for (const auto& frame : emulators.at(number)->Requests())
        if (frame.size() >= 10) data.push_back(frame.substr(4, frame.size() - 10));
    return data;
}

std::vector<QString> FormFixture::Texts() const
{
    std::vector<QString> texts;
    for (const auto& box : boxes) texts.push_back(box.text);
    return texts;
}

void FormFixture::Connect(QWidget* form, const char* connectButton, const QString& port, const QString& speed)
{
    Find<QComboBox>(form, "ComboBox1")->setEditText(port);
    Find<QComboBox>(form, "ComboBox2")->setCurrentText(speed);
    Find<QPushButton>(form, connectButton)->click();
}

QStringList FormFixture::MemoLines(QWidget* form, const char* memo)
{
    return Find<QPlainTextEdit>(form, memo)->toPlainText().split(QLatin1Char('\n'));
}

QImage FormFixture::SaveScreenshot(QWidget* widget, const QString& name)
{
    QDir().mkpath(QStringLiteral(VEXO_SCREENSHOT_DIR));
    // Layouts and scroll bars settle on posted events, as they would before a real repaint.
    QCoreApplication::sendPostedEvents();
    const QImage picture = widget->grab().toImage();
    picture.save(QStringLiteral(VEXO_SCREENSHOT_DIR "/%1.png").arg(name));
    return picture;
}
