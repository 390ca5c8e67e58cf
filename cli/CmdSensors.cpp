// tarvix-cli sensors [list | set SERIAL ... | remove SERIAL]: the register of sensors and their
// calibration, kept in the test archive's database.

#include "cli/ArchiveCli.h"
#include "cli/Cli.h"

#include "archive/SensorCheck.h"

namespace cli {

namespace {

// Every usage error in this file names the command through this string.
const QString SensorsCommand = QStringLiteral("sensors");

// The register's own rules (archive/SensorCheck.h), as the window refuses an entry.
int SensorRefused(const archive::TSensorCheck& check, const QString& given = QString()) {
    //: %1 is the value typed, %2 the sentence that says what is wrong with it.
    return UsageError(
        SensorsCommand,
        given.isNull()
            ? archive::SensorFaultMessage(check)
            : Cli::tr("\"%1\": %2").arg(toolkit::ShownText(given), archive::SensorFaultMessage(check)));
}

// A serial that cannot be read is refused with the typed text quoted before the register's
// message.
int SensorReadSerial(const QString& text, uint32_t& serial) {
    const archive::TSensorCheck read = archive::ReadSensorSerial(text, serial);
    return read ? ExitOk : SensorRefused(read, text);
}

// An archive that is not there (store null) has no sensors.
int SensorList(archive::TArchive* store, QStringList args) {
    // Once the format option is removed, any argument left over is refused.
    TOutputFormat format = TOutputFormat::Text;
    if (const int taken = TakeFormatOption(SensorsCommand, args, format); taken != ExitOk)
        return taken;
    if (!args.isEmpty())
        return UsageError(SensorsCommand, Cli::tr("list does not take \"%1\"").arg(args.first()));
    std::vector<archive::TSensor> sensors;
    // A null store counts as success with no sensors, so only the header is printed.
    // store->Display() is reached only when store is non-null.
    if (const archive::TArchiveResult read = store ? store->Sensors(sensors) : archive::TArchiveCode::Ok;
        !read)
        return ReportArchiveFailure(read, store->Display());
    // Each column has a fixed key and a header marked for translation; the rows start empty.
    TOutputTable table{{"serial_no", "calibrated", "due", "certificate", "laboratory", "remarks"},
                       {QT_TRANSLATE_NOOP("Cli", "Serial No."), QT_TRANSLATE_NOOP("Cli", "Calibrated"),
                        QT_TRANSLATE_NOOP("Cli", "Due"), QT_TRANSLATE_NOOP("Cli", "Certificate"),
                        QT_TRANSLATE_NOOP("Cli", "Laboratory"), QT_TRANSLATE_NOOP("Cli", "Remarks")},
                       {}};
    // Dates are printed as ISO YYYY-MM-DD, and the serial goes in as a JSON integer.
    for (const archive::TSensor& s : sensors)
        table.Rows.push_back({QJsonValue(qint64(s.SerialNo)), s.Calibrated.toString(Qt::ISODate),
                              s.Due.toString(Qt::ISODate), s.Certificate, s.Laboratory, s.Remarks});
    PrintTable(table, format);
    return ExitOk;
}

// The options are removed first so the only argument left is the serial. The dates are parsed
// next, then the whole entry is checked, and only then is it stored.
int SensorSet(archive::TArchive& store, QStringList args) {
    archive::TSensor sensor;
    QString calibrated, due;
    // Certificate, laboratory and remarks are read straight into the sensor; the two dates are
    // read into text to be parsed later.
    const std::pair<const char*, QString*> valued[] = {{"--calibrated", &calibrated},
                                                       {"--due", &due},
                                                       {"--certificate", &sensor.Certificate},
                                                       {"--lab", &sensor.Laboratory},
                                                       {"--remarks", &sensor.Remarks}};
    for (const auto& [name, value] : valued)
        if (const int taken = TakeOption(SensorsCommand, args, QLatin1String(name), *value); taken != ExitOk)
            return taken;
    if (args.size() != 1)
        return UsageError(SensorsCommand, Cli::tr("set expects one serial number"));
    if (const int read = SensorReadSerial(args.first(), sensor.SerialNo); read != ExitOk)
        return read;
    if (calibrated.isEmpty() || due.isEmpty())
        return UsageError(SensorsCommand, Cli::tr("set needs --calibrated and --due as YYYY-MM-DD"));
    // The calibration date is read before the due date. The first one that cannot be read is
    // refused with its text quoted.
    for (const auto& [text, day] : {std::pair{&calibrated, &sensor.Calibrated}, std::pair{&due, &sensor.Due}})
        if (const archive::TSensorCheck read = archive::ReadSensorDay(*text, *day); !read)
            return SensorRefused(read, *text);
    // The whole entry is checked, for example the due date against the calibration date, and the
    // refusal carries only the register's message.
    if (const archive::TSensorCheck checked = archive::CheckSensor(sensor); !checked)
        return SensorRefused(checked);
    if (const archive::TArchiveResult set = store.SetSensor(sensor); !set)
        return ReportArchiveFailure(set, store.Display());
    return ExitOk;
}

int SensorRemove(archive::TArchive& store, const QStringList& args) {
    if (args.size() != 1)
        return UsageError(SensorsCommand, Cli::tr("remove expects one serial number"));
    uint32_t serial = 0;
    if (const int read = SensorReadSerial(args.first(), serial); read != ExitOk)
        return read;
    const archive::TArchiveResult removed = store.RemoveSensor(serial);
    // A serial that is not in the register gets its own message and ExitNotInArchive, apart from
    // other archive failures.
    if (removed == archive::TArchiveCode::NotFound) {
        PrintError(Cli::tr("tarvix-cli: sensors: the register of \"%1\" has no sensor %2")
                       .arg(store.Display(), args.first()));
        return ExitNotInArchive;
    }
    return removed ? ExitOk : ReportArchiveFailure(removed, store.Display());
}

} // namespace

// "--database" is taken out wherever it stands. The action is "list" when nothing is left or the
// first argument is an option; otherwise it is taken out so the action's handler sees only its own
// arguments.
int RunSensors(const QStringList& arguments) {
    QStringList args = arguments;
    QString database;
    if (const int taken = TakeOption(SensorsCommand, args, QStringLiteral("--database"), database);
        taken != ExitOk)
        return taken;
    const QString action = args.isEmpty() || args.first().startsWith(QLatin1String("--"))
                               ? QStringLiteral("list")
                               : args.takeFirst();
    if (action != QLatin1String("list") && action != QLatin1String("set") &&
        action != QLatin1String("remove"))
        return UsageError(SensorsCommand, Cli::tr("expects list, set or remove"));
    std::unique_ptr<archive::TArchive> store;
    if (action == QLatin1String("list")) {
        // Listing opens the archive only to read and may leave store null, which SensorList
        // accepts.
        if (const int opened = OpenArchiveToRead(database, store); opened != ExitOk)
            return opened;
        return SensorList(store.get(), args);
    }
    // "set" and "remove" open the archive for writing, so these two handlers receive a non-null
    // store.
    if (const int opened = OpenArchive(database, store); opened != ExitOk)
        return opened;
    if (action == QLatin1String("set"))
        return SensorSet(*store, args);
    return SensorRemove(*store, args);
}

} // namespace cli
