/*
 * Helpers for the forms' running clock: the box's state starts or stops the timer, and each tick
 * sets both pickers to now.
 */
#include "clock_pickers.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QTimer>

void FollowClockBox(const QCheckBox* box, QTimer* timer)
{
    if (box->isChecked())
        timer->start();
    else
        timer->stop();
}

void ShowCurrentTime(QDateTimeEdit* datePicker, QDateTimeEdit* timePicker)
{
    const QDateTime now = QDateTime::currentDateTime();
    datePicker->setDateTime(now);
    timePicker->setDateTime(now);
}
