/*
 * A QLabel showing the standard reload icon at 16×16, with a pointing-hand cursor and a tooltip.
 * It emits clicked on a left-button release inside itself.
 */
#include "clickable_image.h"

#include <QMouseEvent>
#include <QStyle>

ClickableImage::ClickableImage(QWidget* parent, const QString& name, const QString& hint) : QLabel(parent)
{
    setObjectName(name);
    setToolTip(hint);
    setCursor(Qt::PointingHandCursor);
    setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(16, 16));
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event)
{
    // A release after dragging off the label emits nothing, and the base handler always runs.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}
