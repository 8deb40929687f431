#pragma once
// The main test form connected to an emulator on COM3, its settings loaded.
#include "form_fixture.h"
#include "tfrm_vexo_test.h"

#include "tk530kz.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <memory>

class ConnectedForm : public FormFixture {
protected:
    static constexpr int kPort = 3;

    void SetUp() override;
    void TearDown() override;

    // Connects through the form; the emulator answers with the given commands.
    void Connect(emu::CommandTable table = emu::DefaultCommandTable());

    template <class T> T* Get(const char* name) { return Find<T>(form.get(), name); }
    void Click(const char* name) { Get<QAbstractButton>(name)->click(); }
    void SetText(const char* name, const QString& text);

    // Requests received from now on: Mark() before, then the data or command bytes since.
    size_t Mark() const { return emulator->Requests().size(); }
    std::vector<std::string> DataSince(size_t mark) const;
    std::vector<uint8_t> CommandsSince(size_t mark) const;

    // Runs fn on the emulator's printer state.
    template <class Fn> decltype(auto) State(Fn&& fn) { return emulator->WithState(std::forward<Fn>(fn)); }

    // Shows the tab and grabs the form as it looks then.
    QImage TabImage(const char* tabName);
    // Shows the tab, saves its screenshot and returns it.
    // Saved as TfrmVexoTest_<tab>_<state>: one name a test, as tests run side by side.
    QImage ScreenshotOfTab(const char* tabName, const char* state = "filled");

    emu::PrinterEmulator* emulator = nullptr;
    std::unique_ptr<TfrmVexoTest> form;
};

// A Windows-1251 text written in UTF-8 in a test.
std::string Cp1251(const char* utf8);
