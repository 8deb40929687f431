#pragma once
// The file dialogs of the forms, replaceable like the boxes of dialog_seam.h, so that tests
// choose the files and nothing blocks.
#include <QString>
#include <functional>

class QWidget;

struct FileRequest {
    bool save = false;
    QString filter;         // Qt form: "Bitmaps (*.bmp)"
    QString defaultSuffix;  // added to a saved name without one
};

// The chosen path; empty when the dialog was cancelled.
using FileHandler = std::function<QString(QWidget* parent, const FileRequest& request)>;

// Installs a handler (an empty function restores the real dialogs); returns the one it replaces.
FileHandler SetFileHandler(FileHandler handler);

QString AskOpenFileName(QWidget* parent, const QString& filter);
QString AskSaveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix);
