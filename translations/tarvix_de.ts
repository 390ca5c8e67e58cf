<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Analysis</name>
    <message>
        <source>Start (s)</source>
        <extracomment>The applications table&apos;s headings; %1 is a unit (N, lbf, N/s, N·s...).</extracomment>
        <translation>Beginn (s)</translation>
    </message>
    <message>
        <source>End (s)</source>
        <translation>Ende (s)</translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <translation>Dauer (s)</translation>
    </message>
    <message>
        <source>Peak (%1)</source>
        <translation>Spitzenwert (%1)</translation>
    </message>
    <message>
        <source>At (s)</source>
        <extracomment>The time of the application&apos;s peak.</extracomment>
        <translation>Zeitpunkt (s)</translation>
    </message>
    <message>
        <source>Mean (%1)</source>
        <translation>Betätigungs-Mittelwert (%1)</translation>
    </message>
    <message>
        <source>Plateau mean (%1)</source>
        <translation>Plateau-Mittelwert (%1)</translation>
    </message>
    <message>
        <source>Plateau (s)</source>
        <translation>Plateau (s)</translation>
    </message>
    <message>
        <source>Rise rate (%1)</source>
        <translation>Anstiegsrate (%1)</translation>
    </message>
    <message>
        <source>Impulse (%1)</source>
        <translation>Kraftstoß (%1)</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>The end of an application still pressed at the last sample.</extracomment>
        <translation>offen</translation>
    </message>
    <message>
        <source>application %1: </source>
        <extracomment>Leads a rule&apos;s measure of one application: &quot;application 2: 512.30 N Fail&quot;.</extracomment>
        <translation>Betätigung %1: </translation>
    </message>
    <message>
        <source>Decision rule: guard band w. A value inside the limit by more than w passes, inside by w or less is a conditional pass, beyond the limit by w or less a conditional fail, beyond by more than w a fail; rules without a guard band use simple acceptance.</source>
        <translation>Entscheidungsregel: Schutzband w. Ein Wert, der um mehr als w innerhalb des Grenzwerts liegt, ist bestanden; liegt er um w oder weniger innerhalb, ist er bedingt bestanden; überschreitet er den Grenzwert um w oder weniger, ist er bedingt nicht bestanden, um mehr als w nicht bestanden; Regeln ohne Schutzband verwenden die einfache Akzeptanz.</translation>
    </message>
    <message>
        <source>Decision rule: simple acceptance. A value on or inside the limit passes, a value beyond it fails; the measurement uncertainty is not taken into account.</source>
        <translation>Entscheidungsregel: einfache Akzeptanz. Ein Wert auf oder innerhalb des Grenzwerts ist bestanden, ein Wert außerhalb ist nicht bestanden; die Messunsicherheit wird nicht berücksichtigt.</translation>
    </message>
    <message>
        <source> A time figure that needs a finer resolution than one sample period is not verifiable.</source>
        <extracomment>Follows the decision rule&apos;s sentence, after a blank.</extracomment>
        <translation> Eine Zeitkenngröße, die eine feinere Auflösung als ein Abtastintervall erfordert, ist nicht prüfbar.</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with simple acceptance, the test conforms (%2).</source>
        <extracomment>%1 is the profile&apos;s name, %2 the verdict (Pass, Conditional pass...).</extracomment>
        <translation>Konformitätsaussage: Bezogen auf „%1“ und mit einfacher Akzeptanz ist die Prüfung konform (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with simple acceptance, the test does not conform (%2).</source>
        <translation>Konformitätsaussage: Bezogen auf „%1“ und mit einfacher Akzeptanz ist die Prüfung nicht konform (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with simple acceptance, the test cannot be decided (%2).</source>
        <translation>Konformitätsaussage: Bezogen auf „%1“ und mit einfacher Akzeptanz ist die Prüfung nicht entscheidbar (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with a guard band w, the test conforms (%2).</source>
        <translation>Konformitätsaussage: Bezogen auf „%1“ und mit Schutzband w ist die Prüfung konform (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with a guard band w, the test does not conform (%2).</source>
        <translation>Konformitätsaussage: Bezogen auf „%1“ und mit Schutzband w ist die Prüfung nicht konform (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with a guard band w, the test cannot be decided (%2).</source>
        <translation>Konformitätsaussage: Bezogen auf „%1“ und mit Schutzband w ist die Prüfung nicht entscheidbar (%2).</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Std. dev.</source>
        <translation>Stdabw.</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>Effektivwert</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>Impulse</source>
        <translation>Kraftstoß</translation>
    </message>
    <message>
        <source>%1, sensor calibration overdue</source>
        <extracomment>Follows a verdict: &quot;Pass, sensor calibration overdue&quot;; %1 is the verdict.</extracomment>
        <translation>%1, Kalibrierung des Sensors überfällig</translation>
    </message>
    <message>
        <source>%1, sensor not in the register</source>
        <extracomment>Follows a verdict: &quot;Pass, sensor not in the register&quot;; %1 is the verdict.</extracomment>
        <translation>%1, Sensor nicht im Register</translation>
    </message>
    <message>
        <source>%1, no calibration on record for the test&apos;s day</source>
        <extracomment>Follows a verdict; %1 is the verdict. The test is older than the sensor&apos;s first calibration.</extracomment>
        <translation>%1, keine Kalibrierung für den Prüftag erfasst</translation>
    </message>
    <message>
        <source>The sensor&apos;s calibration is not recorded.</source>
        <translation>Die Kalibrierung des Sensors ist nicht erfasst.</translation>
    </message>
    <message>
        <source>No statement of conformity: the sensor&apos;s calibration was overdue on the test&apos;s day.</source>
        <translation>Keine Konformitätsaussage: Die Kalibrierung des Sensors war am Prüftag überfällig.</translation>
    </message>
    <message>
        <source>No statement of conformity: the sensor is not in the register of calibrated sensors.</source>
        <translation>Keine Konformitätsaussage: Der Sensor ist nicht im Register der kalibrierten Sensoren.</translation>
    </message>
    <message>
        <source>No statement of conformity: the sensor has no calibration on record for the test&apos;s day.</source>
        <translation>Keine Konformitätsaussage: Für den Sensor ist für den Prüftag keine Kalibrierung erfasst.</translation>
    </message>
</context>
<context>
    <name>AnswerTimeOut</name>
    <message>
        <source>the setting [Download] AnswerTimeOut=%1 is not a number of seconds from 1 to 600; %2 seconds are used</source>
        <extracomment>%1 is the value found in the settings file; %2 the seconds used instead.</extracomment>
        <translation>die Einstellung [Download] AnswerTimeOut=%1 ist keine Anzahl Sekunden von 1 bis 600; es werden %2 Sekunden verwendet</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>no schema version</source>
        <translation>keine Schemaversion</translation>
    </message>
    <message>
        <source>the test vanished</source>
        <translation>die Prüfung ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Sensor not in the register</source>
        <translation>Sensor nicht im Register</translation>
    </message>
    <message>
        <source>Calibration overdue since %1</source>
        <translation>Kalibrierung überfällig seit %1</translation>
    </message>
    <message>
        <source>Calibrated %1, due %2</source>
        <extracomment>%1 is the date of the sensor&apos;s calibration, %2 the date the next one is due.</extracomment>
        <translation>Kalibriert am %1, fällig am %2</translation>
    </message>
    <message>
        <source>Calibrated %1, certificate %2, due %3</source>
        <extracomment>%1 is the date of the sensor&apos;s calibration, %2 its certificate, %3 the date the next one is due.</extracomment>
        <translation>Kalibriert am %1, Kalibrierschein %2, fällig am %3</translation>
    </message>
    <message>
        <source>The test archive cannot be used: %1.</source>
        <translation>Das Prüfarchiv kann nicht verwendet werden: %1.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be opened: the database driver %2 is not installed (Debian package libqt6sql6-sqlite or libqt6sql6-psql).</source>
        <extracomment>%1 is the archive, %2 the name of the database driver.</extracomment>
        <translation>Das Prüfarchiv &quot;%1&quot; kann nicht geöffnet werden: Der Datenbanktreiber %2 ist nicht installiert (Debian-Paket libqt6sql6-sqlite oder libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be reached. Check the address and that the database server is running.</source>
        <translation>Das Prüfarchiv &quot;%1&quot; ist nicht erreichbar. Prüfen Sie die Adresse und ob der Datenbankserver läuft.</translation>
    </message>
    <message>
        <source>The connection to the test archive &quot;%1&quot; was lost; the operation under way was not kept.</source>
        <translation>Die Verbindung zum Prüfarchiv &quot;%1&quot; ist abgebrochen; der laufende Vorgang wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; was made by a later version of the program (schema version %2; this version knows up to %3). Use a later version.</source>
        <extracomment>%1 is the archive, %2 its schema version, %3 the newest this version knows.</extracomment>
        <translation>Das Prüfarchiv &quot;%1&quot; wurde von einer neueren Version des Programms angelegt (Version des Schemas %2; diese Version kennt bis %3). Verwenden Sie eine neuere Version.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; is damaged or is no test archive; it was left as it is.</source>
        <translation>Das Prüfarchiv &quot;%1&quot; ist beschädigt oder kein Prüfarchiv; es wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; stayed locked by another program; try again later.</source>
        <translation>Das Prüfarchiv &quot;%1&quot; blieb von einem anderen Programm gesperrt; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; could not be written; nothing of the operation under way was kept.</source>
        <translation>Das Prüfarchiv &quot;%1&quot; konnte nicht geschrieben werden; vom laufenden Vorgang wurde nichts übernommen.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; refused the operation.</source>
        <translation>Das Prüfarchiv &quot;%1&quot; hat den Vorgang abgelehnt.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; has no such entry.</source>
        <translation>Das Prüfarchiv &quot;%1&quot; enthält keinen solchen Eintrag.</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>der Server hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>a text holds the character U+0000</source>
        <translation>ein Text enthält das Zeichen U+0000</translation>
    </message>
    <message>
        <source>a removal needs a reason on one line</source>
        <translation>zum Entfernen ist ein Grund in einer Zeile erforderlich</translation>
    </message>
    <message>
        <source>the archive keeps no record of removals</source>
        <translation>das Archiv protokolliert keine Entfernungen</translation>
    </message>
    <message>
        <source>a search text is longer than %1 characters</source>
        <extracomment>%1 is the longest search text allowed, in characters.</extracomment>
        <translation>ein Suchtext ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>No calibration on record for the test&apos;s day (calibrated %1)</source>
        <extracomment>%1 is the date of the sensor&apos;s first calibration on record, later than the test.</extracomment>
        <translation>Keine Kalibrierung für den Prüftag erfasst (kalibriert am %1)</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be reached: %2 Check the address, the user name and password, and that the database server is running.</source>
        <extracomment>%1 is the archive, %2 the server&apos;s reason.</extracomment>
        <translation>Das Prüfarchiv &quot;%1&quot; ist nicht erreichbar: %2 Prüfen Sie die Adresse, den Benutzernamen und das Passwort und ob der Datenbankserver läuft.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be opened or created. Check that its folder is there and may be written.</source>
        <translation>Das Prüfarchiv &quot;%1&quot; kann nicht geöffnet oder angelegt werden. Prüfen Sie, ob sein Ordner vorhanden und beschreibbar ist.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be opened or created: %2 Check that its folder is there and may be written.</source>
        <extracomment>%1 is the archive file, %2 the system&apos;s reason.</extracomment>
        <translation>Das Prüfarchiv &quot;%1&quot; kann nicht geöffnet oder angelegt werden: %2 Prüfen Sie, ob sein Ordner vorhanden und beschreibbar ist.</translation>
    </message>
    <message>
        <source>The connection to the test archive &quot;%1&quot; was lost (%2); the operation under way was not kept.</source>
        <extracomment>%1 is the archive, %2 the reason.</extracomment>
        <translation>Die Verbindung zum Prüfarchiv &quot;%1&quot; ist abgebrochen (%2); der laufende Vorgang wurde nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>&quot;%1&quot; needs a value</source>
        <translation>&quot;%1&quot; erfordert einen Wert</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (text, csv, json)</source>
        <translation>unbekanntes Format &quot;%1&quot; (text, csv, json)</translation>
    </message>
    <message>
        <source>tarvix-cli: the calibration status is left out: %1</source>
        <extracomment>%1 says why the test archive cannot be used.</extracomment>
        <translation>tarvix-cli: der Kalibrierstatus wird weggelassen: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Samples: %1 at %2 per second (times ± %3 s)</source>
        <extracomment>%1 is the number of samples, %2 the sample rate, %3 the time resolution in seconds.</extracomment>
        <translation>Messwerte: %1 bei %2 pro Sekunde (Zeiten ± %3 s)</translation>
    </message>
    <message>
        <source>Samples: %1 at %2 per second (no time axis: time figures are shown as —)</source>
        <translation>Messwerte: %1 bei %2 pro Sekunde (keine Zeitachse: Zeitkenngrößen werden als — angezeigt)</translation>
    </message>
    <message>
        <source>Applications: %1</source>
        <extracomment>The number of brake applications found in the test.</extracomment>
        <translation>Betätigungen: %1</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <extracomment>%1 is the criteria profile&apos;s name.</extracomment>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Rule %1: %2: %3</source>
        <extracomment>%1 is the rule&apos;s number, %2 the rule in words, %3 its verdict.</extracomment>
        <translation>Regel %1: %2: %3</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Bewertung: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a force in newtons, not &quot;%2&quot;</source>
        <translation>&quot;%1&quot; erfordert eine Kraft in Newton, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (text, json, csv)</source>
        <translation>unbekanntes Format &quot;%1&quot; (text, json, csv)</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>expects at least one PED file</source>
        <translation>erwartet mindestens eine PED-Datei</translation>
    </message>
    <message>
        <source>tarvix-cli: archive: %1 Tests are archived without a verdict.</source>
        <extracomment>%1 says why the criteria profile cannot be used.</extracomment>
        <translation>tarvix-cli: archive: %1 Prüfungen werden ohne Bewertung archiviert.</translation>
    </message>
    <message>
        <source>add expects PED files or folders</source>
        <translation>add erwartet PED-Dateien oder Ordner</translation>
    </message>
    <message>
        <source>added</source>
        <extracomment>What happened to a test given to the archive.</extracomment>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>already present</source>
        <translation>bereits vorhanden</translation>
    </message>
    <message>
        <source>%1 added, %2 already present, %3 unreadable</source>
        <extracomment>The numbers of tests added, present before and not readable.</extracomment>
        <translation>%1 hinzugefügt, %2 bereits vorhanden, %3 nicht lesbar</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Ausgelesen</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Prüfort</translation>
    </message>
    <message>
        <source>Peak (N)</source>
        <translation>Spitzenwert (N)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; expects a date YYYY-MM-DD, not &quot;%2&quot;</source>
        <translation>&quot;%1&quot; erwartet ein Datum YYYY-MM-DD, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;--serial&quot; expects a serial number, not &quot;%1&quot;</source>
        <translation>&quot;--serial&quot; erwartet eine Seriennummer, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;--limit&quot; expects a positive number, not &quot;%1&quot;</source>
        <translation>&quot;--limit&quot; erwartet eine positive Zahl, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown verdict &quot;%1&quot; (%2)</source>
        <translation>unbekannte Bewertung &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;--sensor&quot; expects %1, not &quot;%2&quot;</source>
        <translation>&quot;--sensor&quot; erwartet %1, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;--sort&quot; expects one of %1</source>
        <translation>&quot;--sort&quot; erwartet eines von %1</translation>
    </message>
    <message>
        <source>list does not take &quot;%1&quot;</source>
        <translation>list akzeptiert &quot;%1&quot; nicht</translation>
    </message>
    <message>
        <source>trend expects a figure (%1) and an output PNG, SVG or PDF file</source>
        <translation>trend erwartet eine Kenngröße (%1) und eine PNG-, SVG- oder PDF-Ausgabedatei</translation>
    </message>
    <message>
        <source>unknown figure &quot;%1&quot; (%2)</source>
        <translation>unbekannte Kenngröße &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; names no graph type; use .png, .svg or .pdf</source>
        <translation>die Ausgabe &quot;%1&quot; nennt keinen Diagrammtyp; verwenden Sie .png, .svg oder .pdf</translation>
    </message>
    <message>
        <source>get expects an archive id or SHA-256 and an output PED file</source>
        <translation>get erwartet eine Archiv-ID oder einen SHA-256 und eine PED-Ausgabedatei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an archive id nor a SHA-256</source>
        <translation>&quot;%1&quot; ist weder eine Archiv-ID noch ein SHA-256</translation>
    </message>
    <message>
        <source>tarvix-cli: archive: no test &quot;%1&quot; in the test archive &quot;%2&quot;</source>
        <translation>tarvix-cli: archive: keine Prüfung &quot;%1&quot; im Prüfarchiv &quot;%2&quot;</translation>
    </message>
    <message>
        <source>verify does not take &quot;%1&quot;</source>
        <translation>verify akzeptiert &quot;%1&quot; nicht</translation>
    </message>
    <message>
        <source>%1 %2: the stored test no longer has this SHA-256 (its bytes have %3)</source>
        <extracomment>%1 is the test&apos;s archive id, %2 its SHA-256, %3 the SHA-256 of its bytes now (or none).</extracomment>
        <translation>%1 %2: die gespeicherte Prüfung hat diesen SHA-256 nicht mehr (ihre Bytes ergeben %3)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1 tests checked, %2 changed</source>
        <translation>%1 Prüfungen kontrolliert, %2 geändert</translation>
    </message>
    <message>
        <source>unknown alignment &quot;%1&quot; (start, onset, peak)</source>
        <translation>unbekannte Ausrichtung &quot;%1&quot; (start, onset, peak)</translation>
    </message>
    <message>
        <source>expects at least one PED file or folder</source>
        <translation>erwartet mindestens eine PED-Datei oder einen Ordner</translation>
    </message>
    <message>
        <source>tarvix-cli: compare: no test to compare</source>
        <translation>tarvix-cli: compare: keine Prüfung zum Vergleichen</translation>
    </message>
    <message>
        <source>the baseline &quot;%1&quot; is none of the %2 tests compared</source>
        <translation>die Referenz &quot;%1&quot; gehört nicht zu den %2 verglichenen Prüfungen</translation>
    </message>
    <message>
        <source>Tests: %1, aligned at: %2</source>
        <extracomment>%1 is the number of tests, %2 where they are aligned: start, onset or peak (as the option says).</extracomment>
        <translation>Prüfungen: %1, ausgerichtet an: %2</translation>
    </message>
    <message>
        <source>Baseline: %1</source>
        <translation>Referenz: %1</translation>
    </message>
    <message>
        <source>%1: no application; not aligned</source>
        <translation>%1: keine Betätigung; nicht ausgerichtet</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot;</source>
        <translation>&quot;%1&quot; wird geschrieben</translation>
    </message>
    <message>
        <source>expects an input PED file and an output file</source>
        <translation>erwartet eine PED-Eingabedatei und eine Ausgabedatei</translation>
    </message>
    <message>
        <source>cannot write files of type &quot;%1&quot;</source>
        <translation>kann keine Dateien vom Typ &quot;%1&quot; schreiben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is for CSV outputs</source>
        <translation>&quot;%1&quot; gilt nur für CSV-Ausgaben</translation>
    </message>
    <message>
        <source>&quot;--set&quot; expects KEY=VALUE with KEY one of %1</source>
        <translation>&quot;--set&quot; erwartet KEY=VALUE, wobei KEY eines von %1 ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; expects a number (with a decimal point), not &quot;%2&quot;</source>
        <translation>&quot;%1&quot; erwartet eine Zahl (mit Dezimalpunkt), nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Test archive: details updated in %1</source>
        <translation>Prüfarchiv: Prüfangaben aktualisiert in %1</translation>
    </message>
    <message>
        <source>&quot;--set&quot; needs KEY=VALUE</source>
        <translation>&quot;--set&quot; erfordert KEY=VALUE</translation>
    </message>
    <message>
        <source>expects one PED file</source>
        <translation>erwartet eine PED-Datei</translation>
    </message>
    <message>
        <source>%1: no test details recorded</source>
        <translation>%1: keine Prüfangaben erfasst</translation>
    </message>
    <message>
        <source>the details cannot be kept</source>
        <translation>die Prüfangaben können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 erfordert einen Wert</translation>
    </message>
    <message>
        <source>--port takes a port number from 1 to 20</source>
        <translation>--port erwartet eine Portnummer von 1 bis 20</translation>
    </message>
    <message>
        <source>--device takes a device path</source>
        <translation>--device erwartet einen Gerätepfad</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds above 0</source>
        <translation>--timeout erwartet eine Anzahl Sekunden größer als 0</translation>
    </message>
    <message>
        <source>give one of --port and --device</source>
        <translation>geben Sie entweder --port oder --device an</translation>
    </message>
    <message>
        <source>--out FILE.PED is missing</source>
        <translation>--out FILE.PED fehlt</translation>
    </message>
    <message>
        <source>Samples received: %1</source>
        <translation>Empfangene Messwerte: %1</translation>
    </message>
    <message>
        <source>No Pedal Effort Sensor answered on serial port &quot;%1&quot; within %2 seconds.  Switch the sensor on, and check the serial port.</source>
        <translation>Kein Pedalkraftsensor hat an der seriellen Schnittstelle &quot;%1&quot; innerhalb von %2 Sekunden geantwortet.  Schalten Sie den Sensor ein und prüfen Sie die serielle Schnittstelle.</translation>
    </message>
    <message>
        <source>&quot;--profile&quot; needs a value</source>
        <translation>&quot;--profile&quot; erfordert einen Wert</translation>
    </message>
    <message>
        <source>&quot;--size&quot; needs a value</source>
        <translation>&quot;--size&quot; erfordert einen Wert</translation>
    </message>
    <message>
        <source>&quot;--size&quot; takes WIDTHxHEIGHT in pixels, each 1 to %1, not &quot;%2&quot;</source>
        <translation>&quot;--size&quot; erwartet WIDTHxHEIGHT in Pixeln, jeweils 1 bis %1, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>expects an input PED file and an output PNG, SVG or PDF file</source>
        <translation>erwartet eine PED-Eingabedatei und eine PNG-, SVG- oder PDF-Ausgabedatei</translation>
    </message>
    <message>
        <source>&quot;--profile&quot; goes with &quot;--analysis&quot;</source>
        <translation>&quot;--profile&quot; ist nur zusammen mit &quot;--analysis&quot; möglich</translation>
    </message>
    <message>
        <source>Test details: %1</source>
        <extracomment>%1 is the file of the test details.</extracomment>
        <translation>Prüfangaben: %1</translation>
    </message>
    <message>
        <source>Test data: %1</source>
        <extracomment>%1 says whether the test data still matches its details.</extracomment>
        <translation>Prüfdaten: %1</translation>
    </message>
    <message>
        <source>matches its details</source>
        <translation>passen zu den Prüfangaben</translation>
    </message>
    <message>
        <source>expects exactly one PED file</source>
        <translation>erwartet genau eine PED-Datei</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <extracomment>The date and time the test was downloaded from the sensor.</extracomment>
        <translation>Ausgelesen:</translation>
    </message>
    <message>
        <source>Sample rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Messwerte:</translation>
    </message>
    <message>
        <source>Duration (s):</source>
        <translation>Dauer (s):</translation>
    </message>
    <message>
        <source>Average (%1):</source>
        <extracomment>%1 is the force unit&apos;s symbol.</extracomment>
        <translation>Durchschnittskraft (%1):</translation>
    </message>
    <message>
        <source>Peak (%1):</source>
        <extracomment>The test&apos;s highest force; %1 is the force unit&apos;s symbol.</extracomment>
        <translation>Spitzenwert (%1):</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <extracomment>%1 is the sensor&apos;s calibration status.</extracomment>
        <translation>Kalibrierung: %1</translation>
    </message>
    <message>
        <source>tarvix-cli: warning: %1; its settings are not used</source>
        <extracomment>%1 says why the settings file cannot be read.</extracomment>
        <translation>tarvix-cli: Warnung: %1; die Einstellungen daraus werden nicht verwendet</translation>
    </message>
    <message>
        <source>the device &quot;%1&quot; begins or ends with a blank</source>
        <translation>das Gerät &quot;%1&quot; beginnt oder endet mit einem Leerzeichen</translation>
    </message>
    <message>
        <source>the device &quot;%1&quot; is not an absolute path (for example /dev/ttyUSB0)</source>
        <translation>das Gerät &quot;%1&quot; ist kein absoluter Pfad (zum Beispiel /dev/ttyUSB0)</translation>
    </message>
    <message>
        <source>the device name holds a control character</source>
        <translation>der Gerätename enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a character device</source>
        <translation>&quot;%1&quot; ist kein Zeichengerät</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; use set or reset</source>
        <translation>unbekannte Aktion &quot;%1&quot;; verwenden Sie set oder reset</translation>
    </message>
    <message>
        <source>set takes a port number and a device</source>
        <translation>set erwartet eine Portnummer und ein Gerät</translation>
    </message>
    <message>
        <source>reset takes a port number</source>
        <translation>reset erwartet eine Portnummer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number from 1 to %2</source>
        <translation>&quot;%1&quot; ist keine Portnummer von 1 bis %2</translation>
    </message>
    <message>
        <source>expects an input PED file and an output PDF file</source>
        <translation>erwartet eine PED-Eingabedatei und eine PDF-Ausgabedatei</translation>
    </message>
    <message>
        <source>Please select at least one content type.</source>
        <translation>Bitte wählen Sie mindestens einen Inhalt aus.</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <extracomment>The label of the sensor&apos;s calibration status among the test&apos;s details.</extracomment>
        <translation>Kalibrierung:</translation>
    </message>
    <message>
        <source>Writing the report &quot;%1&quot;</source>
        <translation>Bericht &quot;%1&quot; wird geschrieben</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Kalibrierschein</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Labor</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>set expects one serial number</source>
        <translation>set erwartet eine Seriennummer</translation>
    </message>
    <message>
        <source>set needs --calibrated and --due as YYYY-MM-DD</source>
        <translation>set erfordert --calibrated und --due als YYYY-MM-DD</translation>
    </message>
    <message>
        <source>remove expects one serial number</source>
        <translation>remove erwartet eine Seriennummer</translation>
    </message>
    <message>
        <source>tarvix-cli: sensors: the register of &quot;%1&quot; has no sensor %2</source>
        <translation>tarvix-cli: sensors: das Register von &quot;%1&quot; enthält keinen Sensor %2</translation>
    </message>
    <message>
        <source>expects list, set or remove</source>
        <translation>erwartet list, set oder remove</translation>
    </message>
    <message>
        <source>expects one or more PED files</source>
        <translation>erwartet eine oder mehrere PED-Dateien</translation>
    </message>
    <message>
        <source>%1: OK</source>
        <extracomment>A test whose data still matches its details; %1 is its file.</extracomment>
        <translation>%1: OK</translation>
    </message>
    <message>
        <source>FILE.PED [--unit U]</source>
        <extracomment>A command&apos;s arguments in the usage text: keep the option names (--unit) and the words between | (text|json) as they are; the placeholders in capitals may be translated.</extracomment>
        <translation>FILE.PED [--unit U]</translation>
    </message>
    <message>
        <source>print the test held in a PED file</source>
        <extracomment>What a command does, in the usage text.</extracomment>
        <translation>die Prüfung in einer PED-Datei ausgeben</translation>
    </message>
    <message>
        <source>IN.PED OUT [--semicolon] [--unit U] [--localized-headings]</source>
        <translation>IN.PED OUT [--semicolon] [--unit U] [--localized-headings]</translation>
    </message>
    <message>
        <source>read a PED file and write it to OUT; the type follows OUT&apos;s extension (.PED, .CSV, .XLS); --semicolon: CSV with &apos;;&apos; and a decimal comma; --unit: the forces of a CSV or XLS output</source>
        <translation>eine PED-Datei lesen und nach OUT schreiben; der Typ folgt der Endung von OUT (.PED, .CSV, .XLS); --semicolon: CSV mit &apos;;&apos; und Dezimalkomma; --unit: die Kräfte einer CSV- oder XLS-Ausgabe</translation>
    </message>
    <message>
        <source>(--port N | --device PATH) --out FILE.PED [--timeout SECONDS]</source>
        <translation>(--port N | --device PATH) --out FILE.PED [--timeout SECONDS]</translation>
    </message>
    <message>
        <source>download a test from the sensor and save it</source>
        <translation>eine Prüfung aus dem Sensor auslesen und speichern</translation>
    </message>
    <message>
        <source>[set N DEVICE | reset N]</source>
        <translation>[set N DEVICE | reset N]</translation>
    </message>
    <message>
        <source>list COM1 to COM20 with their devices, or set or reset the device of COMN</source>
        <translation>COM1 bis COM20 mit ihren Geräten auflisten oder das Gerät von COMN setzen bzw. zurücksetzen</translation>
    </message>
    <message>
        <source>IN.PED OUT.PDF [--landscape] [--no-summary] [--no-table] [--no-graph] [--details] [--analysis [--profile NAME|FILE]] [--unit U]</source>
        <translation>IN.PED OUT.PDF [--landscape] [--no-summary] [--no-table] [--no-graph] [--details] [--analysis [--profile NAME|FILE]] [--unit U]</translation>
    </message>
    <message>
        <source>print the report of a PED file to an A4 PDF file</source>
        <translation>den Bericht einer PED-Datei als A4-PDF-Datei ausgeben</translation>
    </message>
    <message>
        <source>IN.PED OUT.png|svg|pdf [--size WxH] [--analysis [--profile NAME|FILE]] [--unit U]</source>
        <translation>IN.PED OUT.png|svg|pdf [--size WxH] [--analysis [--profile NAME|FILE]] [--unit U]</translation>
    </message>
    <message>
        <source>draw the graph of a PED file to an image, an SVG drawing or a PDF page (800x500 by default)</source>
        <translation>das Diagramm einer PED-Datei als Bild, SVG-Zeichnung oder PDF-Seite ausgeben (standardmäßig 800x500)</translation>
    </message>
    <message>
        <source>FILE.PED... [--profile NAME|FILE] [--onset N] [--release N] [--format text|json|csv] [--unit U]</source>
        <translation>FILE.PED... [--profile NAME|FILE] [--onset N] [--release N] [--format text|json|csv] [--unit U]</translation>
    </message>
    <message>
        <source>the brake applications of each test, their figures and the profile&apos;s verdicts (--unit: the text&apos;s forces; JSON and CSV stay in newtons)</source>
        <translation>die Bremsbetätigungen jeder Prüfung, ihre Kenngrößen und die Bewertungen des Profils (--unit: die Kräfte der Textausgabe; JSON und CSV bleiben in Newton)</translation>
    </message>
    <message>
        <source>FILE.PED...</source>
        <translation>FILE.PED...</translation>
    </message>
    <message>
        <source>check that each PED file still has the data its test details were recorded for</source>
        <translation>prüfen, ob jede PED-Datei noch die Daten enthält, für die ihre Prüfangaben erfasst wurden</translation>
    </message>
    <message>
        <source>FILE.PED|FOLDER... [--out REPORT.PDF] [--align start|onset|peak] [--baseline FILE|N] [--profile NAME|FILE] [--unit U]</source>
        <translation>FILE.PED|FOLDER... [--out REPORT.PDF] [--align start|onset|peak] [--baseline FILE|N] [--profile NAME|FILE] [--unit U]</translation>
    </message>
    <message>
        <source>compare tests: the table of their figures with mean, SD, CV % and the differences from the baseline, or with --out the printed comparison as an A4 PDF file</source>
        <translation>Prüfungen vergleichen: die Tabelle ihrer Kenngrößen mit Mittelwert, Stdabw., VK % und den Abweichungen von der Referenz, oder mit --out der gedruckte Vergleich als A4-PDF-Datei</translation>
    </message>
    <message>
        <source>[list [--format text|csv|json] | set SERIAL --calibrated YYYY-MM-DD --due YYYY-MM-DD [--certificate TEXT] [--lab TEXT] [--remarks TEXT] | remove SERIAL]  [--database URL]</source>
        <translation>[list [--format text|csv|json] | set SERIAL --calibrated YYYY-MM-DD --due YYYY-MM-DD [--certificate TEXT] [--lab TEXT] [--remarks TEXT] | remove SERIAL]  [--database URL]</translation>
    </message>
    <message>
        <source>the register of sensors and their calibration, in the archive&apos;s database</source>
        <translation>das Register der Sensoren und ihrer Kalibrierung in der Datenbank des Archivs</translation>
    </message>
    <message>
        <source>FILE.PED [--set KEY=VALUE]... [--database URL]</source>
        <translation>FILE.PED [--set KEY=VALUE]... [--database URL]</translation>
    </message>
    <message>
        <source>print or set the test details beside a PED file (make, model, registration, odometer_km, load_condition, procedure, brake_condition, operator, site, ambient_temperature_c, notes); an archived test gets them too</source>
        <translation>die Prüfangaben neben einer PED-Datei ausgeben oder setzen (make, model, registration, odometer_km, load_condition, procedure, brake_condition, operator, site, ambient_temperature_c, notes); eine archivierte Prüfung erhält sie ebenfalls</translation>
    </message>
    <message>
        <source>Usage: tarvix-cli COMMAND [ARGUMENTS]</source>
        <translation>Aufruf: tarvix-cli COMMAND [ARGUMENTS]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>print this text</source>
        <translation>diesen Text ausgeben</translation>
    </message>
    <message>
        <source>show forces in N (default), lbf, kgf or daN; files keep newtons</source>
        <translation>Kräfte in N (Standard), lbf, kgf oder daN anzeigen; Dateien bleiben in Newton</translation>
    </message>
    <message>
        <source>the language of the messages: %1</source>
        <extracomment>%1 names the languages; without the option the program speaks the settings&apos; or the system&apos;s.</extracomment>
        <translation>die Sprache der Meldungen: %1</translation>
    </message>
    <message>
        <source>Archive: --database sqlite:///PATH, a plain PATH or postgresql://USER[:PASSWORD]@HOST[:PORT]/DB;
without it [Archive] Database of the settings, else the program&apos;s own archive.sqlite.</source>
        <translation>Archiv: --database sqlite:///PATH, nur PATH oder postgresql://USER[:PASSWORD]@HOST[:PORT]/DB;
ohne die Option [Archive] Database aus den Einstellungen, sonst die programmeigene archive.sqlite.</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is the input file; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli: %1: die Ausgabe &quot;%2&quot; ist die Eingabedatei; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; holds the test details of an input; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli: %1: die Ausgabe &quot;%2&quot; enthält die Prüfangaben einer Eingabe; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is the criteria profile; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli: %1: die Ausgabe &quot;%2&quot; ist das Kriterienprofil; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>tarvix-cli: cannot write to standard output (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>tarvix-cli: Schreiben auf die Standardausgabe nicht möglich (%1)</translation>
    </message>
    <message>
        <source>tarvix-cli: not enough memory</source>
        <translation>tarvix-cli: nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (%2)</source>
        <translation>unbekannte Sprache &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is not valid UTF-8; rename the file</source>
        <translation>der Name &quot;%1&quot; ist kein gültiges UTF-8; benennen Sie die Datei um</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;--unit&quot; needs a value (N, lbf, kgf, daN)</source>
        <translation>&quot;--unit&quot; erfordert einen Wert (N, lbf, kgf, daN)</translation>
    </message>
    <message>
        <source>unknown force unit &quot;%1&quot; (N, lbf, kgf, daN)</source>
        <translation>unbekannte Krafteinheit &quot;%1&quot; (N, lbf, kgf, daN)</translation>
    </message>
    <message>
        <source>tarvix-cli: archive: %1: the name is not valid UTF-8; rename the file</source>
        <extracomment>%1 is the file, its bytes that are no text shown as U+FFFD.</extracomment>
        <translation>tarvix-cli: archive: %1: der Name ist kein gültiges UTF-8; benennen Sie die Datei um</translation>
    </message>
    <message>
        <source>tarvix-cli: archive: %1 was not archived</source>
        <extracomment>%1 is the test&apos;s file; the archive&apos;s reason follows on the next lines.</extracomment>
        <translation>tarvix-cli: archive: %1 wurde nicht archiviert</translation>
    </message>
    <message>
        <source>%1: no samples, not archived</source>
        <extracomment>%1 is the PED file.</extracomment>
        <translation>%1: keine Messwerte, nicht archiviert</translation>
    </message>
    <message>
        <source>, %1 without samples</source>
        <extracomment>The number of PED files without samples, after the numbers of tests added and so on.</extracomment>
        <translation>, %1 ohne Messwerte</translation>
    </message>
    <message>
        <source>%1 added, %2 already present, %3 unreadable, %4 not archived</source>
        <extracomment>The numbers of tests added, present before, not readable and refused by the archive.</extracomment>
        <translation>%1 hinzugefügt, %2 bereits vorhanden, %3 nicht lesbar, %4 nicht archiviert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks for at most %2 characters; give a shorter part of the text</source>
        <extracomment>%1 is the option, %2 the longest search text allowed, in characters.</extracomment>
        <translation>&quot;%1&quot; sucht nach höchstens %2 Zeichen; geben Sie einen kürzeren Teil des Textes an</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: integrity check: %2</source>
        <extracomment>%1 is the archive, %2 a finding of SQLite&apos;s integrity check.</extracomment>
        <translation>tarvix-cli: %1: Integritätsprüfung: %2</translation>
    </message>
    <message>
        <source>remove expects an archive id and --reason TEXT</source>
        <translation>remove erwartet eine Archiv-ID und --reason TEXT</translation>
    </message>
    <message>
        <source>remove expects a reason on one line after &quot;--reason&quot;</source>
        <translation>remove erwartet nach &quot;--reason&quot; einen Grund in einer Zeile</translation>
    </message>
    <message>
        <source>%1 %2: removed</source>
        <extracomment>%1 is the test&apos;s archive id, %2 its SHA-256.</extracomment>
        <translation>%1 %2: entfernt</translation>
    </message>
    <message>
        <source>removed does not take &quot;%1&quot;</source>
        <translation>removed akzeptiert &quot;%1&quot; nicht</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Am</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>expects add, list, get, verify, trend, remove or removed</source>
        <translation>erwartet add, list, get, verify, trend, remove oder removed</translation>
    </message>
    <message>
        <source>tarvix-cli: warning: %1</source>
        <extracomment>%1 says which setting is wrong and what is used instead.</extracomment>
        <translation>tarvix-cli: Warnung: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>%1 is the value typed, %2 the sentence that says what is wrong with it.</extracomment>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is the test archive; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli: %1: die Ausgabe &quot;%2&quot; ist das Prüfarchiv; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is the settings file; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli: %1: die Ausgabe &quot;%2&quot; ist die Einstellungsdatei; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is another output of the command; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli: %1: die Ausgabe &quot;%2&quot; ist eine andere Ausgabe des Befehls; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>add FILE.PED|FOLDER... [--profile NAME|FILE] | list [--serial N] [--vehicle TEXT] [--text TEXT] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--verdict V] [--sensor calibrated|overdue|unregistered] [--sort COLUMN [--descending]] [--limit N] [--format text|csv|json] | get ID|SHA256 OUT.PED | verify | trend peak|average|plateau_mean|duration|rise_rate OUT.png|svg|pdf [the list&apos;s filters] [--profile NAME|FILE] | remove ID --reason TEXT | removed [--format text|csv|json]  [--database URL]</source>
        <translation>add FILE.PED|FOLDER... [--profile NAME|FILE] | list [--serial N] [--vehicle TEXT] [--text TEXT] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--verdict V] [--sensor calibrated|overdue|unregistered] [--sort COLUMN [--descending]] [--limit N] [--format text|csv|json] | get ID|SHA256 OUT.PED | verify | trend peak|average|plateau_mean|duration|rise_rate OUT.png|svg|pdf [die Filter von list] [--profile NAME|FILE] | remove ID --reason TEXT | removed [--format text|csv|json]  [--database URL]</translation>
    </message>
    <message>
        <source>the test archive: add tests whole (once each), list them with their archive id and SHA-256, get one back byte for byte, check every entry against its hash, draw a figure of the listed tests over time with the profile&apos;s limits, take a test out for a reason and show the tests taken out</source>
        <translation>das Prüfarchiv: Prüfungen vollständig hinzufügen (jede nur einmal), sie mit Archiv-ID und SHA-256 auflisten, eine Prüfung bytegenau zurückholen, jeden Eintrag gegen seinen Hash prüfen, eine Kenngröße der aufgelisteten Prüfungen im Zeitverlauf mit den Grenzwerten des Profils darstellen, eine Prüfung mit Angabe eines Grundes entfernen und die entfernten Prüfungen anzeigen</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 a file could not be read, 2 no PED signature, 3 PED file of a later
version, 4 invalid data in the PED file; 5 a file could not be written; 6 the port could not be
opened; 7 invalid data from the sensor; 8 time-out; 9 connection to the sensor lost; 10 a rule of
the profile failed (analyse, compare); 11 a rule could not be verified (analyse, compare);
12 test details missing or the test data changed after they were recorded (verify); 13 not enough
memory; 14 data from the sensor lost in a full receive buffer; 15 the test archive cannot be
opened or reached, or its server went away; 16 the test archive is of a later version of the
program; 17 the test archive is damaged, no archive, or stayed locked by another program; 18 no
such test in the archive or sensor in the register; 64 wrong usage (also an output that is a
file the command reads or writes: the input, the archive, the settings; a name that is not
valid UTF-8).</source>
        <translation>Exit-Status: 0 Erfolg; 1 eine Datei konnte nicht gelesen werden, 2 keine PED-Signatur, 3 PED-Datei einer
neueren Version, 4 ungültige Daten in der PED-Datei; 5 eine Datei konnte nicht geschrieben werden; 6 die
Schnittstelle konnte nicht geöffnet werden; 7 ungültige Daten vom Sensor; 8 Zeitüberschreitung; 9 Verbindung
zum Sensor abgebrochen; 10 eine Regel des Profils nicht bestanden (analyse, compare); 11 eine Regel konnte
nicht geprüft werden (analyse, compare); 12 Prüfangaben fehlen oder die Prüfdaten wurden nach ihrer Erfassung
geändert (verify); 13 nicht genügend Arbeitsspeicher; 14 Daten vom Sensor in einem vollen Empfangspuffer
verloren; 15 das Prüfarchiv kann nicht geöffnet oder erreicht werden, oder sein Server ist nicht mehr
verfügbar; 16 das Prüfarchiv stammt von einer neueren Version des Programms; 17 das Prüfarchiv ist beschädigt,
kein Archiv oder blieb von einem anderen Programm gesperrt; 18 keine solche Prüfung im Archiv bzw. kein
solcher Sensor im Register; 64 falscher Aufruf (auch eine Ausgabe, die eine Datei ist, die der Befehl liest
oder schreibt: die Eingabe, das Archiv, die Einstellungen; ein Name, der kein gültiges UTF-8 ist).</translation>
    </message>
</context>
<context>
    <name>ComPortTable</name>
    <message>
        <source>present</source>
        <extracomment>Whether a serial port&apos;s device is there now.</extracomment>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Start</source>
        <extracomment>Where the compared tests are aligned: at their start.</extracomment>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Onset</source>
        <extracomment>Where the compared tests are aligned: at the first application&apos;s onset.</extracomment>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Peak</source>
        <extracomment>Where the compared tests are aligned: at the first application&apos;s peak.</extracomment>
        <translation>Spitzenwert</translation>
    </message>
    <message>
        <source>Applications</source>
        <extracomment>The comparison&apos;s columns; %1 is the force unit&apos;s symbol (N, lbf, kgf, daN). &quot;Peak&quot; is the test&apos;s highest force; &quot;1st&quot; marks the figures of the first brake application.</extracomment>
        <translation>Betätigungen</translation>
    </message>
    <message>
        <source>Peak (%1)</source>
        <translation>Spitzenwert (%1)</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The statistics&apos; rows: the mean, the sample standard deviation and the coefficient of variation of the tests&apos; figures.</extracomment>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>Stdabw.</translation>
    </message>
    <message>
        <source>CV %</source>
        <translation>VK %</translation>
    </message>
    <message>
        <source>Δ %1 − baseline</source>
        <extracomment>A row of a test&apos;s differences from the baseline test; %1 is the test&apos;s file name.</extracomment>
        <translation>Δ %1 − Referenz</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <extracomment>The date and time a test was downloaded from the sensor.</extracomment>
        <translation>Ausgelesen</translation>
    </message>
    <message>
        <source>Verdict (%1)</source>
        <extracomment>%1 is the criteria profile&apos;s name.</extracomment>
        <translation>Bewertung (%1)</translation>
    </message>
    <message>
        <source>%1 (baseline)</source>
        <extracomment>The baseline test&apos;s row: %1 is its file name.</extracomment>
        <translation>%1 (Referenz)</translation>
    </message>
    <message>
        <source>1st onset (s)</source>
        <translation>1. Beginn (s)</translation>
    </message>
    <message>
        <source>1st peak at (s)</source>
        <translation>1. Spitzenwert, Zeitpunkt (s)</translation>
    </message>
    <message>
        <source>1st mean (%1)</source>
        <translation>1. Betätigungs-Mittelwert (%1)</translation>
    </message>
    <message>
        <source>1st plateau mean (%1)</source>
        <translation>1. Plateau-Mittelwert (%1)</translation>
    </message>
    <message>
        <source>1st duration (s)</source>
        <translation>1. Dauer (s)</translation>
    </message>
    <message>
        <source>1st rise rate (%1/s)</source>
        <translation>1. Anstiegsrate (%1/s)</translation>
    </message>
    <message>
        <source>1st to 90 % (s)</source>
        <extracomment>The time from the first application&apos;s onset to 90 % of its peak.</extracomment>
        <translation>1. Zeit bis 90 % (s)</translation>
    </message>
    <message>
        <source>1st impulse (%1·s)</source>
        <translation>1. Kraftstoß (%1·s)</translation>
    </message>
</context>
<context>
    <name>CompareReport</name>
    <message>
        <source>Comparison of tests</source>
        <translation>Vergleich von Prüfungen</translation>
    </message>
    <message>
        <source>%1 of %2 tests shown, aligned at %3</source>
        <extracomment>%1 and %2 are numbers of tests, %3 where they are aligned (their start...).</extracomment>
        <translation>%1 von %2 Prüfungen angezeigt, ausgerichtet an %3</translation>
    </message>
    <message>
        <source>Baseline: %1</source>
        <translation>Referenz: %1</translation>
    </message>
    <message>
        <source>Profile: %1%2</source>
        <extracomment>%1 is the criteria profile&apos;s name, %2 its citation in brackets (or nothing).</extracomment>
        <translation>Profil: %1%2</translation>
    </message>
    <message>
        <source>their start</source>
        <extracomment>As %3 in &quot;%1 of %2 tests shown, aligned at %3&quot;.</extracomment>
        <translation>ihrem Anfang</translation>
    </message>
    <message>
        <source>the first application&apos;s onset</source>
        <translation>dem Beginn der ersten Betätigung</translation>
    </message>
    <message>
        <source>the first application&apos;s peak</source>
        <translation>dem Spitzenwert der ersten Betätigung</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>%1 (baseline)</source>
        <extracomment>The baseline test&apos;s line in the graph&apos;s legend: %1 names the test.</extracomment>
        <translation>%1 (Referenz)</translation>
    </message>
    <message>
        <source>Time from the first onset (s)</source>
        <translation>Zeit ab erstem Betätigungsbeginn (s)</translation>
    </message>
    <message>
        <source>Time from the first peak (s)</source>
        <translation>Zeit ab erstem Spitzenwert (s)</translation>
    </message>
    <message>
        <source>%1: no application; drawn from its start.</source>
        <extracomment>%1 is a test&apos;s file name.</extracomment>
        <translation>%1: keine Betätigung; ab Prüfungsanfang gezeichnet.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Files not compared</source>
        <translation>Nicht verglichene Dateien</translation>
    </message>
    <message>
        <source>The report could not be laid out.</source>
        <translation>Das Layout des Berichts konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
</context>
<context>
    <name>Criteria</name>
    <message>
        <source>&quot;%1&quot; %2%3 is out of range (at most %4 in size)</source>
        <extracomment>%1 is the profile&apos;s key, %2 the number given, %3 its unit (with a blank before it), %4 the largest size allowed.</extracomment>
        <translation>&quot;%1&quot; %2%3 liegt außerhalb des zulässigen Bereichs (Betrag höchstens %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number</source>
        <translation>&quot;%1&quot; fehlt oder ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no unit (&quot;%2&quot;)</source>
        <translation>&quot;%1&quot; hat keine Einheit (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>unknown unit &quot;%1&quot;</source>
        <translation>unbekannte Einheit &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the unit &quot;%1&quot; is no unit of %2</source>
        <extracomment>%2 is the unit the rule&apos;s figure is measured in: N, s or N/s.</extracomment>
        <translation>die Einheit &quot;%1&quot; ist keine Einheit für %2</translation>
    </message>
    <message>
        <source>no metric</source>
        <translation>keine Kenngröße</translation>
    </message>
    <message>
        <source>unknown metric &quot;%1&quot;</source>
        <translation>unbekannte Kenngröße &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;application&quot; is not a text (each, first, longest, highest_peak)</source>
        <translation>&quot;application&quot; ist kein Text (each, first, longest, highest_peak)</translation>
    </message>
    <message>
        <source>unknown application &quot;%1&quot; (each, first, longest, highest_peak)</source>
        <translation>unbekannter Wert für &quot;application&quot;: &quot;%1&quot; (each, first, longest, highest_peak)</translation>
    </message>
    <message>
        <source>unknown &quot;relative_to&quot; &quot;%1&quot; (baseline)</source>
        <translation>unbekannter Wert für &quot;relative_to&quot;: &quot;%1&quot; (baseline)</translation>
    </message>
    <message>
        <source>&quot;factor&quot; is not a number above 0</source>
        <translation>&quot;factor&quot; ist keine Zahl größer als 0</translation>
    </message>
    <message>
        <source>&quot;offset&quot; and &quot;factor&quot; need &quot;relative_to&quot;: &quot;baseline&quot;</source>
        <translation>&quot;offset&quot; und &quot;factor&quot; erfordern &quot;relative_to&quot;: &quot;baseline&quot;</translation>
    </message>
    <message>
        <source>baseline</source>
        <extracomment>The baseline test&apos;s value in a rule&apos;s limit: &quot;≤ baseline × 1.1 + 20 lbf&quot;.</extracomment>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <extracomment>%1 and %2 are the low and the high limit, each relative to the baseline.</extracomment>
        <translation>zwischen %1 und %2</translation>
    </message>
    <message>
        <source>between %1 and %2 %3</source>
        <extracomment>%1 and %2 are the low and the high limit, %3 their unit.</extracomment>
        <translation>zwischen %1 und %2 %3</translation>
    </message>
    <message>
        <source>&quot;between&quot; needs &quot;limits&quot;: [low, high] (offsets from the baseline)</source>
        <translation>&quot;between&quot; erfordert &quot;limits&quot;: [low, high] (Abweichungen von der Referenz)</translation>
    </message>
    <message>
        <source>&quot;between&quot; needs &quot;limits&quot;: [low, high]</source>
        <translation>&quot;between&quot; erfordert &quot;limits&quot;: [low, high]</translation>
    </message>
    <message>
        <source>the low limit is above the high limit</source>
        <translation>der untere Grenzwert liegt über dem oberen</translation>
    </message>
    <message>
        <source>unknown comparison &quot;%1&quot; (&lt;=, &gt;=, between)</source>
        <translation>unbekannter Vergleich &quot;%1&quot; (&lt;=, &gt;=, between)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is negative</source>
        <translation>&quot;%1&quot; ist negativ</translation>
    </message>
    <message>
        <source>no time axis: sample rate 0</source>
        <translation>keine Zeitachse: Abtastrate 0</translation>
    </message>
    <message>
        <source>not measurable in this application</source>
        <translation>bei dieser Betätigung nicht messbar</translation>
    </message>
    <message>
        <source>force never reached</source>
        <translation>Kraft nie erreicht</translation>
    </message>
    <message>
        <source>within one sample period (%1 s) of the limit</source>
        <translation>weniger als ein Abtastintervall (%1 s) vom Grenzwert entfernt</translation>
    </message>
    <message>
        <source>still pressed at the last sample</source>
        <translation>beim letzten Messwert noch betätigt</translation>
    </message>
    <message>
        <source>the baseline has no application</source>
        <translation>die Referenz hat keine Betätigung</translation>
    </message>
    <message>
        <source>the baseline has no application %1</source>
        <translation>die Referenz hat keine Betätigung %1</translation>
    </message>
    <message>
        <source>not measurable in the baseline</source>
        <translation>in der Referenz nicht messbar</translation>
    </message>
    <message>
        <source>no baseline to compare with</source>
        <translation>keine Referenz zum Vergleichen</translation>
    </message>
    <message>
        <source>no application</source>
        <translation>keine Betätigung</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2)</source>
        <extracomment>%1 is what is wrong with the JSON text, %2 where.</extracomment>
        <translation>kein gültiges JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>no &quot;name&quot;</source>
        <translation>kein &quot;name&quot;</translation>
    </message>
    <message>
        <source>no &quot;rules&quot;</source>
        <translation>keine &quot;rules&quot;</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>rule %1: %2</source>
        <extracomment>%1 is the rule&apos;s number in the profile, %2 what is wrong with it.</extracomment>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>The criteria profile &quot;%1&quot; cannot be used: %2.</source>
        <translation>Das Kriterienprofil &quot;%1&quot; kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Conditional pass</source>
        <translation>Bedingt bestanden</translation>
    </message>
    <message>
        <source>Not verifiable</source>
        <translation>Nicht prüfbar</translation>
    </message>
    <message>
        <source>Conditional fail</source>
        <translation>Bedingt nicht bestanden</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>each application</source>
        <extracomment>Which applications a rule looks at, as %2 in &quot;%1 of %2&quot; (&quot;peak of each application&quot;).</extracomment>
        <translation>jeder Betätigung</translation>
    </message>
    <message>
        <source>the first application</source>
        <translation>der ersten Betätigung</translation>
    </message>
    <message>
        <source>the longest application</source>
        <translation>der längsten Betätigung</translation>
    </message>
    <message>
        <source>the application with the highest peak</source>
        <translation>der Betätigung mit dem höchsten Spitzenwert</translation>
    </message>
    <message>
        <source>time to %1 N</source>
        <extracomment>%1 is a force in newtons.</extracomment>
        <translation>Zeit bis %1 N</translation>
    </message>
    <message>
        <source>force at %1 s</source>
        <extracomment>%1 is a time in seconds.</extracomment>
        <translation>Kraft bei %1 s</translation>
    </message>
    <message>
        <source>number of applications</source>
        <translation>Anzahl der Betätigungen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is what a rule measures (peak, duration...), %2 which application (each application...).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, guard band %1 %2</source>
        <extracomment>Follows a rule&apos;s limit (&quot;≤ 500 N, guard band 5 N&quot;); %1 is the guard band, %2 its unit.</extracomment>
        <translation>, Schutzband %1 %2</translation>
    </message>
    <message>
        <source>peak</source>
        <extracomment>What a rule measures, also as %1 in &quot;%1 of %2&quot; (&quot;peak of each application&quot;).</extracomment>
        <translation>Spitzenwert</translation>
    </message>
    <message>
        <source>application mean</source>
        <translation>Betätigungs-Mittelwert</translation>
    </message>
    <message>
        <source>plateau mean</source>
        <translation>Plateau-Mittelwert</translation>
    </message>
    <message>
        <source>plateau length</source>
        <translation>Plateaudauer</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>rise rate</source>
        <translation>Anstiegsrate</translation>
    </message>
    <message>
        <source>time to force</source>
        <translation>Zeit bis Kraftwert</translation>
    </message>
    <message>
        <source>force at time</source>
        <translation>Kraft zum Zeitpunkt</translation>
    </message>
    <message>
        <source>application count</source>
        <translation>Anzahl der Betätigungen</translation>
    </message>
</context>
<context>
    <name>DatabaseUrl</name>
    <message>
        <source>the database is empty</source>
        <translation>die Datenbankangabe ist leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no SQLite URL (sqlite:///path/file.sqlite)</source>
        <extracomment>%1 is the database URL as given.</extracomment>
        <translation>&quot;%1&quot; ist keine SQLite-URL (sqlite:///path/file.sqlite)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no PostgreSQL URL (postgresql://user@host:port/dbname)</source>
        <extracomment>%1 is the database URL as given, without its password.</extracomment>
        <translation>&quot;%1&quot; ist keine PostgreSQL-URL (postgresql://user@host:port/dbname)</translation>
    </message>
    <message>
        <source>unknown parameter &quot;%1&quot; in the database URL (only sslmode)</source>
        <translation>unbekannter Parameter &quot;%1&quot; in der Datenbank-URL (nur sslmode)</translation>
    </message>
    <message>
        <source>unknown sslmode &quot;%1&quot; (%2)</source>
        <translation>unbekannter sslmode &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>unknown kind of database &quot;%1&quot; (sqlite or postgresql)</source>
        <translation>unbekannte Datenbankart &quot;%1&quot; (sqlite oder postgresql)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number from 1 to 65535</source>
        <extracomment>%1 is the port as given.</extracomment>
        <translation>&quot;%1&quot; ist keine Portnummer von 1 bis 65535</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DownloadMessages</name>
    <message>
        <source>Failed to open serial port &quot;%1&quot;.  The specified serial port is either invalid, or it is already in use by another application.</source>
        <translation>Die serielle Schnittstelle &quot;%1&quot; konnte nicht geöffnet werden.  Die angegebene Schnittstelle ist entweder ungültig oder wird bereits von einer anderen Anwendung verwendet.</translation>
    </message>
    <message>
        <source>Your account must be a member of the group &quot;%1&quot; that owns %2 (sudo adduser %3 %1, then log in again).</source>
        <extracomment>%1 is the group owning the serial port&apos;s device %2, %3 the user&apos;s account.</extracomment>
        <translation>Ihr Benutzerkonto muss Mitglied der Gruppe &quot;%1&quot; sein, der %2 gehört (sudo adduser %3 %1, danach neu anmelden).</translation>
    </message>
    <message>
        <source>Your account needs read and write access to %1; ask the administrator for it.</source>
        <translation>Ihr Benutzerkonto benötigt Lese- und Schreibzugriff auf %1; wenden Sie sich dafür an den Administrator.</translation>
    </message>
    <message>
        <source>Invalid data received from Pedal Effort Sensor.  This is possibly the result of serial communication transfer error, please retry download again.</source>
        <translation>Ungültige Daten vom Pedalkraftsensor empfangen.  Dies ist möglicherweise die Folge eines Übertragungsfehlers der seriellen Kommunikation, bitte wiederholen Sie das Auslesen.</translation>
    </message>
    <message>
        <source>Data from the Pedal Effort Sensor was lost: it arrived faster than it could be read and the receive buffer overflowed.  Nothing of it is kept; please retry download again.</source>
        <translation>Daten vom Pedalkraftsensor gingen verloren: Sie kamen schneller an, als sie gelesen werden konnten, und der Empfangspuffer ist übergelaufen.  Nichts davon wird behalten; bitte wiederholen Sie das Auslesen.</translation>
    </message>
    <message>
        <source>The Pedal Effort Sensor on serial port &quot;%1&quot; sent its prompt but did not answer the download command within %2 seconds.  Switch the sensor off and on, and retry download again.</source>
        <translation>Der Pedalkraftsensor an der seriellen Schnittstelle &quot;%1&quot; hat seine Eingabeaufforderung gesendet, aber den Auslesebefehl nicht innerhalb von %2 Sekunden beantwortet.  Schalten Sie den Sensor aus und wieder ein und wiederholen Sie das Auslesen.</translation>
    </message>
    <message>
        <source>Not enough memory for the test: the download stopped after %1 samples, and nothing of it is kept.  Close other programs and retry download again.</source>
        <translation>Nicht genügend Arbeitsspeicher für die Prüfung: Das Auslesen wurde nach %1 Messwerten abgebrochen, und nichts davon wird behalten.  Schließen Sie andere Programme und wiederholen Sie das Auslesen.</translation>
    </message>
    <message>
        <source>The Pedal Effort Sensor on serial port &quot;%1&quot; sent nothing for %2 seconds in the middle of its answer.  The samples received so far are not kept; switch the sensor off and on, and retry download again.</source>
        <translation>Der Pedalkraftsensor an der seriellen Schnittstelle &quot;%1&quot; hat mitten in seiner Antwort %2 Sekunden lang nichts gesendet.  Die bisher empfangenen Messwerte werden nicht behalten; schalten Sie den Sensor aus und wieder ein und wiederholen Sie das Auslesen.</translation>
    </message>
    <message>
        <source>The connection to the Pedal Effort Sensor on serial port &quot;%1&quot; was lost (%2).  Please check the Serial Cable and the serial port, then retry download again.</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Die Verbindung zum Pedalkraftsensor an der seriellen Schnittstelle &quot;%1&quot; ist abgebrochen (%2).  Bitte prüfen Sie das serielle Kabel und die serielle Schnittstelle und wiederholen Sie dann das Auslesen.</translation>
    </message>
</context>
<context>
    <name>ForceSeries</name>
    <message>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The first column&apos;s heading when a test has no sample rate: the sample&apos;s number.</extracomment>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Varento Pedal Effort Sensor S/N: %1</source>
        <extracomment>%1 is the sensor&apos;s serial number; the sensor&apos;s name stays as it is.</extracomment>
        <translation>Varento Pedal Effort Sensor Seriennr.: %1</translation>
    </message>
    <message>
        <source>Data Downloaded on %1</source>
        <extracomment>%1 is the date and time of the download.</extracomment>
        <translation>Daten ausgelesen am %1</translation>
    </message>
</context>
<context>
    <name>ForceUnit</name>
    <message>
        <source>Force (%1)</source>
        <extracomment>A heading and an axis title; %1 is the unit&apos;s symbol (N, lbf, kgf, daN).</extracomment>
        <translation>Kraft (%1)</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>Excel file</source>
        <extracomment>The export dialog&apos;s file types.</extracomment>
        <translation>Excel-Datei</translation>
    </message>
    <message>
        <source>Comma-Separated Values file</source>
        <translation>CSV-Datei (kommagetrennt)</translation>
    </message>
    <message>
        <source>CSV, semicolon separated</source>
        <translation>CSV, semikolongetrennt</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>%1 %2 above the scale</source>
        <extracomment>The graph&apos;s mark of forces beyond its force axis: %1 is the force, %2 its unit.</extracomment>
        <translation>%1 %2 über der Skala</translation>
    </message>
    <message>
        <source>%1 %2 below the scale</source>
        <translation>%1 %2 unter der Skala</translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation>%1 offen</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>The legend&apos;s last line when not every test fits in it.</extracomment>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 of %2 test</source>
        <extracomment>A trend&apos;s title: %1 is the figure (Peak, Rise rate...), %2 the number of tests.</extracomment>
        <translation>%1 von %2 Prüfung</translation>
    </message>
    <message>
        <source>%1 of %2 tests</source>
        <translation>%1 von %2 Prüfungen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The dates of a trend&apos;s first and last test.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Auslesedatum</translation>
    </message>
    <message>
        <source>%1 test left out: its figure is no finite number</source>
        <extracomment>Under a trend&apos;s title: %1 is the number of tests whose figure is infinite or undefined.</extracomment>
        <translation>%1 Prüfung weggelassen: ihre Kenngröße ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>%1 tests left out: their figure is no finite number</source>
        <translation>%1 Prüfungen weggelassen: ihre Kenngröße ist keine endliche Zahl</translation>
    </message>
</context>
<context>
    <name>GraphFile</name>
    <message>
        <source>The image could not be encoded.</source>
        <translation>Das Bild konnte nicht codiert werden.</translation>
    </message>
    <message>
        <source>The drawing could not be started.</source>
        <translation>Die Zeichnung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Die PDF-Ausgabe konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>A graph of %1 x %2 pixels cannot be drawn.</source>
        <translation>Ein Diagramm mit %1 x %2 Pixeln kann nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>PNG image</source>
        <extracomment>The graph dialog&apos;s file types.</extracomment>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1: downloads, shows, saves, exports and prints brake pedal effort tests.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1: Auslesen, Anzeigen, Speichern, Exportieren und Drucken von Prüfungen der Bremspedalkraft.</translation>
    </message>
    <message>
        <source>A PED file to open at start.</source>
        <translation>Eine PED-Datei, die beim Start geöffnet wird.</translation>
    </message>
    <message>
        <source>Open the Compare window with the PED files and folders given.</source>
        <translation>Öffnet das Vergleichsfenster mit den angegebenen PED-Dateien und Ordnern.</translation>
    </message>
    <message>
        <source>The language of the windows: %1.</source>
        <extracomment>%1 names the languages.</extracomment>
        <translation>Die Sprache der Programmfenster: %1.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Not enough memory to open the file &quot;%1&quot;.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Öffnen der Datei &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to open the files.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Öffnen der Dateien.</translation>
    </message>
    <message>
        <source>Not enough memory to export data to file &quot;%1&quot;.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Exportieren der Daten in die Datei &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to copy the rows to the clipboard.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Kopieren der Zeilen in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Not enough memory to save the graph to &quot;%1&quot;.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Speichern des Diagramms in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to print the report on &quot;%1&quot;.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Drucken des Berichts auf &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to print the report to &quot;%1&quot;.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Drucken des Berichts in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to print the comparison to &quot;%1&quot;.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Drucken des Vergleichs in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to draw the graph to &quot;%1&quot;.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Zeichnen des Diagramms in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to draw the trend to &quot;%1&quot;.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Zeichnen des Trends in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to write the settings &quot;%1&quot;.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Schreiben der Einstellungsdatei &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to write the test to &quot;%1&quot;.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Schreiben der Prüfung in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to write the test details to &quot;%1&quot;.</source>
        <translation>Nicht genügend Arbeitsspeicher zum Schreiben der Prüfangaben in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to write to file &quot;%1&quot;, check that it is not already in use and you have write permission on the file/folder.</source>
        <translation>Fehler beim Schreiben in die Datei &quot;%1&quot;, prüfen Sie, ob sie nicht bereits verwendet wird und ob Sie Schreibrechte für die Datei bzw. den Ordner haben.</translation>
    </message>
    <message>
        <source>Failed to read from file &quot;%1&quot;, check that it is not already in use and you have read permission on the file/folder.</source>
        <translation>Fehler beim Lesen aus der Datei &quot;%1&quot;, prüfen Sie, ob sie nicht bereits verwendet wird und ob Sie Leserechte für die Datei bzw. den Ordner haben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not contain a valid PED file signature, it is either corrupted or not a valid PED file.</source>
        <translation>Die Datei &quot;%1&quot; enthält keine gültige PED-Dateisignatur, sie ist entweder beschädigt oder keine gültige PED-Datei.</translation>
    </message>
    <message>
        <source>The PED file &quot;%1&quot; is generated with a later version of this software, please download the latest version from %2 or contact Kelmor to obtain the latest version.</source>
        <extracomment>%2 is the maker&apos;s web site.</extracomment>
        <translation>Die PED-Datei &quot;%1&quot; wurde mit einer neueren Version dieser Software erstellt, bitte laden Sie die neueste Version von %2 herunter oder wenden Sie sich an Kelmor, um die neueste Version zu erhalten.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; contains invalid data, it is either corrupted or not a valid PED file.</source>
        <translation>Die Datei &quot;%1&quot; enthält ungültige Daten, sie ist entweder beschädigt oder keine gültige PED-Datei.</translation>
    </message>
    <message>
        <source>Failed to export data to file &quot;%1&quot;, check that it is not already in use and you have write permission on the file/folder.</source>
        <translation>Fehler beim Exportieren der Daten in die Datei &quot;%1&quot;, prüfen Sie, ob sie nicht bereits verwendet wird und ob Sie Schreibrechte für die Datei bzw. den Ordner haben.</translation>
    </message>
    <message>
        <source>Failed to export data to file &quot;%1&quot;: a library this file type needs is not installed. Install the package %2 (or ask your administrator to) and export again.</source>
        <extracomment>%2 is the Debian package to install.</extracomment>
        <translation>Fehler beim Exportieren der Daten in die Datei &quot;%1&quot;: Eine für diesen Dateityp benötigte Bibliothek ist nicht installiert. Installieren Sie das Paket %2 (oder bitten Sie Ihren Administrator darum) und exportieren Sie erneut.</translation>
    </message>
</context>
<context>
    <name>PedFile</name>
    <message>
        <source>the file ends after %1 of %2 bytes</source>
        <translation>die Datei endet nach %1 von %2 Bytes</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>The test cannot be stored in a PED file.</source>
        <translation>Die Prüfung kann nicht in einer PED-Datei gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>The printing system&apos;s library has no &quot;%1&quot;.</source>
        <translation>Der Bibliothek des Drucksystems fehlt &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No printer is chosen.</source>
        <translation>Es ist kein Drucker ausgewählt.</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>the file is too large for a profile (over %1 bytes)</source>
        <translation>die Datei ist zu groß für ein Profil (über %1 Bytes)</translation>
    </message>
    <message>
        <source>no such file, nor a profile of that name in &quot;%1&quot;</source>
        <translation>weder eine solche Datei noch ein Profil dieses Namens in &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es ist eine benannte Pipe (FIFO), keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>the file grew while it was read</source>
        <translation>die Datei ist während des Lesens gewachsen</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>The report could not be laid out.</source>
        <translation>Das Layout des Berichts konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Data Downloaded:</source>
        <translation>Daten ausgelesen:</translation>
    </message>
    <message>
        <source>Average Force:</source>
        <translation>Durchschnittskraft:</translation>
    </message>
    <message>
        <source>Peak Force:</source>
        <extracomment>The test&apos;s highest force.</extracomment>
        <translation>Spitzenkraft:</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Onset %1 %4, release %2 %4, minimum duration %3 s</source>
        <extracomment>The analysis&apos; thresholds: %1 and %2 are forces in the unit %4, %3 a time in seconds.</extracomment>
        <translation>Beginn %1 %4, Lösen %2 %4, Mindestdauer %3 s</translation>
    </message>
    <message>
        <source>No brake application found.</source>
        <translation>Keine Bremsbetätigung gefunden.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <extracomment>%1 is the criteria profile&apos;s name.</extracomment>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Rule %1: %2: %3</source>
        <extracomment>%1 is the rule&apos;s number, %2 the rule in words, %3 its verdict.</extracomment>
        <translation>Regel %1: %2: %3</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Bewertung: %1</translation>
    </message>
    <message>
        <source>Serial No. %1, downloaded %2; printed %3</source>
        <translation>Seriennr. %1, ausgelesen am %2; gedruckt am %3</translation>
    </message>
    <message>
        <source>%1; printed %2</source>
        <translation>%1; gedruckt am %2</translation>
    </message>
</context>
<context>
    <name>SensorCheck</name>
    <message>
        <source>The serial number must be a whole number from 0 to 4294967295.</source>
        <translation>Die Seriennummer muss eine ganze Zahl von 0 bis 4294967295 sein.</translation>
    </message>
    <message>
        <source>A calibration day must be a date written YYYY-MM-DD.</source>
        <translation>Ein Kalibriertag muss ein Datum in der Form YYYY-MM-DD sein.</translation>
    </message>
    <message>
        <source>The next calibration must be due after the day of this one.</source>
        <translation>Die nächste Kalibrierung muss nach dem Tag dieser Kalibrierung fällig sein.</translation>
    </message>
    <message>
        <source>The certificate, laboratory and remarks must each be one line of text.</source>
        <translation>Kalibrierschein, Labor und Bemerkungen dürfen jeweils nur eine Textzeile umfassen.</translation>
    </message>
</context>
<context>
    <name>SeriesDataXLS</name>
    <message>
        <source>Write error.</source>
        <translation>Schreibfehler.</translation>
    </message>
    <message>
        <source>The series is too long for an Excel workbook.</source>
        <translation>Die Datenreihe ist zu lang für eine Excel-Arbeitsmappe.</translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The workbook library has no &quot;%1&quot;.</source>
        <translation>Der Bibliothek für Arbeitsmappen fehlt &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 is a link to %2, which does not exist; the link is left as it is</source>
        <translation>%1 ist ein Link auf %2, das nicht existiert; der Link bleibt unverändert</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Copyright © Kelmor. All rights reserved.</source>
        <translation>Copyright © Kelmor. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Open the web site in the browser</source>
        <translation>Website im Browser öffnen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>tried the opener &quot;%1&quot;, which could not be started</source>
        <extracomment>%1 is the program that opens web links (xdg-open).</extracomment>
        <translation>das Öffnen mit dem Programm &quot;%1&quot; wurde versucht, es konnte aber nicht gestartet werden</translation>
    </message>
    <message>
        <source>tried the opener &quot;%1&quot;, which crashed</source>
        <translation>das Öffnen mit dem Programm &quot;%1&quot; wurde versucht, es ist aber abgestürzt</translation>
    </message>
    <message>
        <source>tried the opener &quot;%1&quot;, which ended with exit status %2</source>
        <translation>das Öffnen mit dem Programm &quot;%1&quot; wurde versucht, es wurde aber mit Exit-Status %2 beendet</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>Das Betriebssystem hat keinen Speicher oder keine Ressourcen mehr.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation>Das Betriebssystem hat den Zugriff auf die angegebene Datei verweigert.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Es war nicht genügend Speicher vorhanden, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>The .exe file is invalid (non-Microsoft Win32 .exe or error in .exe image).</source>
        <translation>Die .exe-Datei ist ungültig (keine Microsoft-Win32-.exe oder Fehler im .exe-Abbild).</translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation>Es ist eine Freigabeverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation>Die Dateinamenzuordnung ist unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte nicht abgeschlossen werden, da bei der Anforderung eine Zeitüberschreitung aufgetreten ist.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The Dynamic Data Exchange (DDE) transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>Die DDE-Transaktion (Dynamic Data Exchange) konnte nicht abgeschlossen werden, da gerade andere DDE-Transaktionen verarbeitet wurden.</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension.</source>
        <translation>Der angegebenen Dateinamenerweiterung ist keine Anwendung zugeordnet.</translation>
    </message>
    <message>
        <source>The specified DLL was not found.</source>
        <translation>Die angegebene DLL wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Failed to open web site link: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Fehler beim Öffnen des Links zur Website: %1</translation>
    </message>
</context>
<context>
    <name>TAnalysisPanel</name>
    <message>
        <source>&amp;Test Details…</source>
        <translation>&amp;Prüfangaben…</translation>
    </message>
    <message>
        <source>Co&amp;mpare Tests…</source>
        <translation>Prüfungen &amp;vergleichen…</translation>
    </message>
    <message>
        <source>Brake applications</source>
        <translation>Bremsbetätigungen</translation>
    </message>
    <message>
        <source>Double-click an application to put the cursors on it</source>
        <translation>Doppelklicken Sie auf eine Betätigung, um die Cursor darauf zu setzen</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterien</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Press C on the graph to show cursors A and B.</source>
        <translation>Drücken Sie C im Diagramm, um die Cursor A und B anzuzeigen.</translation>
    </message>
    <message>
        <source>&amp;Copy Read-out</source>
        <translation>Messwerte &amp;kopieren</translation>
    </message>
    <message>
        <source>No criteria profile</source>
        <translation>Kein Kriterienprofil</translation>
    </message>
    <message>
        <source>Profile File…</source>
        <translation>Profildatei…</translation>
    </message>
    <message>
        <source>No brake application found.</source>
        <translation>Keine Bremsbetätigung gefunden.</translation>
    </message>
    <message>
        <source>No criteria profile chosen.</source>
        <translation>Kein Kriterienprofil gewählt.</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Bewertung: %1</translation>
    </message>
    <message>
        <source>Add to Arc&amp;hive</source>
        <translation>Zum Archiv &amp;hinzufügen</translation>
    </message>
</context>
<context>
    <name>TArchiveFolderJob</name>
    <message>
        <source>Looking for PED files in &quot;%1&quot;…</source>
        <translation>Suche nach PED-Dateien in &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Adding %1 PED files to the archive…</source>
        <translation>%1 PED-Dateien werden zum Archiv hinzugefügt…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no PED files.</source>
        <translation>Der Ordner &quot;%1&quot; enthält keine PED-Dateien.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 PED files.</source>
        <translation>Abgebrochen nach %1 von %2 PED-Dateien.</translation>
    </message>
    <message>
        <source>%1 added, %2 already present, %3 unreadable.</source>
        <translation>%1 hinzugefügt, %2 bereits vorhanden, %3 nicht lesbar.</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>Nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 without samples, not archived.</source>
        <translation>%1 ohne Messwerte, nicht archiviert.</translation>
    </message>
</context>
<context>
    <name>TArchiveForm</name>
    <message>
        <source>Archive</source>
        <extracomment>The title of the window of archived tests.</extracomment>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Export PED Files to Folder</source>
        <translation>PED-Dateien in Ordner exportieren</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Add Folder to Archive</source>
        <translation>Ordner zum Archiv hinzufügen</translation>
    </message>
    <message>
        <source>Save Graph As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>vehicle, operator, site, notes, file…</source>
        <extracomment>What the search field looks in.</extracomment>
        <translation>Fahrzeug, Prüfer, Prüfort, Notizen, Datei…</translation>
    </message>
    <message>
        <source>Any</source>
        <extracomment>Any verdict: the list is not filtered by it.
----------
The sensor&apos;s calibration: any, calibrated when the test was made, overdue then, or a sensor not in the register.</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>No profile</source>
        <translation>Kein Profil</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Not in the register</source>
        <translation>Nicht im Register</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Das Archiv kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Listing…</source>
        <translation>Wird aufgelistet…</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>text &quot;%1&quot;</source>
        <translation>Text &quot;%1&quot;</translation>
    </message>
    <message>
        <source>serial no. %1</source>
        <translation>Seriennr. %1</translation>
    </message>
    <message>
        <source>vehicle &quot;%1&quot;</source>
        <translation>Fahrzeug &quot;%1&quot;</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>verdict %1</source>
        <translation>Bewertung %1</translation>
    </message>
    <message>
        <source>sensor %1</source>
        <translation>Sensor %1</translation>
    </message>
    <message>
        <source>Every test of the archive &quot;%1&quot;</source>
        <translation>Alle Prüfungen des Archivs &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Tests of the archive &quot;%1&quot;: %2</source>
        <translation>Prüfungen des Archivs &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Limits of the profile &quot;%1&quot;</source>
        <translation>Grenzwerte des Profils &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The trend could not be printed.</source>
        <translation>Der Trend konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Found in any case, within one field; at most %1 characters.</source>
        <extracomment>%1 is the longest search text, in characters.</extracomment>
        <translation>Groß-/Kleinschreibung wird nicht beachtet; Treffer innerhalb eines Feldes; höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Vehicle:</source>
        <translation>Fa&amp;hrzeug:</translation>
    </message>
    <message>
        <source>Serial &amp;No.:</source>
        <translation>Serien&amp;nr.:</translation>
    </message>
    <message>
        <source>Ver&amp;dict:</source>
        <translation>Be&amp;wertung:</translation>
    </message>
    <message>
        <source>Senso&amp;r:</source>
        <translation>Senso&amp;r:</translation>
    </message>
    <message>
        <source>Copy Grap&amp;h</source>
        <translation>Diagramm &amp;kopieren</translation>
    </message>
    <message>
        <source>Save Graph &amp;As…</source>
        <translation>Diagramm speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>F&amp;igure:</source>
        <translation>K&amp;enngröße:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>Ver&amp;gleichen</translation>
    </message>
    <message>
        <source>&amp;Export PED Files…</source>
        <translation>PED-Dateien e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Export &amp;List as CSV…</source>
        <translation>&amp;Liste als CSV exportieren…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>&amp;Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Sensor Re&amp;gister…</source>
        <translation>Sensorreg&amp;ister…</translation>
    </message>
    <message>
        <source>Remove Entr&amp;y…</source>
        <translation>Eintrag en&amp;tfernen…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln test(s)</source>
        <extracomment>The number of tests listed, with the language&apos;s plural forms (&quot;1 test&quot;, &quot;2 tests&quot;).</extracomment>
        <translation>
            <numerusform>%Ln Prüfung</numerusform>
            <numerusform>%Ln Prüfungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from the Archive</source>
        <translation>Aus dem Archiv entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Test %1 is taken out of the archive. The archive records who removed it, when and why. Reason:</source>
        <extracomment>%1 is the test&apos;s archive id.</extracomment>
        <translation>Die Prüfung %1 wird aus dem Archiv entfernt. Das Archiv protokolliert, wer sie wann und warum entfernt hat. Grund:</translation>
    </message>
</context>
<context>
    <name>TArchiveTableModel</name>
    <message>
        <source>Date</source>
        <extracomment>The Archive window&apos;s columns: when each test was downloaded, its sensor, vehicle...</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Prüfort</translation>
    </message>
    <message>
        <source>Peak (N)</source>
        <translation>Spitzenwert (N)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>TBackgroundJob</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Compare Tests</source>
        <translation>Prüfungen vergleichen</translation>
    </message>
    <message>
        <source>Add Tests</source>
        <translation>Prüfungen hinzufügen</translation>
    </message>
    <message>
        <source>Test files (*.PED)</source>
        <translation>Prüfdateien (*.PED)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Dateien hinzufügen…</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set as Baseline</source>
        <translation>Als Referenz festlegen</translation>
    </message>
    <message>
        <source>Skipped files:</source>
        <translation>Übersprungene Dateien:</translation>
    </message>
    <message>
        <source>Tests:</source>
        <translation>Prüfungen:</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Where the tests are lined up: at their start, their first onset or their first peak.</extracomment>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>First onset</source>
        <translation>Erste Betätigung</translation>
    </message>
    <message>
        <source>First peak</source>
        <translation>Erster Spitzenwert</translation>
    </message>
    <message>
        <source>Align at:</source>
        <translation>Ausrichten an:</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>and %1 more (listed under the tests)</source>
        <translation>und %1 weitere (unter den Prüfungen aufgeführt)</translation>
    </message>
    <message>
        <source>1 file could not be read and was skipped:</source>
        <translation>1 Datei konnte nicht gelesen werden und wurde übersprungen:</translation>
    </message>
    <message>
        <source>%1 files could not be read and were skipped:</source>
        <translation>%1 Dateien konnten nicht gelesen werden und wurden übersprungen:</translation>
    </message>
    <message>
        <source>%1 (baseline)</source>
        <extracomment>The baseline test&apos;s entry in the list and the legend: %1 names the test.</extracomment>
        <translation>%1 (Referenz)</translation>
    </message>
    <message>
        <source>No brake application: drawn from its start.</source>
        <translation>Keine Bremsbetätigung: ab Prüfungsanfang gezeichnet.</translation>
    </message>
    <message>
        <source>Time from the first onset (s)</source>
        <translation>Zeit ab erstem Betätigungsbeginn (s)</translation>
    </message>
    <message>
        <source>Time from the first peak (s)</source>
        <translation>Zeit ab erstem Spitzenwert (s)</translation>
    </message>
    <message>
        <source>Clear Baseline</source>
        <translation>Referenz aufheben</translation>
    </message>
    <message>
        <source>The comparison could not be printed.</source>
        <translation>Der Vergleich konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>TDownloadWizard</name>
    <message>
        <source>Download Wizard</source>
        <translation>Auslese-Assistent</translation>
    </message>
    <message>
        <source>Step (1): Please connect the Pedal Effort Sensor to your computer using the supplied Serial Cable - plug the headphone jack end of the cable into the Pedal Effort Sensor, and connect the D9 connector end to a Serial Port on your computer.</source>
        <translation>Schritt (1): Verbinden Sie den Pedalkraftsensor über das mitgelieferte serielle Kabel mit Ihrem Computer: Stecken Sie den Klinkenstecker des Kabels in den Pedalkraftsensor und verbinden Sie den D9-Stecker mit einer seriellen Schnittstelle Ihres Computers.</translation>
    </message>
    <message>
        <source>Step (2): Select the Serial &amp;Port you have connected the Serial Cable to:</source>
        <translation>Schritt (2): Wählen Sie die serielle &amp;Schnittstelle, an die Sie das serielle Kabel angeschlossen haben:</translation>
    </message>
    <message>
        <source>Then click Next to continue.</source>
        <translation>Klicken Sie dann auf &quot;Weiter&quot;, um fortzufahren.</translation>
    </message>
    <message>
        <source>Step (3): If the Pedal Effort Sensor is currently switched on, switch it off now.</source>
        <translation>Schritt (3): Falls der Pedalkraftsensor gerade eingeschaltet ist, schalten Sie ihn jetzt aus.</translation>
    </message>
    <message>
        <source>Step (4): Switch on the Pedal Effort Sensor.  This software will automatically commence download when a connection is detected. </source>
        <translation>Schritt (4): Schalten Sie den Pedalkraftsensor ein.  Das Auslesen beginnt automatisch, sobald eine Verbindung erkannt wird. </translation>
    </message>
    <message>
        <source>If you are still stuck on this screen after Step (4), try switching Pedal Effort Sensor off and on again, also check that you have selected the correct Serial Port.</source>
        <translation>Falls diese Seite nach Schritt (4) weiterhin angezeigt wird, schalten Sie den Pedalkraftsensor aus und wieder ein und prüfen Sie außerdem, ob Sie die richtige serielle Schnittstelle gewählt haben.</translation>
    </message>
    <message>
        <source>Status: Waiting for connection...</source>
        <translation>Status: Warten auf Verbindung...</translation>
    </message>
    <message>
        <source>Status: Downloading...</source>
        <translation>Status: Daten werden ausgelesen...</translation>
    </message>
    <message>
        <source>Samples received: 0</source>
        <translation>Empfangene Messwerte: 0</translation>
    </message>
    <message>
        <source>Download completed.</source>
        <translation>Auslesen abgeschlossen.</translation>
    </message>
    <message>
        <source>Pedal Effort Sensor S/N:</source>
        <translation>Seriennr. des Pedalkraftsensors:</translation>
    </message>
    <message>
        <source>Test Duration (second):</source>
        <translation>Prüfdauer (Sekunden):</translation>
    </message>
    <message>
        <source>No. of Samples:</source>
        <translation>Anzahl Messwerte:</translation>
    </message>
    <message>
        <source>There is no data on the Pedal Effort Sensor.</source>
        <translation>Auf dem Pedalkraftsensor sind keine Daten vorhanden.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
    <message>
        <source>Samples received: %1</source>
        <translation>Empfangene Messwerte: %1</translation>
    </message>
    <message>
        <source>Please select a serial port.</source>
        <translation>Bitte wählen Sie eine serielle Schnittstelle.</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Auslesen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>&amp;Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Copy Graph</source>
        <translation>Diagramm &amp;kopieren</translation>
    </message>
    <message>
        <source>Save Graph As…</source>
        <translation>Diagramm speichern unter…</translation>
    </message>
    <message>
        <source>Fit Force Axis to Test</source>
        <translation>Kraftachse an Prüfung anpassen</translation>
    </message>
    <message>
        <source>Fit force axis</source>
        <translation>Kraftachse anpassen</translation>
    </message>
    <message>
        <source>The test&apos;s forces leave the scale: fit the force axis to the test (Fit Force Axis to Test in the graph&apos;s popup menu)</source>
        <translation>Die Kräfte der Prüfung liegen außerhalb der Skala: Passen Sie die Kraftachse an die Prüfung an (&quot;Kraftachse an Prüfung anpassen&quot; im Kontextmenü des Diagramms)</translation>
    </message>
    <message>
        <source>Force Unit</source>
        <translation>Krafteinheit</translation>
    </message>
    <message>
        <source>Average (%1):</source>
        <extracomment>%1 is the force unit&apos;s symbol (N, lbf, kgf, daN).</extracomment>
        <translation>Durchschnittskraft (%1):</translation>
    </message>
    <message>
        <source>Peak (%1):</source>
        <extracomment>The test&apos;s highest force; %1 is the force unit&apos;s symbol.</extracomment>
        <translation>Spitzenwert (%1):</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1 The choice applies until the program is closed.</source>
        <extracomment>%1 is the message that the settings file could not be written.</extracomment>
        <translation>%1 Die Auswahl gilt, bis das Programm beendet wird.</translation>
    </message>
    <message>
        <source>A&amp;nalysis</source>
        <translation>A&amp;nalyse</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Open Criteria Profile</source>
        <translation>Kriterienprofil öffnen</translation>
    </message>
    <message>
        <source>Criteria Profiles (*.json)</source>
        <translation>Kriterienprofile (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The window&apos;s caption for a downloaded test not saved yet.</extracomment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Add to Archive</source>
        <translation>Zum Archiv hinzufügen</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>Archiv…</translation>
    </message>
    <message>
        <source>The test was added to the test archive &quot;%1&quot;.</source>
        <translation>Die Prüfung wurde dem Prüfarchiv &quot;%1&quot; hinzugefügt.</translation>
    </message>
    <message>
        <source>The test is in the test archive &quot;%1&quot; already.</source>
        <translation>Die Prüfung ist bereits im Prüfarchiv &quot;%1&quot; vorhanden.</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Warnung: %1.</translation>
    </message>
    <message>
        <source>Archived test %1</source>
        <translation>Archivierte Prüfung %1</translation>
    </message>
    <message>
        <source>Compare Tests…</source>
        <translation>Prüfungen vergleichen…</translation>
    </message>
    <message>
        <source>The test details in file &quot;%1&quot; do not match the test: %2.</source>
        <extracomment>%2 says how: &quot;the test data was changed after its details were recorded&quot;.</extracomment>
        <translation>Die Prüfangaben in der Datei &quot;%1&quot; passen nicht zur Prüfung: %2.</translation>
    </message>
    <message>
        <source>Test Details…</source>
        <translation>Prüfangaben…</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program after it was opened, so the details were not written to it: they describe the test shown here, not what the file holds now.

Yes: save the test shown, with these details, as a new file.
No: open the file again as it is now (the details just entered are not kept).
Cancel: keep the details in the window only.</source>
        <extracomment>Yes, No and Cancel name the message box&apos;s buttons.</extracomment>
        <translation>Die Datei &quot;%1&quot; wurde nach dem Öffnen von einem anderen Programm geändert, daher wurden die Prüfangaben nicht in sie geschrieben: Sie beschreiben die hier angezeigte Prüfung, nicht den jetzigen Inhalt der Datei.

Ja: die angezeigte Prüfung mit diesen Angaben als neue Datei speichern.
Nein: die Datei in ihrem jetzigen Zustand erneut öffnen (die eben eingegebenen Angaben gehen verloren).
Abbrechen: die Angaben nur im Fenster behalten.</translation>
    </message>
    <message>
        <source>%1
The test is shown without its details.</source>
        <extracomment>%1 says that and why the test details could not be read.</extracomment>
        <translation>%1
Die Prüfung wird ohne ihre Prüfangaben angezeigt.</translation>
    </message>
    <message>
        <source>Exporting data to file &quot;%1&quot;...</source>
        <translation>Daten werden in die Datei &quot;%1&quot; exportiert...</translation>
    </message>
    <message>
        <source>Save Graph As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>Copying %1 rows to the clipboard...</source>
        <translation>%1 Zeilen werden in die Zwischenablage kopiert...</translation>
    </message>
    <message>
        <source>Failed to copy the rows to the clipboard.</source>
        <translation>Die Zeilen konnten nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <extracomment>The label of the sensor&apos;s calibration status among the test&apos;s details.</extracomment>
        <translation>Kalibrierung:</translation>
    </message>
    <message>
        <source>Pedal Effort Sensor Data file (*.PED)</source>
        <translation>Pedalkraftsensor-Datendatei (*.PED)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The title of the dialog that opens a PED file.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Export As</source>
        <translation>Exportieren als</translation>
    </message>
    <message>
        <source>Headings in the program&apos;s language</source>
        <translation>Überschriften in der Sprache des Programms</translation>
    </message>
    <message>
        <source>Do you want to save the data?</source>
        <translation>Möchten Sie die Daten speichern?</translation>
    </message>
    <message>
        <source>Add Folder to Archive…</source>
        <translation>Ordner zum Archiv hinzufügen…</translation>
    </message>
    <message>
        <source>Add Folder to Archive</source>
        <translation>Ordner zum Archiv hinzufügen</translation>
    </message>
    <message>
        <source>%1
The window goes on without the test archive until it can be opened again; tests to be archived meanwhile are kept on this computer and go into it then.</source>
        <extracomment>%1 says why the test archive cannot be used.</extracomment>
        <translation>%1
Das Fenster arbeitet ohne das Prüfarchiv weiter, bis es wieder geöffnet werden kann; in der Zwischenzeit zu archivierende Prüfungen werden auf diesem Computer aufbewahrt und dann in das Archiv übernommen.</translation>
    </message>
    <message>
        <source>Every test this window downloads, opens or saves is kept in the test archive &quot;%1&quot;, with your user name and the computer&apos;s name.
To keep tests only when you choose Add to Archive, set Automatic=false under [Archive] in the settings file &quot;%2&quot;.</source>
        <extracomment>%1 names the test archive, %2 the settings file.</extracomment>
        <translation>Jede Prüfung, die dieses Fenster ausliest, öffnet oder speichert, wird mit Ihrem Benutzernamen und dem Namen des Computers im Prüfarchiv &quot;%1&quot; abgelegt.
Um Prüfungen nur über &quot;Zum Archiv hinzufügen&quot; abzulegen, setzen Sie Automatic=false unter [Archive] in der Einstellungsdatei &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be reached now. The test is kept on this computer and goes into the archive when it can be reached again.</source>
        <extracomment>%1 names the test archive.</extracomment>
        <translation>Das Prüfarchiv &quot;%1&quot; ist derzeit nicht erreichbar. Die Prüfung wird auf diesem Computer aufbewahrt und in das Archiv übernommen, sobald es wieder erreichbar ist.</translation>
    </message>
    <message>
        <source>The test holds no samples; it is not archived.</source>
        <translation>Die Prüfung enthält keine Messwerte; sie wird nicht archiviert.</translation>
    </message>
    <message>
        <source>Sensor Register…</source>
        <translation>Sensorregister…</translation>
    </message>
    <message>
        <source>A&amp;rchive…</source>
        <translation>A&amp;rchiv…</translation>
    </message>
    <message>
        <source>&amp;Compare Tests…</source>
        <translation>Prüfungen &amp;vergleichen…</translation>
    </message>
    <message>
        <source>Sensor Re&amp;gister…</source>
        <translation>Sensorre&amp;gister…</translation>
    </message>
</context>
<context>
    <name>TPrint</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source> Printer </source>
        <translation> Drucker </translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source> Content Selection </source>
        <translation> Inhaltsauswahl </translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Ergebnisübersicht</translation>
    </message>
    <message>
        <source>Data &amp;Table</source>
        <translation>Daten&amp;tabelle</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>Dia&amp;gramm</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>Ana&amp;lyse</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>PDF file</source>
        <extracomment>The printer list&apos;s entry that prints the report to a PDF file.</extracomment>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Please select at least one content type.</source>
        <translation>Bitte wählen Sie mindestens einen Inhalt aus.</translation>
    </message>
    <message>
        <source>Printing the report...</source>
        <translation>Bericht wird gedruckt...</translation>
    </message>
    <message>
        <source>Failed to print the report on &quot;%1&quot;.</source>
        <extracomment>%1 is the printer or the PDF file.</extracomment>
        <translation>Der Bericht konnte nicht auf &quot;%1&quot; gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>TSensorRegisterForm</name>
    <message>
        <source>Serial No.</source>
        <extracomment>The Sensor Register window&apos;s columns.</extracomment>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Kalibrierschein</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Labor</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Overdue</source>
        <extracomment>A sensor&apos;s calibration: past its due day, due within a month, or neither.</extracomment>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Bald fällig</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Gültig</translation>
    </message>
    <message>
        <source>Sensor Register</source>
        <extracomment>The title of the window of the sensors and their calibration.</extracomment>
        <translation>Sensorregister</translation>
    </message>
    <message>
        <source>&amp;Serial No.:</source>
        <translation>Se&amp;riennr.:</translation>
    </message>
    <message>
        <source>&amp;Calibrated on:</source>
        <translation>&amp;Kalibriert am:</translation>
    </message>
    <message>
        <source>&amp;Due on:</source>
        <translation>&amp;Fällig am:</translation>
    </message>
    <message>
        <source>Cer&amp;tificate:</source>
        <translation>Kalibrier&amp;schein:</translation>
    </message>
    <message>
        <source>&amp;Laboratory:</source>
        <translation>&amp;Labor:</translation>
    </message>
    <message>
        <source>Re&amp;marks:</source>
        <translation>Be&amp;merkungen:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Remove…</source>
        <translation>&amp;Entfernen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Due soon: within %1 days.</source>
        <extracomment>How the window marks sensors; %1 is a number of days.</extracomment>
        <translation>Bald fällig: innerhalb von %1 Tagen.</translation>
    </message>
    <message>
        <source>Sensor %1 is in the register already. Replace its calibration?</source>
        <extracomment>%1 is a sensor&apos;s serial number.</extracomment>
        <translation>Der Sensor %1 ist bereits im Register. Seine Kalibrierung ersetzen?</translation>
    </message>
    <message>
        <source>Remove sensor %1 from the register? Its tests are then shown as made with a sensor not in the register.</source>
        <extracomment>%1 is a sensor&apos;s serial number.</extracomment>
        <translation>Sensor %1 aus dem Register entfernen? Seine Prüfungen werden dann als mit einem Sensor durchgeführt angezeigt, der nicht im Register ist.</translation>
    </message>
    <message>
        <source>%1
The sensor register was not changed.</source>
        <extracomment>%1 says why the archive refused.</extracomment>
        <translation>%1
Das Sensorregister wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>TTarvixApplication</name>
    <message>
        <source>Not enough memory for this command. The test on display is kept.</source>
        <translation>Nicht genügend Arbeitsspeicher für diesen Befehl. Die angezeigte Prüfung bleibt erhalten.</translation>
    </message>
    <message>
        <source>tarvix: unknown language &quot;%1&quot; (%2); the program speaks English.</source>
        <translation>tarvix: unbekannte Sprache &quot;%1&quot; (%2); das Programm verwendet Englisch.</translation>
    </message>
    <message>
        <source>The name of the file &quot;%1&quot; is not valid UTF-8; rename the file and open it again.</source>
        <translation>Der Name der Datei &quot;%1&quot; ist kein gültiges UTF-8; benennen Sie die Datei um und öffnen Sie sie erneut.</translation>
    </message>
</context>
<context>
    <name>TTestDetailsForm</name>
    <message>
        <source>Test Details</source>
        <translation>Prüfangaben</translation>
    </message>
    <message>
        <source>e.g. laden, unladen</source>
        <translation>z. B. beladen, unbeladen</translation>
    </message>
    <message>
        <source>cold</source>
        <extracomment>Suggestions for the brakes&apos; condition during the test; the chosen one is kept as typed.</extracomment>
        <translation>kalt</translation>
    </message>
    <message>
        <source>hot</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>after repair</source>
        <translation>nach Reparatur</translation>
    </message>
    <message>
        <source>&amp;Make:</source>
        <translation>&amp;Hersteller:</translation>
    </message>
    <message>
        <source>M&amp;odel:</source>
        <translation>&amp;Modell:</translation>
    </message>
    <message>
        <source>&amp;Registration or VIN:</source>
        <translation>&amp;Kennzeichen oder FIN:</translation>
    </message>
    <message>
        <source>Odometer (&amp;km):</source>
        <translation>Kilometer&amp;stand (km):</translation>
    </message>
    <message>
        <source>&amp;Load condition:</source>
        <translation>&amp;Beladungszustand:</translation>
    </message>
    <message>
        <source>&amp;Procedure or profile:</source>
        <translation>&amp;Verfahren oder Profil:</translation>
    </message>
    <message>
        <source>&amp;Brake condition:</source>
        <translation>Bremsen&amp;zustand:</translation>
    </message>
    <message>
        <source>Op&amp;erator:</source>
        <translation>&amp;Prüfer:</translation>
    </message>
    <message>
        <source>&amp;Site:</source>
        <translation>Prüf&amp;ort:</translation>
    </message>
    <message>
        <source>Ambient &amp;temperature (°C):</source>
        <translation>&amp;Umgebungstemperatur (°C):</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
    <message>
        <source>This is not a number the field can hold. Type it with digits and one decimal mark, or leave the field empty.</source>
        <translation>Dies ist keine Zahl, die das Feld aufnehmen kann. Geben Sie sie mit Ziffern und höchstens einem Dezimaltrennzeichen ein oder lassen Sie das Feld leer.</translation>
    </message>
</context>
<context>
    <name>TestFiles</name>
    <message>
        <source>The folder &quot;%1&quot; holds no PED files.</source>
        <translation>Der Ordner &quot;%1&quot; enthält keine PED-Dateien.</translation>
    </message>
</context>
<context>
    <name>TestRecord</name>
    <message>
        <source>%1 at offset %2</source>
        <extracomment>%1 is what is wrong with the JSON text, %2 where.</extracomment>
        <translation>%1 an Position %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is not a text</source>
        <translation>das Feld &quot;%1&quot; ist kein Text</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is not a number</source>
        <translation>das Feld &quot;%1&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is not a date and time</source>
        <translation>das Feld &quot;%1&quot; ist kein Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Registration or VIN:</source>
        <translation>Kennzeichen oder FIN:</translation>
    </message>
    <message>
        <source>Odometer (km):</source>
        <translation>Kilometerstand (km):</translation>
    </message>
    <message>
        <source>Load condition:</source>
        <translation>Beladungszustand:</translation>
    </message>
    <message>
        <source>Procedure or profile:</source>
        <translation>Verfahren oder Profil:</translation>
    </message>
    <message>
        <source>Brake condition:</source>
        <translation>Bremsenzustand:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Prüfer:</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Prüfort:</translation>
    </message>
    <message>
        <source>Ambient temperature (°C):</source>
        <translation>Umgebungstemperatur (°C):</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Data changed before:</source>
        <translation>Daten geändert vor:</translation>
    </message>
    <message>
        <source>Details written:</source>
        <translation>Angaben geschrieben:</translation>
    </message>
    <message>
        <source>Details changed:</source>
        <translation>Angaben geändert:</translation>
    </message>
    <message>
        <source>Recorded SHA-256:</source>
        <translation>Erfasster SHA-256:</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Warnung:</translation>
    </message>
    <message>
        <source>The test details in file &quot;%1&quot; could not be read.</source>
        <translation>Die Prüfangaben in der Datei &quot;%1&quot; konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The test details in file &quot;%1&quot; could not be read: %2.</source>
        <extracomment>%2 is the reason.</extracomment>
        <translation>Die Prüfangaben in der Datei &quot;%1&quot; konnten nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>the test data was changed after its details were recorded</source>
        <translation>die Prüfdaten wurden nach der Erfassung ihrer Prüfangaben geändert</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; holds the control character %2</source>
        <extracomment>%1 is the field&apos;s key, %2 a character code such as U+0000.</extracomment>
        <translation>das Feld &quot;%1&quot; enthält das Steuerzeichen %2</translation>
    </message>
</context>
<context>
    <name>Trend</name>
    <message>
        <source>Peak</source>
        <extracomment>The figures a trend of archived tests follows.</extracomment>
        <translation>Spitzenwert</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnittskraft</translation>
    </message>
    <message>
        <source>Plateau mean</source>
        <translation>Plateau-Mittelwert</translation>
    </message>
    <message>
        <source>Rise rate</source>
        <translation>Anstiegsrate</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>TrendReport</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Trend of archived tests</source>
        <translation>Trend archivierter Prüfungen</translation>
    </message>
    <message>
        <source>The print-out could not be written.</source>
        <translation>Der Ausdruck konnte nicht geschrieben werden.</translation>
    </message>
</context>
</TS>
