#pragma once
// The forms driven offscreen against emulators linked as COM ports of a test's own folder.
#include "dialog_seam.h"
#include "printer_emulator.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts an emulator linked as COM<number>; baud 0 answers at every speed. The table gives
    // a printer with a fault of its own.
    emu::PrinterEmulator& LinkEmulator(int number, int onlyBaud = 0,
                                       emu::CommandTable table = emu::DefaultCommandTable());
    // A COM<number> link to nothing: the port cannot be opened.
    void LinkDeadPort(int number);

    // Command bytes the emulator of COM<number> received, in order.
    std::vector<uint8_t> Commands(int number) const;
    // Data bytes of each request frame (between CMD and 0x05).
    std::vector<std::string> RequestData(int number) const;

    // Picks port and speed texts and clicks the form's connect button.
    static void Connect(QWidget* form, const char* connectButton, const QString& port, const QString& speed);
    // The lines of a plain-text memo.
    static QStringList MemoLines(QWidget* form, const char* memo);

    // Saves the widget as <build>/screenshots/<name>.png and returns the picture.
    static QImage SaveScreenshot(QWidget* widget, const QString& name);

    template <class T> static T* Find(QWidget* form, const char* name)
    {
        T* found = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    std::vector<BoxRequest> boxes;
    std::vector<QString> Texts() const;
    // The answer to every confirmation box.
    BoxAnswer confirmation = BoxAnswer::Ok;
    // Texts typed into the input boxes, in order; once used up, input boxes are cancelled.
    std::vector<QString> inputs;
    std::vector<InputRequest> inputRequests;
    int beeps = 0;
    std::filesystem::path folder;
    std::filesystem::path ports;
    std::map<int, std::unique_ptr<emu::PrinterEmulator>> emulators;

private:
    BoxHandler previousBoxes;
    InputHandler previousInputs;
};
