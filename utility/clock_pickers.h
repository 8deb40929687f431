#pragma once
// The running clock of the forms' date and time pickers: a check box starts and stops a timer
// whose ticks show the computer's time.
class QCheckBox;
class QDateTimeEdit;
class QTimer;

// Starts the timer while the box is checked, stops it otherwise.
void FollowClockBox(const QCheckBox* box, QTimer* timer);
// Shows the computer's current date and time in both pickers.
void ShowCurrentTime(QDateTimeEdit* datePicker, QDateTimeEdit* timePicker);
