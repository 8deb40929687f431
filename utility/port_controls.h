#pragma once
// The port and speed controls both working forms share, and the mechanics of choosing,
// opening and searching a port.
#include <QString>

class ClickableImage;
class ComPort;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// The first tab's connection controls, by their names on both forms (each form inherits them).
struct PortControls {
    QComboBox* ComboBox1 = nullptr;  // ports
    QComboBox* ComboBox2 = nullptr;  // speeds
    ClickableImage* Image1 = nullptr;
    QPushButton* connectButton = nullptr;
    QPushButton* Button36 = nullptr;  // disconnect
    QPushButton* Button47 = nullptr;  // automatic search
    QLabel* lblPrinter = nullptr;
    QLabel* Label26 = nullptr;  // firmware version
};

// Where the three buttons go: under the lists, or in a column beside them where the page is low.
enum class PortButtons { Below, Beside };

// Builds the controls into the container's grid; the connect button gets the given name.
void BuildPortControls(QWidget* container, const QString& connectButtonName, PortControls& c,
                       PortButtons buttons = PortButtons::Below);

// Refills the port list (onlyCom: names with "COM" only). The selection and typed text are
// not set.
void FillPortList(QComboBox* ports, bool onlyCom);

// The port number of the list's text.
int PortNumberOf(const QComboBox* ports);

// Takes port and speed from the lists into the port object; false, after a message and with
// the port object untouched, when the speed text is not a number.
bool TakePortChoice(QWidget* parent, ComPort& port, const QComboBox* ports, const QComboBox* speeds);

// Selects item `index` of the speed list and stores its rate in the port object.
void SelectSpeed(ComPort& port, QComboBox* speeds, int index);

// The connect's message when the port opened but no printer answered on it.
void ShowNoPrinterAnswer(QWidget* parent);

// The hourglass for the life of the object; put back on every exit.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A search's hold on the port list: a drop-down list (no typed text) while the search runs,
// editable again on every exit; the hourglass likewise.
class SearchScope {
public:
    explicit SearchScope(QComboBox* ports);
    ~SearchScope();
    SearchScope(const SearchScope&) = delete;
    SearchScope& operator=(const SearchScope&) = delete;

private:
    BusyCursor cursor;
    QComboBox* ports;
};
