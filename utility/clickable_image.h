#pragma once
// A small picture that acts as a button (the forms' "refresh the port list" picture).
#include <QLabel>

class ClickableImage : public QLabel {
    Q_OBJECT

public:
    ClickableImage(QWidget* parent, const QString& name, const QString& hint);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
