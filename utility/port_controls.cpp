/*
 * Builds and drives the connection controls that both working forms share. BuildPortControls puts
 * the port and speed lists, the refresh image, three buttons and the printer and firmware labels
 * into the container's grid, with the buttons either in a column beside the lists or in rows below
 * them. FillPortList refills the port list from ListComPorts and keeps any typed text.
 * PortNumberOf, TakePortChoice and SelectSpeed copy the lists' choice into a ComPort's portNumber
 * and baudRate. BusyCursor and SearchScope are scope guards: the override cursor and the list's
 * drop-down mode last exactly as long as the object, so a search that returns early still restores
 * both.
 */
#include "port_controls.h"

#include "clickable_image.h"
#include "com_port.h"
#include "dialog_seam.h"
#include "form_controls.h"
#include "number_input.h"
#include "platform/port_names.h"
#include "port_list.h"
#include "qt_text.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

void BuildPortControls(QWidget* container, const QString& connectButtonName, PortControls& c, PortButtons buttons)
{
    c.ComboBox1 = MakeList(container, QStringLiteral("ComboBox1"), {}, true);
    c.ComboBox2 = MakeList(container, QStringLiteral("ComboBox2"), BaudRateItems(), false);
    c.Image1 = new ClickableImage(container, QStringLiteral("Image1"), QStringLiteral("Обновить список портов"));
    c.connectButton = MakeButton(container, connectButtonName, QStringLiteral("Подключить ФР"));
    c.Button36 = MakeButton(container, QStringLiteral("Button36"), QStringLiteral("Отключить ФР"));
    c.Button47 = MakeButton(container, QStringLiteral("Button47"), QStringLiteral("Автопоиск ФР"));
    c.lblPrinter = MakeLabel(container, QStringLiteral("lblPrinter"), QStringLiteral("___"));
    c.Label26 = MakeLabel(container, QStringLiteral("Label26"), QStringLiteral("__________"));
    QGridLayout* grid = GridOf(container);
    grid->addWidget(new QLabel(QStringLiteral("Порт:"), container), 0, 0);
    grid->addWidget(c.ComboBox1, 0, 1);
    grid->addWidget(c.Image1, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Скорость:"), container), 1, 0);
    grid->addWidget(c.ComboBox2, 1, 1);
    struct Cell {
        int row, column;
    };
    // Beside puts the three buttons in column 3 of rows 0 to 2, next to the lists. Below puts
    // connect and disconnect in row 2 and the search button in row 3, column 0.
    const bool beside = buttons == PortButtons::Beside;
    const Cell besideCells[] = {{0, 3}, {1, 3}, {2, 3}};
    const Cell belowCells[] = {{2, 0}, {2, 1}, {3, 0}};
    const Cell* cells = beside ? besideCells : belowCells;
    QPushButton* const threeButtons[] = {c.connectButton, c.Button36, c.Button47};
    for (int i = 0; i < 3; ++i) grid->addWidget(threeButtons[i], cells[i].row, cells[i].column);
    // The printer and firmware rows follow the rows the buttons took. Beside, they take rows 2 and
    // 3, because column 3 of row 2 holds only a button. Below, they take rows 4 and 5, after
    // button rows 2 and 3.
    const int labels = beside ? 2 : 4;
    grid->addWidget(new QLabel(QStringLiteral("Принтер:"), container), labels, 0);
    grid->addWidget(c.lblPrinter, labels, 1);
    grid->addWidget(new QLabel(QStringLiteral("Версия прошивки:"), container), labels + 1, 0);
    grid->addWidget(c.Label26, labels + 1, 1);
}

void FillPortList(QComboBox* ports, bool onlyCom)
{
    // Clearing an editable list also clears its text; the typed text is kept as it was.
    const QString typed = ports->currentText();
    ports->clear();
    // ListComPorts is called on every refill, so the list shows the ports present at this moment.
    ports->addItems(ListComPorts(onlyCom));
    // No item stays selected after the refill; index -1 leaves the text empty until setEditText
    // puts the typed text back.
    ports->setCurrentIndex(-1);
    if (ports->isEditable()) ports->setEditText(typed);
}

// The text is converted to Windows-1251 bytes because PortNumberFromName takes a byte string.
int PortNumberOf(const QComboBox* ports) { return PortNumberFromName(ToCp1251(ports->currentText())); }

bool TakePortChoice(QWidget* parent, ComPort& port, const QComboBox* ports, const QComboBox* speeds)
{
    int baud = 0;
    // The speed is checked first. When it is not a number, TextToInt has already shown its message
    // and the port object is left as it was.
    if (!TextToInt(parent, speeds->currentText(), baud)) return false;
    port.portNumber = PortNumberOf(ports);
    port.baudRate = baud;
    return true;
}

void SelectSpeed(ComPort& port, QComboBox* speeds, int index)
{
    speeds->setCurrentIndex(index);
    // The rate is parsed from the item's text; a text that is not a number gives 0 through toInt.
    port.baudRate = speeds->itemText(index).toInt();
}

void ShowNoPrinterAnswer(QWidget* parent)
{
    ShowMessage(parent, QStringLiteral("Не удалось получить ответа от принтера."));
}

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

// The cursor member is constructed before this body runs, so the hourglass shows before the list
// turns into a drop-down.
SearchScope::SearchScope(QComboBox* ports) : ports(ports) { ports->setEditable(false); }

// The destructor body runs before the members are destroyed, so the list is editable again before
// the cursor member restores the normal cursor.
SearchScope::~SearchScope() { ports->setEditable(true); }
