#pragma once
// When the printer refused a command: its reply carries the error sign (status flag 5). Other
// flags (clock not set, paper low) are states, not refusals. Many commands succeed on any
// reply, so the screen asks this, not the command's result alone.
#include <QString>

class QWidget;
class TK530KZ;

// The last reply carries the error sign.
bool PrinterRefused(const TK530KZ& device);

// The command went through (its exchange succeeded) and the printer did not refuse it.
bool PrinterAccepted(bool exchanged, const TK530KZ& device);

// The first refusal of a run of commands that are all sent whatever the others got; one
// error box tells it after the run.
class FirstRefusal {
public:
    // Remembers the result code's text if this command was refused and none before it was.
    void Note(bool exchanged, TK530KZ& device);
    // The error box with that text; nothing when no command was refused.
    void Show(QWidget* parent) const;

private:
    QString text;
};
