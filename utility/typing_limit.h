#pragma once
// The length limit of an edit as Windows keeps it: it holds what the user types or pastes, not
// what the program puts into the edit (a computed amount is shown and sent whole).
#include <QString>

class QLineEdit;

// The user cannot make the text longer than maxLength characters; shortening an over-long
// text is always allowed.
void LimitTyping(QLineEdit* edit, int maxLength);
// The program's own text, put into the edit whole whatever its typing limit.
void ShowFilledText(QLineEdit* edit, const QString& text);
