#include "status_view.h"

#include "status_bits.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kLabelHeight = 20;
constexpr int kLabelPointSize = 12;
const char* const kFlagProperty = "statusFlag";

QWidget* FreshColumn(QScrollArea* scrollBox)
{
    // Deleting the old column deletes every label it owned.
    delete scrollBox->takeWidget();
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("StatusColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(0);
    layout->addStretch();
    scrollBox->setWidgetResizable(true);
    scrollBox->setWidget(column);
    return column;
}

// Labels are made byte by byte from bit 7 down to bit 0; on screen the column runs from flag 0
// to flag 47, so each label goes before the first one of a higher flag.
int PlaceOf(const QVBoxLayout& layout, int flag)
{
    int place = 0;
    for (; place < layout.count() - 1; ++place) {
        const QWidget* label = layout.itemAt(place)->widget();
        if (label && label->property(kFlagProperty).toInt() > flag) break;
    }
    return place;
}

}  // namespace

QString StatusLabelName(int flag) { return QStringLiteral("StatusLabel%1").arg(flag); }

void BuildStatusLabels(QScrollArea* scrollBox, const StatusBits& bits, StatusTextSet set)
{
    QWidget* column = FreshColumn(scrollBox);
    auto* layout = static_cast<QVBoxLayout*>(column->layout());
    for (int byte = 0; byte < 6; ++byte) {
        for (int bit = 7; bit >= 0; --bit) {
            const int flag = 8 * byte + bit;
            auto* label = new QLabel(column);
            label->setObjectName(StatusLabelName(flag));
            label->setProperty(kFlagProperty, flag);
            layout->insertWidget(PlaceOf(*layout, flag), label);
            label->setFixedHeight(kLabelHeight);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            QFont font = label->font();
            font.setPointSize(kLabelPointSize);
            label->setFont(font);
            label->setText(StatusFlagText(set, flag));
            label->setEnabled(bits[flag] != 0);
        }
    }
}
