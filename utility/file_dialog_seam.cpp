/*
 * The forms' open and save questions both go through Ask, which calls the handler installed by
 * SetFileHandler when there is one and otherwise runs a modal QFileDialog. The handler lives in a
 * single function-local static shared by both questions. An empty QString means no file was
 * chosen.
 */
#include "file_dialog_seam.h"

#include <QFileDialog>
#include <utility>

namespace {

QString ShowRealFileDialog(QWidget* parent, const FileRequest& request)
{
    QFileDialog dialog(parent, QString(), QString(), request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A dialog accepted with no selected file counts as cancelled too, so callers only test for an
    // empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

FileHandler& CurrentFileHandler()
{
    static FileHandler handler;
    return handler;
}

QString Ask(QWidget* parent, const FileRequest& request)
{
    const auto& handler = CurrentFileHandler();
    return handler ? handler(parent, request) : ShowRealFileDialog(parent, request);
}

}  // namespace

// std::exchange hands back the previous handler, so a test can put it back when it is done.
FileHandler SetFileHandler(FileHandler handler) { return std::exchange(CurrentFileHandler(), std::move(handler)); }

QString AskOpenFileName(QWidget* parent, const QString& filter) { return Ask(parent, FileRequest{false, filter, {}}); }

QString AskSaveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix)
{
    return Ask(parent, FileRequest{true, filter, defaultSuffix});
}
