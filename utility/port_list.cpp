/*
 * Lists the machine's serial ports under the names the forms' port lists show. On Windows a
 * SetupApiPortSource supplies them. Elsewhere MappedPortSource builds a map from port number to
 * display name once, in its constructor, and then answers DeviceName by position in that ordered
 * map. ListComPorts hands the chosen source to ListPortDevices and converts each Windows-1251 name
 * to a QString.
 */
#include "port_list.h"

#include "platform/port_names.h"
#include "qt_text.h"

#ifdef _WIN32
#include "platform/setupapi_ports.h"
#else
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <cstdlib>
#include <map>
#endif

namespace {

#ifndef _WIN32
// The driver's rule for port N: $FISCAL_COM_DIR/COMN when that variable is set, else the link
// /etc/fiscal/ports/COMN, else /dev/ttyS(N-1).
class MappedPortSource : public PortDeviceSource {
public:
    // Links are read first, so a COMN link wins over /dev/ttyS(N-1) for the same N. When
    // FISCAL_COM_DIR is set, only that folder's links count.
    MappedPortSource()
    {
        const QList<QSerialPortInfo> serialPorts = QSerialPortInfo::availablePorts();
        const QByteArray comDir = qgetenv("FISCAL_COM_DIR");
        const bool userFolder = !comDir.isEmpty();
        AddLinks(userFolder ? QString::fromLocal8Bit(comDir) : QStringLiteral("/etc/fiscal/ports"), serialPorts);
        if (userFolder) return;
        for (const QSerialPortInfo& info : serialPorts) {
            const QString name = info.portName();
            bool ok = false;
            // ttyS3 gives index 3 and port 4. Any other name, or a tail that is not a number,
            // leaves ok false and is skipped.
            const int index = name.startsWith(QLatin1String("ttyS")) ? name.mid(4).toInt(&ok) : -1;
            if (ok && !ports_.count(index + 1)) ports_[index + 1] = Describe(index + 1, info.description());
        }
    }

    bool DeviceName(PortDeviceClass deviceClass, int index, std::string& name) override
    {
        // index counts map entries in ascending port number, not the port number itself. With
        // ports 1, 4 and 7, index 2 names COM7 and index 3 is out of range.
        if (deviceClass != PortDeviceClass::Ports || index < 0 || index >= static_cast<int>(ports_.size()))
            return false;
        name = std::next(ports_.begin(), index)->second;
        return true;
    }

private:
    void AddLinks(const QString& folder, const QList<QSerialPortInfo>& serialPorts)
    {
        // QDir::System lets entries such as device files and broken links be listed along with
        // regular files.
        const QStringList links = QDir(folder).entryList({QStringLiteral("COM*")}, QDir::System | QDir::Files);
        for (const QString& link : links) {
            bool ok = false;
            // COM12 gives 12. COM, COMx and COM0 are skipped.
            const int number = link.mid(3).toInt(&ok);
            if (!ok || number <= 0) continue;
            // The link is resolved so that it can be compared with each serial port's system
            // location. A broken link gives an empty path, which matches no port, so its name
            // carries no description.
            const QString target = QFileInfo(QDir(folder).filePath(link)).canonicalFilePath();
            QString description;
            for (const QSerialPortInfo& info : serialPorts)
                if (info.systemLocation() == target) description = info.description();
            ports_[number] = Describe(number, description);
        }
    }

    static std::string Describe(int number, const QString& description)
    {
        const QString com = QStringLiteral("COM%1").arg(number);
        // Port 3 with the description "USB Serial" becomes "USB Serial (COM3)"; with no
        // description it is just "COM3".
        return ToCp1251(description.isEmpty() ? com : QStringLiteral("%1 (%2)").arg(description, com));
    }

    // Ordered by port number; a later write to the same number replaces the earlier name.
    std::map<int, std::string> ports_;
};
#endif

}  // namespace

QStringList ListComPorts(bool onlyCom)
{
#ifdef _WIN32
    // The source is built anew on every call, so each call scans the ports again.
    SetupApiPortSource source;
#else
    MappedPortSource source;
#endif
    QStringList items;
    for (const std::string& name : ListPortDevices(source, onlyCom)) items << FromCp1251(name);
    return items;
}
