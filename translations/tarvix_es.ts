<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Analysis</name>
    <message>
        <source>Start (s)</source>
        <extracomment>The applications table&apos;s headings; %1 is a unit (N, lbf, N/s, N·s...).</extracomment>
        <translation>Inicio (s)</translation>
    </message>
    <message>
        <source>End (s)</source>
        <translation>Fin (s)</translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <translation>Duración (s)</translation>
    </message>
    <message>
        <source>Peak (%1)</source>
        <translation>Pico (%1)</translation>
    </message>
    <message>
        <source>At (s)</source>
        <extracomment>The time of the application&apos;s peak.</extracomment>
        <translation>En (s)</translation>
    </message>
    <message>
        <source>Mean (%1)</source>
        <translation>Media de accionamiento (%1)</translation>
    </message>
    <message>
        <source>Plateau mean (%1)</source>
        <translation>Media de meseta (%1)</translation>
    </message>
    <message>
        <source>Plateau (s)</source>
        <translation>Meseta (s)</translation>
    </message>
    <message>
        <source>Rise rate (%1)</source>
        <translation>Vel. de subida (%1)</translation>
    </message>
    <message>
        <source>Impulse (%1)</source>
        <translation>Impulso (%1)</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>The end of an application still pressed at the last sample.</extracomment>
        <translation>abierto</translation>
    </message>
    <message>
        <source>application %1: </source>
        <extracomment>Leads a rule&apos;s measure of one application: &quot;application 2: 512.30 N Fail&quot;.</extracomment>
        <translation>accionamiento %1: </translation>
    </message>
    <message>
        <source>Decision rule: guard band w. A value inside the limit by more than w passes, inside by w or less is a conditional pass, beyond the limit by w or less a conditional fail, beyond by more than w a fail; rules without a guard band use simple acceptance.</source>
        <translation>Regla de decisión: banda de guarda w. Un valor dentro del límite por más de w es apto; dentro por w o menos, apto condicional; fuera del límite por w o menos, no apto condicional; fuera por más de w, no apto; las reglas sin banda de guarda usan aceptación simple.</translation>
    </message>
    <message>
        <source>Decision rule: simple acceptance. A value on or inside the limit passes, a value beyond it fails; the measurement uncertainty is not taken into account.</source>
        <translation>Regla de decisión: aceptación simple. Un valor en el límite o dentro de él es apto; un valor fuera de él no es apto; no se tiene en cuenta la incertidumbre de medida.</translation>
    </message>
    <message>
        <source> A time figure that needs a finer resolution than one sample period is not verifiable.</source>
        <extracomment>Follows the decision rule&apos;s sentence, after a blank.</extracomment>
        <translation> Un valor de tiempo que requiera una resolución más fina que un periodo de muestreo no es verificable.</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with simple acceptance, the test conforms (%2).</source>
        <extracomment>%1 is the profile&apos;s name, %2 the verdict (Pass, Conditional pass...).</extracomment>
        <translation>Declaración de conformidad: respecto a “%1”, con aceptación simple, el ensayo es conforme (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with simple acceptance, the test does not conform (%2).</source>
        <translation>Declaración de conformidad: respecto a “%1”, con aceptación simple, el ensayo no es conforme (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with simple acceptance, the test cannot be decided (%2).</source>
        <translation>Declaración de conformidad: respecto a “%1”, con aceptación simple, no se puede determinar si el ensayo es conforme (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with a guard band w, the test conforms (%2).</source>
        <translation>Declaración de conformidad: respecto a “%1”, con una banda de guarda w, el ensayo es conforme (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with a guard band w, the test does not conform (%2).</source>
        <translation>Declaración de conformidad: respecto a “%1”, con una banda de guarda w, el ensayo no es conforme (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with a guard band w, the test cannot be decided (%2).</source>
        <translation>Declaración de conformidad: respecto a “%1”, con una banda de guarda w, no se puede determinar si el ensayo es conforme (%2).</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursores</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Std. dev.</source>
        <translation>Desv. est.</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Impulse</source>
        <translation>Impulso</translation>
    </message>
    <message>
        <source>%1, sensor calibration overdue</source>
        <extracomment>Follows a verdict: &quot;Pass, sensor calibration overdue&quot;; %1 is the verdict.</extracomment>
        <translation>%1, calibración del sensor vencida</translation>
    </message>
    <message>
        <source>%1, sensor not in the register</source>
        <extracomment>Follows a verdict: &quot;Pass, sensor not in the register&quot;; %1 is the verdict.</extracomment>
        <translation>%1, sensor no incluido en el registro</translation>
    </message>
    <message>
        <source>%1, no calibration on record for the test&apos;s day</source>
        <extracomment>Follows a verdict; %1 is the verdict. The test is older than the sensor&apos;s first calibration.</extracomment>
        <translation>%1, sin calibración registrada para el día del ensayo</translation>
    </message>
    <message>
        <source>The sensor&apos;s calibration is not recorded.</source>
        <translation>La calibración del sensor no está registrada.</translation>
    </message>
    <message>
        <source>No statement of conformity: the sensor&apos;s calibration was overdue on the test&apos;s day.</source>
        <translation>Sin declaración de conformidad: la calibración del sensor estaba vencida el día del ensayo.</translation>
    </message>
    <message>
        <source>No statement of conformity: the sensor is not in the register of calibrated sensors.</source>
        <translation>Sin declaración de conformidad: el sensor no está en el registro de sensores calibrados.</translation>
    </message>
    <message>
        <source>No statement of conformity: the sensor has no calibration on record for the test&apos;s day.</source>
        <translation>Sin declaración de conformidad: el sensor no tiene ninguna calibración registrada para el día del ensayo.</translation>
    </message>
</context>
<context>
    <name>AnswerTimeOut</name>
    <message>
        <source>the setting [Download] AnswerTimeOut=%1 is not a number of seconds from 1 to 600; %2 seconds are used</source>
        <extracomment>%1 is the value found in the settings file; %2 the seconds used instead.</extracomment>
        <translation>la configuración [Download] AnswerTimeOut=%1 no es un número de segundos de 1 a 600; se usan %2 segundos</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>no schema version</source>
        <translation>sin versión de esquema</translation>
    </message>
    <message>
        <source>the test vanished</source>
        <translation>el ensayo desapareció</translation>
    </message>
    <message>
        <source>Sensor not in the register</source>
        <translation>Sensor no incluido en el registro</translation>
    </message>
    <message>
        <source>Calibration overdue since %1</source>
        <translation>Calibración vencida desde el %1</translation>
    </message>
    <message>
        <source>Calibrated %1, due %2</source>
        <extracomment>%1 is the date of the sensor&apos;s calibration, %2 the date the next one is due.</extracomment>
        <translation>Calibrado el %1, vence el %2</translation>
    </message>
    <message>
        <source>Calibrated %1, certificate %2, due %3</source>
        <extracomment>%1 is the date of the sensor&apos;s calibration, %2 its certificate, %3 the date the next one is due.</extracomment>
        <translation>Calibrado el %1, certificado %2, vence el %3</translation>
    </message>
    <message>
        <source>The test archive cannot be used: %1.</source>
        <translation>El histórico de ensayos no se puede usar: %1.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be opened: the database driver %2 is not installed (Debian package libqt6sql6-sqlite or libqt6sql6-psql).</source>
        <extracomment>%1 is the archive, %2 the name of the database driver.</extracomment>
        <translation>El histórico de ensayos &quot;%1&quot; no se puede abrir: el controlador de base de datos %2 no está instalado (paquete de Debian libqt6sql6-sqlite o libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be reached. Check the address and that the database server is running.</source>
        <translation>No se puede acceder al histórico de ensayos &quot;%1&quot;. Compruebe la dirección y que el servidor de base de datos esté en marcha.</translation>
    </message>
    <message>
        <source>The connection to the test archive &quot;%1&quot; was lost; the operation under way was not kept.</source>
        <translation>Se perdió la conexión con el histórico de ensayos &quot;%1&quot;; la operación en curso no se conservó.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; was made by a later version of the program (schema version %2; this version knows up to %3). Use a later version.</source>
        <extracomment>%1 is the archive, %2 its schema version, %3 the newest this version knows.</extracomment>
        <translation>El histórico de ensayos &quot;%1&quot; se creó con una versión posterior del programa (versión de esquema %2; esta versión admite hasta la %3). Use una versión posterior.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; is damaged or is no test archive; it was left as it is.</source>
        <translation>El histórico de ensayos &quot;%1&quot; está dañado o no es un histórico de ensayos; se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; stayed locked by another program; try again later.</source>
        <translation>El histórico de ensayos &quot;%1&quot; siguió bloqueado por otro programa; vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; could not be written; nothing of the operation under way was kept.</source>
        <translation>No se pudo escribir en el histórico de ensayos &quot;%1&quot;; no se conservó nada de la operación en curso.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; refused the operation.</source>
        <translation>El histórico de ensayos &quot;%1&quot; rechazó la operación.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; has no such entry.</source>
        <translation>El histórico de ensayos &quot;%1&quot; no tiene esa entrada.</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>el servidor no respondió en %1 s</translation>
    </message>
    <message>
        <source>a text holds the character U+0000</source>
        <translation>un texto contiene el carácter U+0000</translation>
    </message>
    <message>
        <source>a removal needs a reason on one line</source>
        <translation>una retirada requiere un motivo en una sola línea</translation>
    </message>
    <message>
        <source>the archive keeps no record of removals</source>
        <translation>el histórico no guarda constancia de las retiradas</translation>
    </message>
    <message>
        <source>a search text is longer than %1 characters</source>
        <extracomment>%1 is the longest search text allowed, in characters.</extracomment>
        <translation>un texto de búsqueda tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>No calibration on record for the test&apos;s day (calibrated %1)</source>
        <extracomment>%1 is the date of the sensor&apos;s first calibration on record, later than the test.</extracomment>
        <translation>Sin calibración registrada para el día del ensayo (calibrado el %1)</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be reached: %2 Check the address, the user name and password, and that the database server is running.</source>
        <extracomment>%1 is the archive, %2 the server&apos;s reason.</extracomment>
        <translation>No se puede acceder al histórico de ensayos &quot;%1&quot;: %2 Compruebe la dirección, el nombre de usuario y la contraseña, y que el servidor de base de datos esté en marcha.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be opened or created. Check that its folder is there and may be written.</source>
        <translation>El histórico de ensayos &quot;%1&quot; no se puede abrir ni crear. Compruebe que su carpeta existe y que se puede escribir en ella.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be opened or created: %2 Check that its folder is there and may be written.</source>
        <extracomment>%1 is the archive file, %2 the system&apos;s reason.</extracomment>
        <translation>El histórico de ensayos &quot;%1&quot; no se puede abrir ni crear: %2 Compruebe que su carpeta existe y que se puede escribir en ella.</translation>
    </message>
    <message>
        <source>The connection to the test archive &quot;%1&quot; was lost (%2); the operation under way was not kept.</source>
        <extracomment>%1 is the archive, %2 the reason.</extracomment>
        <translation>Se perdió la conexión con el histórico de ensayos &quot;%1&quot; (%2); la operación en curso no se conservó.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>&quot;%1&quot; needs a value</source>
        <translation>&quot;%1&quot; necesita un valor</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (text, csv, json)</source>
        <translation>formato desconocido &quot;%1&quot; (text, csv, json)</translation>
    </message>
    <message>
        <source>tarvix-cli: the calibration status is left out: %1</source>
        <extracomment>%1 says why the test archive cannot be used.</extracomment>
        <translation>tarvix-cli: se omite el estado de calibración: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Samples: %1 at %2 per second (times ± %3 s)</source>
        <extracomment>%1 is the number of samples, %2 the sample rate, %3 the time resolution in seconds.</extracomment>
        <translation>Muestras: %1 a %2 por segundo (tiempos ± %3 s)</translation>
    </message>
    <message>
        <source>Samples: %1 at %2 per second (no time axis: time figures are shown as —)</source>
        <translation>Muestras: %1 a %2 por segundo (sin eje de tiempo: los valores de tiempo se muestran como —)</translation>
    </message>
    <message>
        <source>Applications: %1</source>
        <extracomment>The number of brake applications found in the test.</extracomment>
        <translation>Accionamientos: %1</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <extracomment>%1 is the criteria profile&apos;s name.</extracomment>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>Rule %1: %2: %3</source>
        <extracomment>%1 is the rule&apos;s number, %2 the rule in words, %3 its verdict.</extracomment>
        <translation>Regla %1: %2: %3</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Dictamen: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a force in newtons, not &quot;%2&quot;</source>
        <translation>&quot;%1&quot; requiere una fuerza en newtons, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (text, json, csv)</source>
        <translation>formato desconocido &quot;%1&quot; (text, json, csv)</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>expects at least one PED file</source>
        <translation>requiere al menos un archivo PED</translation>
    </message>
    <message>
        <source>tarvix-cli: archive: %1 Tests are archived without a verdict.</source>
        <extracomment>%1 says why the criteria profile cannot be used.</extracomment>
        <translation>tarvix-cli: archive: %1 Los ensayos se archivan sin dictamen.</translation>
    </message>
    <message>
        <source>add expects PED files or folders</source>
        <translation>add requiere archivos PED o carpetas</translation>
    </message>
    <message>
        <source>added</source>
        <extracomment>What happened to a test given to the archive.</extracomment>
        <translation>añadido</translation>
    </message>
    <message>
        <source>already present</source>
        <translation>ya presente</translation>
    </message>
    <message>
        <source>%1 added, %2 already present, %3 unreadable</source>
        <extracomment>The numbers of tests added, present before and not readable.</extracomment>
        <translation>%1 añadidos, %2 ya presentes, %3 ilegibles</translation>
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
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Peak (N)</source>
        <translation>Pico (N)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Dictamen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; expects a date YYYY-MM-DD, not &quot;%2&quot;</source>
        <translation>&quot;%1&quot; requiere una fecha YYYY-MM-DD, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;--serial&quot; expects a serial number, not &quot;%1&quot;</source>
        <translation>&quot;--serial&quot; requiere un número de serie, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;--limit&quot; expects a positive number, not &quot;%1&quot;</source>
        <translation>&quot;--limit&quot; requiere un número positivo, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown verdict &quot;%1&quot; (%2)</source>
        <translation>dictamen desconocido &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;--sensor&quot; expects %1, not &quot;%2&quot;</source>
        <translation>&quot;--sensor&quot; requiere %1, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;--sort&quot; expects one of %1</source>
        <translation>&quot;--sort&quot; requiere uno de estos valores: %1</translation>
    </message>
    <message>
        <source>list does not take &quot;%1&quot;</source>
        <translation>list no admite &quot;%1&quot;</translation>
    </message>
    <message>
        <source>trend expects a figure (%1) and an output PNG, SVG or PDF file</source>
        <translation>trend requiere una magnitud (%1) y un archivo de salida PNG, SVG o PDF</translation>
    </message>
    <message>
        <source>unknown figure &quot;%1&quot; (%2)</source>
        <translation>magnitud desconocida &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; names no graph type; use .png, .svg or .pdf</source>
        <translation>la salida &quot;%1&quot; no indica ningún tipo de gráfico; use .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>get expects an archive id or SHA-256 and an output PED file</source>
        <translation>get requiere un id del histórico o un SHA-256 y un archivo PED de salida</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an archive id nor a SHA-256</source>
        <translation>&quot;%1&quot; no es ni un id del histórico ni un SHA-256</translation>
    </message>
    <message>
        <source>tarvix-cli: archive: no test &quot;%1&quot; in the test archive &quot;%2&quot;</source>
        <translation>tarvix-cli: archive: no hay ningún ensayo &quot;%1&quot; en el histórico de ensayos &quot;%2&quot;</translation>
    </message>
    <message>
        <source>verify does not take &quot;%1&quot;</source>
        <translation>verify no admite &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 %2: the stored test no longer has this SHA-256 (its bytes have %3)</source>
        <extracomment>%1 is the test&apos;s archive id, %2 its SHA-256, %3 the SHA-256 of its bytes now (or none).</extracomment>
        <translation>%1 %2: el ensayo almacenado ya no tiene este SHA-256 (sus bytes tienen %3)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 tests checked, %2 changed</source>
        <translation>%1 ensayos comprobados, %2 modificados</translation>
    </message>
    <message>
        <source>unknown alignment &quot;%1&quot; (start, onset, peak)</source>
        <translation>alineación desconocida &quot;%1&quot; (start, onset, peak)</translation>
    </message>
    <message>
        <source>expects at least one PED file or folder</source>
        <translation>requiere al menos un archivo PED o una carpeta</translation>
    </message>
    <message>
        <source>tarvix-cli: compare: no test to compare</source>
        <translation>tarvix-cli: compare: no hay ningún ensayo que comparar</translation>
    </message>
    <message>
        <source>the baseline &quot;%1&quot; is none of the %2 tests compared</source>
        <translation>la referencia &quot;%1&quot; no es ninguno de los %2 ensayos comparados</translation>
    </message>
    <message>
        <source>Tests: %1, aligned at: %2</source>
        <extracomment>%1 is the number of tests, %2 where they are aligned: start, onset or peak (as the option says).</extracomment>
        <translation>Ensayos: %1, alineados en: %2</translation>
    </message>
    <message>
        <source>Baseline: %1</source>
        <translation>Referencia: %1</translation>
    </message>
    <message>
        <source>%1: no application; not aligned</source>
        <translation>%1: sin accionamiento; no alineado</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot;</source>
        <translation>Escribiendo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>expects an input PED file and an output file</source>
        <translation>requiere un archivo PED de entrada y un archivo de salida</translation>
    </message>
    <message>
        <source>cannot write files of type &quot;%1&quot;</source>
        <translation>no se pueden escribir archivos de tipo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is for CSV outputs</source>
        <translation>&quot;%1&quot; es para salidas CSV</translation>
    </message>
    <message>
        <source>&quot;--set&quot; expects KEY=VALUE with KEY one of %1</source>
        <translation>&quot;--set&quot; requiere KEY=VALUE, con KEY uno de %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; expects a number (with a decimal point), not &quot;%2&quot;</source>
        <translation>&quot;%1&quot; requiere un número (con punto decimal), no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Test archive: details updated in %1</source>
        <translation>Histórico de ensayos: detalles actualizados en %1</translation>
    </message>
    <message>
        <source>&quot;--set&quot; needs KEY=VALUE</source>
        <translation>&quot;--set&quot; requiere KEY=VALUE</translation>
    </message>
    <message>
        <source>expects one PED file</source>
        <translation>requiere un archivo PED</translation>
    </message>
    <message>
        <source>%1: no test details recorded</source>
        <translation>%1: no hay detalles del ensayo registrados</translation>
    </message>
    <message>
        <source>the details cannot be kept</source>
        <translation>no se pueden conservar los detalles</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--port takes a port number from 1 to 20</source>
        <translation>--port admite un número de puerto de 1 a 20</translation>
    </message>
    <message>
        <source>--device takes a device path</source>
        <translation>--device admite una ruta de dispositivo</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds above 0</source>
        <translation>--timeout admite un número de segundos mayor que 0</translation>
    </message>
    <message>
        <source>give one of --port and --device</source>
        <translation>indique --port o --device, solo uno de ellos</translation>
    </message>
    <message>
        <source>--out FILE.PED is missing</source>
        <translation>falta --out FILE.PED</translation>
    </message>
    <message>
        <source>Samples received: %1</source>
        <translation>Muestras recibidas: %1</translation>
    </message>
    <message>
        <source>No Pedal Effort Sensor answered on serial port &quot;%1&quot; within %2 seconds.  Switch the sensor on, and check the serial port.</source>
        <translation>Ningún sensor de fuerza en el pedal respondió en el puerto serie &quot;%1&quot; en %2 segundos.  Encienda el sensor y compruebe el puerto serie.</translation>
    </message>
    <message>
        <source>&quot;--profile&quot; needs a value</source>
        <translation>&quot;--profile&quot; necesita un valor</translation>
    </message>
    <message>
        <source>&quot;--size&quot; needs a value</source>
        <translation>&quot;--size&quot; necesita un valor</translation>
    </message>
    <message>
        <source>&quot;--size&quot; takes WIDTHxHEIGHT in pixels, each 1 to %1, not &quot;%2&quot;</source>
        <translation>&quot;--size&quot; admite ANCHOxALTO en píxeles, cada uno de 1 a %1, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>expects an input PED file and an output PNG, SVG or PDF file</source>
        <translation>requiere un archivo PED de entrada y un archivo de salida PNG, SVG o PDF</translation>
    </message>
    <message>
        <source>&quot;--profile&quot; goes with &quot;--analysis&quot;</source>
        <translation>&quot;--profile&quot; va con &quot;--analysis&quot;</translation>
    </message>
    <message>
        <source>Test details: %1</source>
        <extracomment>%1 is the file of the test details.</extracomment>
        <translation>Detalles del ensayo: %1</translation>
    </message>
    <message>
        <source>Test data: %1</source>
        <extracomment>%1 says whether the test data still matches its details.</extracomment>
        <translation>Datos del ensayo: %1</translation>
    </message>
    <message>
        <source>matches its details</source>
        <translation>coinciden con sus detalles</translation>
    </message>
    <message>
        <source>expects exactly one PED file</source>
        <translation>requiere exactamente un archivo PED</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <extracomment>The date and time the test was downloaded from the sensor.</extracomment>
        <translation>Descargado:</translation>
    </message>
    <message>
        <source>Sample rate:</source>
        <translation>Frecuencia de muestreo:</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Muestras:</translation>
    </message>
    <message>
        <source>Duration (s):</source>
        <translation>Duración (s):</translation>
    </message>
    <message>
        <source>Average (%1):</source>
        <extracomment>%1 is the force unit&apos;s symbol.</extracomment>
        <translation>Fuerza media (%1):</translation>
    </message>
    <message>
        <source>Peak (%1):</source>
        <extracomment>The test&apos;s highest force; %1 is the force unit&apos;s symbol.</extracomment>
        <translation>Pico (%1):</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <extracomment>%1 is the sensor&apos;s calibration status.</extracomment>
        <translation>Calibración: %1</translation>
    </message>
    <message>
        <source>tarvix-cli: warning: %1; its settings are not used</source>
        <extracomment>%1 says why the settings file cannot be read.</extracomment>
        <translation>tarvix-cli: advertencia: %1; no se usa su configuración</translation>
    </message>
    <message>
        <source>the device &quot;%1&quot; begins or ends with a blank</source>
        <translation>el dispositivo &quot;%1&quot; empieza o termina con un espacio</translation>
    </message>
    <message>
        <source>the device &quot;%1&quot; is not an absolute path (for example /dev/ttyUSB0)</source>
        <translation>el dispositivo &quot;%1&quot; no es una ruta absoluta (por ejemplo /dev/ttyUSB0)</translation>
    </message>
    <message>
        <source>the device name holds a control character</source>
        <translation>el nombre del dispositivo contiene un carácter de control</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a character device</source>
        <translation>&quot;%1&quot; no es un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; use set or reset</source>
        <translation>acción desconocida &quot;%1&quot;; use set o reset</translation>
    </message>
    <message>
        <source>set takes a port number and a device</source>
        <translation>set requiere un número de puerto y un dispositivo</translation>
    </message>
    <message>
        <source>reset takes a port number</source>
        <translation>reset requiere un número de puerto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number from 1 to %2</source>
        <translation>&quot;%1&quot; no es un número de puerto de 1 a %2</translation>
    </message>
    <message>
        <source>expects an input PED file and an output PDF file</source>
        <translation>requiere un archivo PED de entrada y un archivo PDF de salida</translation>
    </message>
    <message>
        <source>Please select at least one content type.</source>
        <translation>Seleccione al menos un tipo de contenido.</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <extracomment>The label of the sensor&apos;s calibration status among the test&apos;s details.</extracomment>
        <translation>Calibración:</translation>
    </message>
    <message>
        <source>Writing the report &quot;%1&quot;</source>
        <translation>Escribiendo el informe &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratorio</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>set expects one serial number</source>
        <translation>set requiere un único número de serie</translation>
    </message>
    <message>
        <source>set needs --calibrated and --due as YYYY-MM-DD</source>
        <translation>set requiere --calibrated y --due como YYYY-MM-DD</translation>
    </message>
    <message>
        <source>remove expects one serial number</source>
        <translation>remove requiere un único número de serie</translation>
    </message>
    <message>
        <source>tarvix-cli: sensors: the register of &quot;%1&quot; has no sensor %2</source>
        <translation>tarvix-cli: sensors: el registro de &quot;%1&quot; no tiene el sensor %2</translation>
    </message>
    <message>
        <source>expects list, set or remove</source>
        <translation>requiere list, set o remove</translation>
    </message>
    <message>
        <source>expects one or more PED files</source>
        <translation>requiere uno o más archivos PED</translation>
    </message>
    <message>
        <source>%1: OK</source>
        <extracomment>A test whose data still matches its details; %1 is its file.</extracomment>
        <translation>%1: correcto</translation>
    </message>
    <message>
        <source>FILE.PED [--unit U]</source>
        <extracomment>A command&apos;s arguments in the usage text: keep the option names (--unit) and the words between | (text|json) as they are; the placeholders in capitals may be translated.</extracomment>
        <translation>FILE.PED [--unit U]</translation>
    </message>
    <message>
        <source>print the test held in a PED file</source>
        <extracomment>What a command does, in the usage text.</extracomment>
        <translation>muestra el ensayo contenido en un archivo PED</translation>
    </message>
    <message>
        <source>IN.PED OUT [--semicolon] [--unit U] [--localized-headings]</source>
        <translation>IN.PED OUT [--semicolon] [--unit U] [--localized-headings]</translation>
    </message>
    <message>
        <source>read a PED file and write it to OUT; the type follows OUT&apos;s extension (.PED, .CSV, .XLS); --semicolon: CSV with &apos;;&apos; and a decimal comma; --unit: the forces of a CSV or XLS output</source>
        <translation>lee un archivo PED y lo escribe en OUT; el tipo depende de la extensión de OUT (.PED, .CSV, .XLS); --semicolon: CSV con &apos;;&apos; y coma decimal; --unit: las fuerzas de una salida CSV o XLS</translation>
    </message>
    <message>
        <source>(--port N | --device PATH) --out FILE.PED [--timeout SECONDS]</source>
        <translation>(--port N | --device PATH) --out FILE.PED [--timeout SECONDS]</translation>
    </message>
    <message>
        <source>download a test from the sensor and save it</source>
        <translation>descarga un ensayo del sensor y lo guarda</translation>
    </message>
    <message>
        <source>[set N DEVICE | reset N]</source>
        <translation>[set N DEVICE | reset N]</translation>
    </message>
    <message>
        <source>list COM1 to COM20 with their devices, or set or reset the device of COMN</source>
        <translation>enumera COM1 a COM20 con sus dispositivos, o establece o restablece el dispositivo de COMN</translation>
    </message>
    <message>
        <source>IN.PED OUT.PDF [--landscape] [--no-summary] [--no-table] [--no-graph] [--details] [--analysis [--profile NAME|FILE]] [--unit U]</source>
        <translation>IN.PED OUT.PDF [--landscape] [--no-summary] [--no-table] [--no-graph] [--details] [--analysis [--profile NAME|FILE]] [--unit U]</translation>
    </message>
    <message>
        <source>print the report of a PED file to an A4 PDF file</source>
        <translation>imprime el informe de un archivo PED en un archivo PDF A4</translation>
    </message>
    <message>
        <source>IN.PED OUT.png|svg|pdf [--size WxH] [--analysis [--profile NAME|FILE]] [--unit U]</source>
        <translation>IN.PED OUT.png|svg|pdf [--size WxH] [--analysis [--profile NAME|FILE]] [--unit U]</translation>
    </message>
    <message>
        <source>draw the graph of a PED file to an image, an SVG drawing or a PDF page (800x500 by default)</source>
        <translation>dibuja el gráfico de un archivo PED en una imagen, un dibujo SVG o una página PDF (800x500 por defecto)</translation>
    </message>
    <message>
        <source>FILE.PED... [--profile NAME|FILE] [--onset N] [--release N] [--format text|json|csv] [--unit U]</source>
        <translation>FILE.PED... [--profile NAME|FILE] [--onset N] [--release N] [--format text|json|csv] [--unit U]</translation>
    </message>
    <message>
        <source>the brake applications of each test, their figures and the profile&apos;s verdicts (--unit: the text&apos;s forces; JSON and CSV stay in newtons)</source>
        <translation>los accionamientos del freno de cada ensayo, sus valores y los dictámenes del perfil (--unit: las fuerzas del texto; JSON y CSV siguen en newtons)</translation>
    </message>
    <message>
        <source>FILE.PED...</source>
        <translation>FILE.PED...</translation>
    </message>
    <message>
        <source>check that each PED file still has the data its test details were recorded for</source>
        <translation>comprueba que cada archivo PED sigue teniendo los datos para los que se registraron sus detalles del ensayo</translation>
    </message>
    <message>
        <source>FILE.PED|FOLDER... [--out REPORT.PDF] [--align start|onset|peak] [--baseline FILE|N] [--profile NAME|FILE] [--unit U]</source>
        <translation>FILE.PED|FOLDER... [--out REPORT.PDF] [--align start|onset|peak] [--baseline FILE|N] [--profile NAME|FILE] [--unit U]</translation>
    </message>
    <message>
        <source>compare tests: the table of their figures with mean, SD, CV % and the differences from the baseline, or with --out the printed comparison as an A4 PDF file</source>
        <translation>compara ensayos: la tabla de sus valores con media, DE, CV % y las diferencias respecto a la referencia, o, con --out, la comparación impresa como archivo PDF A4</translation>
    </message>
    <message>
        <source>[list [--format text|csv|json] | set SERIAL --calibrated YYYY-MM-DD --due YYYY-MM-DD [--certificate TEXT] [--lab TEXT] [--remarks TEXT] | remove SERIAL]  [--database URL]</source>
        <translation>[list [--format text|csv|json] | set SERIAL --calibrated YYYY-MM-DD --due YYYY-MM-DD [--certificate TEXT] [--lab TEXT] [--remarks TEXT] | remove SERIAL]  [--database URL]</translation>
    </message>
    <message>
        <source>the register of sensors and their calibration, in the archive&apos;s database</source>
        <translation>el registro de sensores y su calibración, en la base de datos del histórico</translation>
    </message>
    <message>
        <source>FILE.PED [--set KEY=VALUE]... [--database URL]</source>
        <translation>FILE.PED [--set KEY=VALUE]... [--database URL]</translation>
    </message>
    <message>
        <source>print or set the test details beside a PED file (make, model, registration, odometer_km, load_condition, procedure, brake_condition, operator, site, ambient_temperature_c, notes); an archived test gets them too</source>
        <translation>muestra o establece los detalles del ensayo junto a un archivo PED (make, model, registration, odometer_km, load_condition, procedure, brake_condition, operator, site, ambient_temperature_c, notes); un ensayo archivado también los recibe</translation>
    </message>
    <message>
        <source>Usage: tarvix-cli COMMAND [ARGUMENTS]</source>
        <translation>Uso: tarvix-cli COMANDO [ARGUMENTOS]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>print this text</source>
        <translation>muestra este texto</translation>
    </message>
    <message>
        <source>show forces in N (default), lbf, kgf or daN; files keep newtons</source>
        <translation>muestra las fuerzas en N (por defecto), lbf, kgf o daN; los archivos se quedan en newtons</translation>
    </message>
    <message>
        <source>the language of the messages: %1</source>
        <extracomment>%1 names the languages; without the option the program speaks the settings&apos; or the system&apos;s.</extracomment>
        <translation>el idioma de los mensajes: %1</translation>
    </message>
    <message>
        <source>Archive: --database sqlite:///PATH, a plain PATH or postgresql://USER[:PASSWORD]@HOST[:PORT]/DB;
without it [Archive] Database of the settings, else the program&apos;s own archive.sqlite.</source>
        <translation>Histórico: --database sqlite:///PATH, PATH sola o postgresql://USER[:PASSWORD]@HOST[:PORT]/DB;
sin ella, [Archive] Database de la configuración; si no, el archive.sqlite propio del programa.</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is the input file; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli: %1: la salida &quot;%2&quot; es el archivo de entrada; no se escribió nada</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; holds the test details of an input; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli: %1: la salida &quot;%2&quot; contiene los detalles del ensayo de una entrada; no se escribió nada</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is the criteria profile; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli: %1: la salida &quot;%2&quot; es el perfil de criterios; no se escribió nada</translation>
    </message>
    <message>
        <source>tarvix-cli: cannot write to standard output (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>tarvix-cli: no se puede escribir en la salida estándar (%1)</translation>
    </message>
    <message>
        <source>tarvix-cli: not enough memory</source>
        <translation>tarvix-cli: memoria insuficiente</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (%2)</source>
        <translation>idioma desconocido &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is not valid UTF-8; rename the file</source>
        <translation>el nombre &quot;%1&quot; no es UTF-8 válido; cambie el nombre del archivo</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ningún comando</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;--unit&quot; needs a value (N, lbf, kgf, daN)</source>
        <translation>&quot;--unit&quot; necesita un valor (N, lbf, kgf, daN)</translation>
    </message>
    <message>
        <source>unknown force unit &quot;%1&quot; (N, lbf, kgf, daN)</source>
        <translation>unidad de fuerza desconocida &quot;%1&quot; (N, lbf, kgf, daN)</translation>
    </message>
    <message>
        <source>tarvix-cli: archive: %1: the name is not valid UTF-8; rename the file</source>
        <extracomment>%1 is the file, its bytes that are no text shown as U+FFFD.</extracomment>
        <translation>tarvix-cli: archive: %1: el nombre no es UTF-8 válido; cambie el nombre del archivo</translation>
    </message>
    <message>
        <source>tarvix-cli: archive: %1 was not archived</source>
        <extracomment>%1 is the test&apos;s file; the archive&apos;s reason follows on the next lines.</extracomment>
        <translation>tarvix-cli: archive: %1 no se archivó</translation>
    </message>
    <message>
        <source>%1: no samples, not archived</source>
        <extracomment>%1 is the PED file.</extracomment>
        <translation>%1: sin muestras, no archivado</translation>
    </message>
    <message>
        <source>, %1 without samples</source>
        <extracomment>The number of PED files without samples, after the numbers of tests added and so on.</extracomment>
        <translation>, %1 sin muestras</translation>
    </message>
    <message>
        <source>%1 added, %2 already present, %3 unreadable, %4 not archived</source>
        <extracomment>The numbers of tests added, present before, not readable and refused by the archive.</extracomment>
        <translation>%1 añadidos, %2 ya presentes, %3 ilegibles, %4 no archivados</translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks for at most %2 characters; give a shorter part of the text</source>
        <extracomment>%1 is the option, %2 the longest search text allowed, in characters.</extracomment>
        <translation>&quot;%1&quot; busca como máximo %2 caracteres; indique una parte más corta del texto</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: integrity check: %2</source>
        <extracomment>%1 is the archive, %2 a finding of SQLite&apos;s integrity check.</extracomment>
        <translation>tarvix-cli: %1: comprobación de integridad: %2</translation>
    </message>
    <message>
        <source>remove expects an archive id and --reason TEXT</source>
        <translation>remove requiere un id del histórico y --reason TEXT</translation>
    </message>
    <message>
        <source>remove expects a reason on one line after &quot;--reason&quot;</source>
        <translation>remove requiere un motivo en una sola línea tras &quot;--reason&quot;</translation>
    </message>
    <message>
        <source>%1 %2: removed</source>
        <extracomment>%1 is the test&apos;s archive id, %2 its SHA-256.</extracomment>
        <translation>%1 %2: retirado</translation>
    </message>
    <message>
        <source>removed does not take &quot;%1&quot;</source>
        <translation>removed no admite &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Retirado</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>expects add, list, get, verify, trend, remove or removed</source>
        <translation>requiere add, list, get, verify, trend, remove o removed</translation>
    </message>
    <message>
        <source>tarvix-cli: warning: %1</source>
        <extracomment>%1 says which setting is wrong and what is used instead.</extracomment>
        <translation>tarvix-cli: advertencia: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>%1 is the value typed, %2 the sentence that says what is wrong with it.</extracomment>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is the test archive; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli: %1: la salida &quot;%2&quot; es el histórico de ensayos; no se escribió nada</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is the settings file; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli: %1: la salida &quot;%2&quot; es el archivo de configuración; no se escribió nada</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is another output of the command; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli: %1: la salida &quot;%2&quot; es otra salida del comando; no se escribió nada</translation>
    </message>
    <message>
        <source>add FILE.PED|FOLDER... [--profile NAME|FILE] | list [--serial N] [--vehicle TEXT] [--text TEXT] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--verdict V] [--sensor calibrated|overdue|unregistered] [--sort COLUMN [--descending]] [--limit N] [--format text|csv|json] | get ID|SHA256 OUT.PED | verify | trend peak|average|plateau_mean|duration|rise_rate OUT.png|svg|pdf [the list&apos;s filters] [--profile NAME|FILE] | remove ID --reason TEXT | removed [--format text|csv|json]  [--database URL]</source>
        <translation>add FILE.PED|FOLDER... [--profile NAME|FILE] | list [--serial N] [--vehicle TEXT] [--text TEXT] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--verdict V] [--sensor calibrated|overdue|unregistered] [--sort COLUMN [--descending]] [--limit N] [--format text|csv|json] | get ID|SHA256 OUT.PED | verify | trend peak|average|plateau_mean|duration|rise_rate OUT.png|svg|pdf [los filtros de list] [--profile NAME|FILE] | remove ID --reason TEXT | removed [--format text|csv|json]  [--database URL]</translation>
    </message>
    <message>
        <source>the test archive: add tests whole (once each), list them with their archive id and SHA-256, get one back byte for byte, check every entry against its hash, draw a figure of the listed tests over time with the profile&apos;s limits, take a test out for a reason and show the tests taken out</source>
        <translation>el histórico de ensayos: añade ensayos completos (una vez cada uno), los enumera con su id del histórico y su SHA-256, recupera uno byte a byte, comprueba cada entrada con su hash, dibuja una magnitud de los ensayos enumerados a lo largo del tiempo con los límites del perfil, retira un ensayo indicando un motivo y muestra los ensayos retirados</translation>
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
        <translation>Código de salida: 0 éxito; 1 no se pudo leer un archivo, 2 sin firma PED, 3 archivo PED de una
versión posterior, 4 datos no válidos en el archivo PED; 5 no se pudo escribir un archivo; 6 no se
pudo abrir el puerto; 7 datos no válidos del sensor; 8 tiempo de espera agotado; 9 se perdió la
conexión con el sensor; 10 no se cumplió una regla del perfil (analyse, compare); 11 no se pudo
verificar una regla (analyse, compare); 12 faltan los detalles del ensayo o los datos del ensayo se
modificaron después de registrarlos (verify); 13 memoria insuficiente; 14 se perdieron datos del
sensor por un búfer de recepción lleno; 15 no se puede abrir el histórico de ensayos ni acceder a
él, o su servidor dejó de responder; 16 el histórico de ensayos es de una versión posterior del
programa; 17 el histórico de ensayos está dañado, no es un histórico o siguió bloqueado por otro
programa; 18 no existe ese ensayo en el histórico ni ese sensor en el registro; 64 uso incorrecto
(también una salida que sea un archivo que el comando lee o escribe: la entrada, el histórico, la
configuración; un nombre que no es UTF-8 válido).</translation>
    </message>
</context>
<context>
    <name>ComPortTable</name>
    <message>
        <source>present</source>
        <extracomment>Whether a serial port&apos;s device is there now.</extracomment>
        <translation>presente</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>no presente</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Start</source>
        <extracomment>Where the compared tests are aligned: at their start.</extracomment>
        <translation>Comienzo</translation>
    </message>
    <message>
        <source>Onset</source>
        <extracomment>Where the compared tests are aligned: at the first application&apos;s onset.</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Peak</source>
        <extracomment>Where the compared tests are aligned: at the first application&apos;s peak.</extracomment>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Applications</source>
        <extracomment>The comparison&apos;s columns; %1 is the force unit&apos;s symbol (N, lbf, kgf, daN). &quot;Peak&quot; is the test&apos;s highest force; &quot;1st&quot; marks the figures of the first brake application.</extracomment>
        <translation>Accionamientos</translation>
    </message>
    <message>
        <source>Peak (%1)</source>
        <translation>Pico (%1)</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The statistics&apos; rows: the mean, the sample standard deviation and the coefficient of variation of the tests&apos; figures.</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>CV %</source>
        <translation>CV %</translation>
    </message>
    <message>
        <source>Δ %1 − baseline</source>
        <extracomment>A row of a test&apos;s differences from the baseline test; %1 is the test&apos;s file name.</extracomment>
        <translation>Δ %1 − referencia</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <extracomment>The date and time a test was downloaded from the sensor.</extracomment>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Verdict (%1)</source>
        <extracomment>%1 is the criteria profile&apos;s name.</extracomment>
        <translation>Dictamen (%1)</translation>
    </message>
    <message>
        <source>%1 (baseline)</source>
        <extracomment>The baseline test&apos;s row: %1 is its file name.</extracomment>
        <translation>%1 (referencia)</translation>
    </message>
    <message>
        <source>1st onset (s)</source>
        <translation>1.er inicio (s)</translation>
    </message>
    <message>
        <source>1st peak at (s)</source>
        <translation>1.er pico en (s)</translation>
    </message>
    <message>
        <source>1st mean (%1)</source>
        <translation>1.ª media de accionamiento (%1)</translation>
    </message>
    <message>
        <source>1st plateau mean (%1)</source>
        <translation>1.ª media de meseta (%1)</translation>
    </message>
    <message>
        <source>1st duration (s)</source>
        <translation>1.ª duración (s)</translation>
    </message>
    <message>
        <source>1st rise rate (%1/s)</source>
        <translation>1.ª vel. de subida (%1/s)</translation>
    </message>
    <message>
        <source>1st to 90 % (s)</source>
        <extracomment>The time from the first application&apos;s onset to 90 % of its peak.</extracomment>
        <translation>1.er hasta 90 % (s)</translation>
    </message>
    <message>
        <source>1st impulse (%1·s)</source>
        <translation>1.er impulso (%1·s)</translation>
    </message>
</context>
<context>
    <name>CompareReport</name>
    <message>
        <source>Comparison of tests</source>
        <translation>Comparación de ensayos</translation>
    </message>
    <message>
        <source>%1 of %2 tests shown, aligned at %3</source>
        <extracomment>%1 and %2 are numbers of tests, %3 where they are aligned (their start...).</extracomment>
        <translation>%1 de %2 ensayos mostrados, alineados en %3</translation>
    </message>
    <message>
        <source>Baseline: %1</source>
        <translation>Referencia: %1</translation>
    </message>
    <message>
        <source>Profile: %1%2</source>
        <extracomment>%1 is the criteria profile&apos;s name, %2 its citation in brackets (or nothing).</extracomment>
        <translation>Perfil: %1%2</translation>
    </message>
    <message>
        <source>their start</source>
        <extracomment>As %3 in &quot;%1 of %2 tests shown, aligned at %3&quot;.</extracomment>
        <translation>su comienzo</translation>
    </message>
    <message>
        <source>the first application&apos;s onset</source>
        <translation>el inicio del primer accionamiento</translation>
    </message>
    <message>
        <source>the first application&apos;s peak</source>
        <translation>el pico del primer accionamiento</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>%1 (baseline)</source>
        <extracomment>The baseline test&apos;s line in the graph&apos;s legend: %1 names the test.</extracomment>
        <translation>%1 (referencia)</translation>
    </message>
    <message>
        <source>Time from the first onset (s)</source>
        <translation>Tiempo desde el primer inicio (s)</translation>
    </message>
    <message>
        <source>Time from the first peak (s)</source>
        <translation>Tiempo desde el primer pico (s)</translation>
    </message>
    <message>
        <source>%1: no application; drawn from its start.</source>
        <extracomment>%1 is a test&apos;s file name.</extracomment>
        <translation>%1: sin accionamiento; trazado desde su comienzo.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Files not compared</source>
        <translation>Archivos no comparados</translation>
    </message>
    <message>
        <source>The report could not be laid out.</source>
        <translation>No se pudo maquetar el informe.</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
</context>
<context>
    <name>Criteria</name>
    <message>
        <source>&quot;%1&quot; %2%3 is out of range (at most %4 in size)</source>
        <extracomment>%1 is the profile&apos;s key, %2 the number given, %3 its unit (with a blank before it), %4 the largest size allowed.</extracomment>
        <translation>&quot;%1&quot; %2%3 está fuera de rango (como máximo %4 en valor absoluto)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number</source>
        <translation>&quot;%1&quot; falta o no es un número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no unit (&quot;%2&quot;)</source>
        <translation>&quot;%1&quot; no tiene unidad (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>unknown unit &quot;%1&quot;</source>
        <translation>unidad desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the unit &quot;%1&quot; is no unit of %2</source>
        <extracomment>%2 is the unit the rule&apos;s figure is measured in: N, s or N/s.</extracomment>
        <translation>la unidad &quot;%1&quot; no es una unidad de %2</translation>
    </message>
    <message>
        <source>no metric</source>
        <translation>sin magnitud</translation>
    </message>
    <message>
        <source>unknown metric &quot;%1&quot;</source>
        <translation>magnitud desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;application&quot; is not a text (each, first, longest, highest_peak)</source>
        <translation>&quot;application&quot; no es un texto (each, first, longest, highest_peak)</translation>
    </message>
    <message>
        <source>unknown application &quot;%1&quot; (each, first, longest, highest_peak)</source>
        <translation>valor desconocido &quot;%1&quot; para &quot;application&quot; (each, first, longest, highest_peak)</translation>
    </message>
    <message>
        <source>unknown &quot;relative_to&quot; &quot;%1&quot; (baseline)</source>
        <translation>valor desconocido &quot;%1&quot; para &quot;relative_to&quot; (baseline)</translation>
    </message>
    <message>
        <source>&quot;factor&quot; is not a number above 0</source>
        <translation>&quot;factor&quot; no es un número mayor que 0</translation>
    </message>
    <message>
        <source>&quot;offset&quot; and &quot;factor&quot; need &quot;relative_to&quot;: &quot;baseline&quot;</source>
        <translation>&quot;offset&quot; y &quot;factor&quot; requieren &quot;relative_to&quot;: &quot;baseline&quot;</translation>
    </message>
    <message>
        <source>baseline</source>
        <extracomment>The baseline test&apos;s value in a rule&apos;s limit: &quot;≤ baseline × 1.1 + 20 lbf&quot;.</extracomment>
        <translation>referencia</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <extracomment>%1 and %2 are the low and the high limit, each relative to the baseline.</extracomment>
        <translation>entre %1 y %2</translation>
    </message>
    <message>
        <source>between %1 and %2 %3</source>
        <extracomment>%1 and %2 are the low and the high limit, %3 their unit.</extracomment>
        <translation>entre %1 y %2 %3</translation>
    </message>
    <message>
        <source>&quot;between&quot; needs &quot;limits&quot;: [low, high] (offsets from the baseline)</source>
        <translation>&quot;between&quot; requiere &quot;limits&quot;: [low, high] (desplazamientos respecto a la referencia)</translation>
    </message>
    <message>
        <source>&quot;between&quot; needs &quot;limits&quot;: [low, high]</source>
        <translation>&quot;between&quot; requiere &quot;limits&quot;: [low, high]</translation>
    </message>
    <message>
        <source>the low limit is above the high limit</source>
        <translation>el límite inferior está por encima del límite superior</translation>
    </message>
    <message>
        <source>unknown comparison &quot;%1&quot; (&lt;=, &gt;=, between)</source>
        <translation>comparación desconocida &quot;%1&quot; (&lt;=, &gt;=, between)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is negative</source>
        <translation>&quot;%1&quot; es negativo</translation>
    </message>
    <message>
        <source>no time axis: sample rate 0</source>
        <translation>sin eje de tiempo: frecuencia de muestreo 0</translation>
    </message>
    <message>
        <source>not measurable in this application</source>
        <translation>no medible en este accionamiento</translation>
    </message>
    <message>
        <source>force never reached</source>
        <translation>fuerza nunca alcanzada</translation>
    </message>
    <message>
        <source>within one sample period (%1 s) of the limit</source>
        <translation>a menos de un periodo de muestreo (%1 s) del límite</translation>
    </message>
    <message>
        <source>still pressed at the last sample</source>
        <translation>aún pisado en la última muestra</translation>
    </message>
    <message>
        <source>the baseline has no application</source>
        <translation>la referencia no tiene ningún accionamiento</translation>
    </message>
    <message>
        <source>the baseline has no application %1</source>
        <translation>la referencia no tiene el accionamiento %1</translation>
    </message>
    <message>
        <source>not measurable in the baseline</source>
        <translation>no medible en la referencia</translation>
    </message>
    <message>
        <source>no baseline to compare with</source>
        <translation>no hay referencia con la que comparar</translation>
    </message>
    <message>
        <source>no application</source>
        <translation>sin accionamiento</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2)</source>
        <extracomment>%1 is what is wrong with the JSON text, %2 where.</extracomment>
        <translation>JSON no válido (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>no &quot;name&quot;</source>
        <translation>falta &quot;name&quot;</translation>
    </message>
    <message>
        <source>no &quot;rules&quot;</source>
        <translation>falta &quot;rules&quot;</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>rule %1: %2</source>
        <extracomment>%1 is the rule&apos;s number in the profile, %2 what is wrong with it.</extracomment>
        <translation>regla %1: %2</translation>
    </message>
    <message>
        <source>The criteria profile &quot;%1&quot; cannot be used: %2.</source>
        <translation>El perfil de criterios &quot;%1&quot; no se puede usar: %2.</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Apto</translation>
    </message>
    <message>
        <source>Conditional pass</source>
        <translation>Apto condicional</translation>
    </message>
    <message>
        <source>Not verifiable</source>
        <translation>No verificable</translation>
    </message>
    <message>
        <source>Conditional fail</source>
        <translation>No apto condicional</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>No apto</translation>
    </message>
    <message>
        <source>each application</source>
        <extracomment>Which applications a rule looks at, as %2 in &quot;%1 of %2&quot; (&quot;peak of each application&quot;).</extracomment>
        <translation>cada accionamiento</translation>
    </message>
    <message>
        <source>the first application</source>
        <translation>el primer accionamiento</translation>
    </message>
    <message>
        <source>the longest application</source>
        <translation>el accionamiento más largo</translation>
    </message>
    <message>
        <source>the application with the highest peak</source>
        <translation>el accionamiento con el pico más alto</translation>
    </message>
    <message>
        <source>time to %1 N</source>
        <extracomment>%1 is a force in newtons.</extracomment>
        <translation>tiempo hasta %1 N</translation>
    </message>
    <message>
        <source>force at %1 s</source>
        <extracomment>%1 is a time in seconds.</extracomment>
        <translation>fuerza a %1 s</translation>
    </message>
    <message>
        <source>number of applications</source>
        <translation>número de accionamientos</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is what a rule measures (peak, duration...), %2 which application (each application...).</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>, guard band %1 %2</source>
        <extracomment>Follows a rule&apos;s limit (&quot;≤ 500 N, guard band 5 N&quot;); %1 is the guard band, %2 its unit.</extracomment>
        <translation>, banda de guarda %1 %2</translation>
    </message>
    <message>
        <source>peak</source>
        <extracomment>What a rule measures, also as %1 in &quot;%1 of %2&quot; (&quot;peak of each application&quot;).</extracomment>
        <translation>pico</translation>
    </message>
    <message>
        <source>application mean</source>
        <translation>media de accionamiento</translation>
    </message>
    <message>
        <source>plateau mean</source>
        <translation>media de meseta</translation>
    </message>
    <message>
        <source>plateau length</source>
        <translation>duración de meseta</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duración</translation>
    </message>
    <message>
        <source>rise rate</source>
        <translation>velocidad de subida</translation>
    </message>
    <message>
        <source>time to force</source>
        <translation>tiempo hasta la fuerza</translation>
    </message>
    <message>
        <source>force at time</source>
        <translation>fuerza en el instante</translation>
    </message>
    <message>
        <source>application count</source>
        <translation>número de accionamientos</translation>
    </message>
</context>
<context>
    <name>DatabaseUrl</name>
    <message>
        <source>the database is empty</source>
        <translation>no se ha indicado la base de datos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no SQLite URL (sqlite:///path/file.sqlite)</source>
        <extracomment>%1 is the database URL as given.</extracomment>
        <translation>&quot;%1&quot; no es una URL de SQLite (sqlite:///path/file.sqlite)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no PostgreSQL URL (postgresql://user@host:port/dbname)</source>
        <extracomment>%1 is the database URL as given, without its password.</extracomment>
        <translation>&quot;%1&quot; no es una URL de PostgreSQL (postgresql://user@host:port/dbname)</translation>
    </message>
    <message>
        <source>unknown parameter &quot;%1&quot; in the database URL (only sslmode)</source>
        <translation>parámetro desconocido &quot;%1&quot; en la URL de la base de datos (solo sslmode)</translation>
    </message>
    <message>
        <source>unknown sslmode &quot;%1&quot; (%2)</source>
        <translation>sslmode desconocido &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>unknown kind of database &quot;%1&quot; (sqlite or postgresql)</source>
        <translation>tipo de base de datos desconocido &quot;%1&quot; (sqlite o postgresql)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number from 1 to 65535</source>
        <extracomment>%1 is the port as given.</extracomment>
        <translation>&quot;%1&quot; no es un número de puerto de 1 a 65535</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configuración de la impresora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DownloadMessages</name>
    <message>
        <source>Failed to open serial port &quot;%1&quot;.  The specified serial port is either invalid, or it is already in use by another application.</source>
        <translation>No se pudo abrir el puerto serie &quot;%1&quot;.  El puerto serie indicado no es válido o ya lo está usando otra aplicación.</translation>
    </message>
    <message>
        <source>Your account must be a member of the group &quot;%1&quot; that owns %2 (sudo adduser %3 %1, then log in again).</source>
        <extracomment>%1 is the group owning the serial port&apos;s device %2, %3 the user&apos;s account.</extracomment>
        <translation>Su cuenta debe pertenecer al grupo &quot;%1&quot;, propietario de %2 (sudo adduser %3 %1; después vuelva a iniciar sesión).</translation>
    </message>
    <message>
        <source>Your account needs read and write access to %1; ask the administrator for it.</source>
        <translation>Su cuenta necesita acceso de lectura y escritura a %1; solicítelo al administrador.</translation>
    </message>
    <message>
        <source>Invalid data received from Pedal Effort Sensor.  This is possibly the result of serial communication transfer error, please retry download again.</source>
        <translation>Se recibieron datos no válidos del sensor de fuerza en el pedal.  Posiblemente se deba a un error de transmisión en la comunicación serie; repita la descarga.</translation>
    </message>
    <message>
        <source>Data from the Pedal Effort Sensor was lost: it arrived faster than it could be read and the receive buffer overflowed.  Nothing of it is kept; please retry download again.</source>
        <translation>Se perdieron datos del sensor de fuerza en el pedal: llegaron más rápido de lo que se podían leer y el búfer de recepción se desbordó.  No se conserva nada; repita la descarga.</translation>
    </message>
    <message>
        <source>The Pedal Effort Sensor on serial port &quot;%1&quot; sent its prompt but did not answer the download command within %2 seconds.  Switch the sensor off and on, and retry download again.</source>
        <translation>El sensor de fuerza en el pedal del puerto serie &quot;%1&quot; envió su indicador de listo, pero no respondió a la orden de descarga en %2 segundos.  Apague y encienda el sensor, y repita la descarga.</translation>
    </message>
    <message>
        <source>Not enough memory for the test: the download stopped after %1 samples, and nothing of it is kept.  Close other programs and retry download again.</source>
        <translation>No hay memoria suficiente para el ensayo: la descarga se detuvo tras %1 muestras y no se conserva nada.  Cierre otros programas y repita la descarga.</translation>
    </message>
    <message>
        <source>The Pedal Effort Sensor on serial port &quot;%1&quot; sent nothing for %2 seconds in the middle of its answer.  The samples received so far are not kept; switch the sensor off and on, and retry download again.</source>
        <translation>El sensor de fuerza en el pedal del puerto serie &quot;%1&quot; no envió nada durante %2 segundos en mitad de su respuesta.  No se conservan las muestras recibidas hasta ahora; apague y encienda el sensor y repita la descarga.</translation>
    </message>
    <message>
        <source>The connection to the Pedal Effort Sensor on serial port &quot;%1&quot; was lost (%2).  Please check the Serial Cable and the serial port, then retry download again.</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Se perdió la conexión con el sensor de fuerza en el pedal del puerto serie &quot;%1&quot; (%2).  Compruebe el cable serie y el puerto serie, y repita la descarga.</translation>
    </message>
</context>
<context>
    <name>ForceSeries</name>
    <message>
        <source>Time (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The first column&apos;s heading when a test has no sample rate: the sample&apos;s number.</extracomment>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Varento Pedal Effort Sensor S/N: %1</source>
        <extracomment>%1 is the sensor&apos;s serial number; the sensor&apos;s name stays as it is.</extracomment>
        <translation>Varento Pedal Effort Sensor, n.º de serie: %1</translation>
    </message>
    <message>
        <source>Data Downloaded on %1</source>
        <extracomment>%1 is the date and time of the download.</extracomment>
        <translation>Datos descargados el %1</translation>
    </message>
</context>
<context>
    <name>ForceUnit</name>
    <message>
        <source>Force (%1)</source>
        <extracomment>A heading and an axis title; %1 is the unit&apos;s symbol (N, lbf, kgf, daN).</extracomment>
        <translation>Fuerza (%1)</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>Excel file</source>
        <extracomment>The export dialog&apos;s file types.</extracomment>
        <translation>Archivo de Excel</translation>
    </message>
    <message>
        <source>Comma-Separated Values file</source>
        <translation>Archivo de valores separados por comas</translation>
    </message>
    <message>
        <source>CSV, semicolon separated</source>
        <translation>CSV, separado por punto y coma</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>%1 %2 above the scale</source>
        <extracomment>The graph&apos;s mark of forces beyond its force axis: %1 is the force, %2 its unit.</extracomment>
        <translation>%1 %2 por encima de la escala</translation>
    </message>
    <message>
        <source>%1 %2 below the scale</source>
        <translation>%1 %2 por debajo de la escala</translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation>%1 abierto</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>The legend&apos;s last line when not every test fits in it.</extracomment>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>%1 of %2 test</source>
        <extracomment>A trend&apos;s title: %1 is the figure (Peak, Rise rate...), %2 the number of tests.</extracomment>
        <translation>%1 de %2 ensayo</translation>
    </message>
    <message>
        <source>%1 of %2 tests</source>
        <translation>%1 de %2 ensayos</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The dates of a trend&apos;s first and last test.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Fecha de descarga</translation>
    </message>
    <message>
        <source>%1 test left out: its figure is no finite number</source>
        <extracomment>Under a trend&apos;s title: %1 is the number of tests whose figure is infinite or undefined.</extracomment>
        <translation>%1 ensayo omitido: su magnitud no es un número finito</translation>
    </message>
    <message>
        <source>%1 tests left out: their figure is no finite number</source>
        <translation>%1 ensayos omitidos: su magnitud no es un número finito</translation>
    </message>
</context>
<context>
    <name>GraphFile</name>
    <message>
        <source>The image could not be encoded.</source>
        <translation>No se pudo codificar la imagen.</translation>
    </message>
    <message>
        <source>The drawing could not be started.</source>
        <translation>No se pudo iniciar el dibujo.</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>No se pudo iniciar el PDF.</translation>
    </message>
    <message>
        <source>A graph of %1 x %2 pixels cannot be drawn.</source>
        <translation>No se puede dibujar un gráfico de %1 x %2 píxeles.</translation>
    </message>
    <message>
        <source>PNG image</source>
        <extracomment>The graph dialog&apos;s file types.</extracomment>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Dibujo SVG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1: downloads, shows, saves, exports and prints brake pedal effort tests.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1: descarga, muestra, guarda, exporta e imprime ensayos de fuerza en el pedal de freno.</translation>
    </message>
    <message>
        <source>A PED file to open at start.</source>
        <translation>Archivo PED que se abre al iniciar.</translation>
    </message>
    <message>
        <source>Open the Compare window with the PED files and folders given.</source>
        <translation>Abre la ventana Comparar ensayos con los archivos PED y las carpetas indicados.</translation>
    </message>
    <message>
        <source>The language of the windows: %1.</source>
        <extracomment>%1 names the languages.</extracomment>
        <translation>El idioma de las ventanas: %1.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Not enough memory to open the file &quot;%1&quot;.</source>
        <translation>No hay memoria suficiente para abrir el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to open the files.</source>
        <translation>No hay memoria suficiente para abrir los archivos.</translation>
    </message>
    <message>
        <source>Not enough memory to export data to file &quot;%1&quot;.</source>
        <translation>No hay memoria suficiente para exportar los datos al archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to copy the rows to the clipboard.</source>
        <translation>No hay memoria suficiente para copiar las filas al portapapeles.</translation>
    </message>
    <message>
        <source>Not enough memory to save the graph to &quot;%1&quot;.</source>
        <translation>No hay memoria suficiente para guardar el gráfico en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to print the report on &quot;%1&quot;.</source>
        <translation>No hay memoria suficiente para imprimir el informe en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to print the report to &quot;%1&quot;.</source>
        <translation>No hay memoria suficiente para imprimir el informe en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to print the comparison to &quot;%1&quot;.</source>
        <translation>No hay memoria suficiente para imprimir la comparación en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to draw the graph to &quot;%1&quot;.</source>
        <translation>No hay memoria suficiente para dibujar el gráfico en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to draw the trend to &quot;%1&quot;.</source>
        <translation>No hay memoria suficiente para dibujar la tendencia en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to write the settings &quot;%1&quot;.</source>
        <translation>No hay memoria suficiente para escribir la configuración &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to write the test to &quot;%1&quot;.</source>
        <translation>No hay memoria suficiente para escribir el ensayo en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to write the test details to &quot;%1&quot;.</source>
        <translation>No hay memoria suficiente para escribir los detalles del ensayo en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to write to file &quot;%1&quot;, check that it is not already in use and you have write permission on the file/folder.</source>
        <translation>No se pudo escribir en el archivo &quot;%1&quot;, compruebe que no esté ya en uso y que tenga permiso de escritura en el archivo/carpeta.</translation>
    </message>
    <message>
        <source>Failed to read from file &quot;%1&quot;, check that it is not already in use and you have read permission on the file/folder.</source>
        <translation>No se pudo leer el archivo &quot;%1&quot;, compruebe que no esté ya en uso y que tenga permiso de lectura en el archivo/carpeta.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not contain a valid PED file signature, it is either corrupted or not a valid PED file.</source>
        <translation>El archivo &quot;%1&quot; no contiene una firma de archivo PED válida; está dañado o no es un archivo PED válido.</translation>
    </message>
    <message>
        <source>The PED file &quot;%1&quot; is generated with a later version of this software, please download the latest version from %2 or contact Kelmor to obtain the latest version.</source>
        <extracomment>%2 is the maker&apos;s web site.</extracomment>
        <translation>El archivo PED &quot;%1&quot; se generó con una versión posterior de este programa; descargue la última versión desde %2 o póngase en contacto con Kelmor para obtener la última versión.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; contains invalid data, it is either corrupted or not a valid PED file.</source>
        <translation>El archivo &quot;%1&quot; contiene datos no válidos; está dañado o no es un archivo PED válido.</translation>
    </message>
    <message>
        <source>Failed to export data to file &quot;%1&quot;, check that it is not already in use and you have write permission on the file/folder.</source>
        <translation>No se pudieron exportar los datos al archivo &quot;%1&quot;, compruebe que no esté ya en uso y que tenga permiso de escritura en el archivo/carpeta.</translation>
    </message>
    <message>
        <source>Failed to export data to file &quot;%1&quot;: a library this file type needs is not installed. Install the package %2 (or ask your administrator to) and export again.</source>
        <extracomment>%2 is the Debian package to install.</extracomment>
        <translation>No se pudieron exportar los datos al archivo &quot;%1&quot;: no está instalada una biblioteca que necesita este tipo de archivo. Instale el paquete %2 (o pida a su administrador que lo haga) y vuelva a exportar.</translation>
    </message>
</context>
<context>
    <name>PedFile</name>
    <message>
        <source>the file ends after %1 of %2 bytes</source>
        <translation>el archivo termina tras %1 de %2 bytes</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>The test cannot be stored in a PED file.</source>
        <translation>El ensayo no se puede guardar en un archivo PED.</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>The printing system&apos;s library has no &quot;%1&quot;.</source>
        <translation>La biblioteca del sistema de impresión no tiene &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No printer is chosen.</source>
        <translation>No se ha elegido ninguna impresora.</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>the file is too large for a profile (over %1 bytes)</source>
        <translation>el archivo es demasiado grande para un perfil (más de %1 bytes)</translation>
    </message>
    <message>
        <source>no such file, nor a profile of that name in &quot;%1&quot;</source>
        <translation>no existe ese archivo ni un perfil con ese nombre en &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es una tubería con nombre (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>el archivo ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>the file grew while it was read</source>
        <translation>el archivo creció mientras se leía</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>The report could not be laid out.</source>
        <translation>No se pudo maquetar el informe.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Data Downloaded:</source>
        <translation>Datos descargados:</translation>
    </message>
    <message>
        <source>Average Force:</source>
        <translation>Fuerza media:</translation>
    </message>
    <message>
        <source>Peak Force:</source>
        <extracomment>The test&apos;s highest force.</extracomment>
        <translation>Fuerza máxima:</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Onset %1 %4, release %2 %4, minimum duration %3 s</source>
        <extracomment>The analysis&apos; thresholds: %1 and %2 are forces in the unit %4, %3 a time in seconds.</extracomment>
        <translation>Inicio %1 %4, liberación %2 %4, duración mínima %3 s</translation>
    </message>
    <message>
        <source>No brake application found.</source>
        <translation>No se encontró ningún accionamiento del freno.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <extracomment>%1 is the criteria profile&apos;s name.</extracomment>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>Rule %1: %2: %3</source>
        <extracomment>%1 is the rule&apos;s number, %2 the rule in words, %3 its verdict.</extracomment>
        <translation>Regla %1: %2: %3</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Dictamen: %1</translation>
    </message>
    <message>
        <source>Serial No. %1, downloaded %2; printed %3</source>
        <translation>N.º de serie %1, descargado el %2; impreso el %3</translation>
    </message>
    <message>
        <source>%1; printed %2</source>
        <translation>%1; impreso el %2</translation>
    </message>
</context>
<context>
    <name>SensorCheck</name>
    <message>
        <source>The serial number must be a whole number from 0 to 4294967295.</source>
        <translation>El número de serie debe ser un número entero de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>A calibration day must be a date written YYYY-MM-DD.</source>
        <translation>Un día de calibración debe ser una fecha escrita como YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>The next calibration must be due after the day of this one.</source>
        <translation>La próxima calibración debe vencer después del día de esta.</translation>
    </message>
    <message>
        <source>The certificate, laboratory and remarks must each be one line of text.</source>
        <translation>El certificado, el laboratorio y las observaciones deben ocupar cada uno una sola línea de texto.</translation>
    </message>
</context>
<context>
    <name>SeriesDataXLS</name>
    <message>
        <source>Write error.</source>
        <translation>Error de escritura.</translation>
    </message>
    <message>
        <source>The series is too long for an Excel workbook.</source>
        <translation>La serie es demasiado larga para un libro de Excel.</translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation>No se puede escribir el archivo.</translation>
    </message>
    <message>
        <source>The workbook library has no &quot;%1&quot;.</source>
        <translation>La biblioteca de libros de cálculo no tiene &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 is a link to %2, which does not exist; the link is left as it is</source>
        <translation>%1 es un enlace a %2, que no existe; el enlace se deja tal como está</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Copyright © Kelmor. All rights reserved.</source>
        <translation>Copyright © Kelmor. Reservados todos los derechos.</translation>
    </message>
    <message>
        <source>Open the web site in the browser</source>
        <translation>Abrir el sitio web en el navegador</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>tried the opener &quot;%1&quot;, which could not be started</source>
        <extracomment>%1 is the program that opens web links (xdg-open).</extracomment>
        <translation>se probó el programa de apertura &quot;%1&quot;, que no se pudo iniciar</translation>
    </message>
    <message>
        <source>tried the opener &quot;%1&quot;, which crashed</source>
        <translation>se probó el programa de apertura &quot;%1&quot;, que terminó de forma anómala</translation>
    </message>
    <message>
        <source>tried the opener &quot;%1&quot;, which ended with exit status %2</source>
        <translation>se probó el programa de apertura &quot;%1&quot;, que terminó con el código de salida %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>El sistema operativo no tiene memoria o recursos suficientes.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>No se encontró el archivo indicado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>No se encontró la ruta indicada.</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation>El sistema operativo denegó el acceso al archivo indicado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>No había memoria suficiente para completar la operación.</translation>
    </message>
    <message>
        <source>The .exe file is invalid (non-Microsoft Win32 .exe or error in .exe image).</source>
        <translation>El archivo .exe no es válido (no es un .exe Win32 de Microsoft o la imagen .exe tiene un error).</translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation>Se produjo una infracción de uso compartido.</translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation>La asociación del nombre de archivo está incompleta o no es válida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>La transacción DDE no se pudo completar porque se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transacción DDE falló.</translation>
    </message>
    <message>
        <source>The Dynamic Data Exchange (DDE) transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>La transacción de intercambio dinámico de datos (DDE) no se pudo completar porque se estaban procesando otras transacciones DDE.</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension.</source>
        <translation>No hay ninguna aplicación asociada a la extensión de nombre de archivo indicada.</translation>
    </message>
    <message>
        <source>The specified DLL was not found.</source>
        <translation>No se encontró la DLL indicada.</translation>
    </message>
    <message>
        <source>Failed to open web site link: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>No se pudo abrir el enlace del sitio web: %1</translation>
    </message>
</context>
<context>
    <name>TAnalysisPanel</name>
    <message>
        <source>&amp;Test Details…</source>
        <translation>De&amp;talles del ensayo…</translation>
    </message>
    <message>
        <source>Co&amp;mpare Tests…</source>
        <translation>Co&amp;mparar ensayos…</translation>
    </message>
    <message>
        <source>Brake applications</source>
        <translation>Accionamientos del freno</translation>
    </message>
    <message>
        <source>Double-click an application to put the cursors on it</source>
        <translation>Haga doble clic en un accionamiento para colocar los cursores sobre él</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Criterios</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursores</translation>
    </message>
    <message>
        <source>Press C on the graph to show cursors A and B.</source>
        <translation>Pulse C en el gráfico para mostrar los cursores A y B.</translation>
    </message>
    <message>
        <source>&amp;Copy Read-out</source>
        <translation>&amp;Copiar lectura</translation>
    </message>
    <message>
        <source>No criteria profile</source>
        <translation>Sin perfil de criterios</translation>
    </message>
    <message>
        <source>Profile File…</source>
        <translation>Archivo de perfil…</translation>
    </message>
    <message>
        <source>No brake application found.</source>
        <translation>No se encontró ningún accionamiento del freno.</translation>
    </message>
    <message>
        <source>No criteria profile chosen.</source>
        <translation>No se ha elegido ningún perfil de criterios.</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Dictamen: %1</translation>
    </message>
    <message>
        <source>Add to Arc&amp;hive</source>
        <translation>Añadir al &amp;histórico</translation>
    </message>
</context>
<context>
    <name>TArchiveFolderJob</name>
    <message>
        <source>Looking for PED files in &quot;%1&quot;…</source>
        <translation>Buscando archivos PED en &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Adding %1 PED files to the archive…</source>
        <translation>Añadiendo %1 archivos PED al histórico…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no PED files.</source>
        <translation>La carpeta &quot;%1&quot; no contiene archivos PED.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 PED files.</source>
        <translation>Cancelado tras %1 de %2 archivos PED.</translation>
    </message>
    <message>
        <source>%1 added, %2 already present, %3 unreadable.</source>
        <translation>Añadidos: %1; ya presentes: %2; ilegibles: %3.</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>No se pudieron guardar: %1.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>%1 without samples, not archived.</source>
        <translation>Sin muestras, no archivados: %1.</translation>
    </message>
</context>
<context>
    <name>TArchiveForm</name>
    <message>
        <source>Archive</source>
        <extracomment>The title of the window of archived tests.</extracomment>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Export PED Files to Folder</source>
        <translation>Exportar archivos PED a una carpeta</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exportar lista</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Add Folder to Archive</source>
        <translation>Añadir carpeta al histórico</translation>
    </message>
    <message>
        <source>Save Graph As</source>
        <translation>Guardar gráfico como</translation>
    </message>
    <message>
        <source>vehicle, operator, site, notes, file…</source>
        <extracomment>What the search field looks in.</extracomment>
        <translation>vehículo, operador, centro, notas, archivo…</translation>
    </message>
    <message>
        <source>Any</source>
        <extracomment>Any verdict: the list is not filtered by it.
----------
The sensor&apos;s calibration: any, calibrated when the test was made, overdue then, or a sensor not in the register.</extracomment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>No profile</source>
        <translation>Sin perfil</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Vencido</translation>
    </message>
    <message>
        <source>Not in the register</source>
        <translation>No registrado</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>No se puede abrir el histórico.</translation>
    </message>
    <message>
        <source>Listing…</source>
        <translation>Listando…</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimir en archivo PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>Archivos PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>text &quot;%1&quot;</source>
        <translation>texto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>serial no. %1</source>
        <translation>n.º de serie %1</translation>
    </message>
    <message>
        <source>vehicle &quot;%1&quot;</source>
        <translation>vehículo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>desde el %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>hasta el %1</translation>
    </message>
    <message>
        <source>verdict %1</source>
        <translation>dictamen %1</translation>
    </message>
    <message>
        <source>sensor %1</source>
        <translation>sensor %1</translation>
    </message>
    <message>
        <source>Every test of the archive &quot;%1&quot;</source>
        <translation>Todos los ensayos del histórico &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Tests of the archive &quot;%1&quot;: %2</source>
        <translation>Ensayos del histórico &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Limits of the profile &quot;%1&quot;</source>
        <translation>Límites del perfil &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The trend could not be printed.</source>
        <translation>No se pudo imprimir la tendencia.</translation>
    </message>
    <message>
        <source>Found in any case, within one field; at most %1 characters.</source>
        <extracomment>%1 is the longest search text, in characters.</extracomment>
        <translation>Se busca sin distinguir mayúsculas de minúsculas, dentro de un solo campo; como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>&amp;Vehicle:</source>
        <translation>&amp;Vehículo:</translation>
    </message>
    <message>
        <source>Serial &amp;No.:</source>
        <translation>&amp;N.º de serie:</translation>
    </message>
    <message>
        <source>Ver&amp;dict:</source>
        <translation>Dicta&amp;men:</translation>
    </message>
    <message>
        <source>Senso&amp;r:</source>
        <translation>Senso&amp;r:</translation>
    </message>
    <message>
        <source>Copy Grap&amp;h</source>
        <translation>Copiar grá&amp;fico</translation>
    </message>
    <message>
        <source>Save Graph &amp;As…</source>
        <translation>Guardar gráfico c&amp;omo…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Im&amp;primir…</translation>
    </message>
    <message>
        <source>F&amp;igure:</source>
        <translation>Magn&amp;itud:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <source>&amp;Export PED Files…</source>
        <translation>E&amp;xportar archivos PED…</translation>
    </message>
    <message>
        <source>Export &amp;List as CSV…</source>
        <translation>Exportar &amp;lista como CSV…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>Añadir carpe&amp;ta…</translation>
    </message>
    <message>
        <source>Sensor Re&amp;gister…</source>
        <translation>Registro de sen&amp;sores…</translation>
    </message>
    <message>
        <source>Remove Entr&amp;y…</source>
        <translation>Retirar &amp;entrada…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln test(s)</source>
        <extracomment>The number of tests listed, with the language&apos;s plural forms (&quot;1 test&quot;, &quot;2 tests&quot;).</extracomment>
        <translation>
            <numerusform>%Ln ensayo</numerusform>
            <numerusform>%Ln ensayos</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from the Archive</source>
        <translation>Retirar del histórico</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Test %1 is taken out of the archive. The archive records who removed it, when and why. Reason:</source>
        <extracomment>%1 is the test&apos;s archive id.</extracomment>
        <translation>El ensayo %1 se retira del histórico. El histórico registra quién lo retiró, cuándo y por qué. Motivo:</translation>
    </message>
</context>
<context>
    <name>TArchiveTableModel</name>
    <message>
        <source>Date</source>
        <extracomment>The Archive window&apos;s columns: when each test was downloaded, its sensor, vehicle...</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Peak (N)</source>
        <translation>Pico (N)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Dictamen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
</context>
<context>
    <name>TBackgroundJob</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Compare Tests</source>
        <translation>Comparar ensayos</translation>
    </message>
    <message>
        <source>Add Tests</source>
        <translation>Añadir ensayos</translation>
    </message>
    <message>
        <source>Test files (*.PED)</source>
        <translation>Archivos de ensayo (*.PED)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exportar tabla</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimir en archivo PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Añadir archivos…</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Set as Baseline</source>
        <translation>Fijar como referencia</translation>
    </message>
    <message>
        <source>Skipped files:</source>
        <translation>Archivos omitidos:</translation>
    </message>
    <message>
        <source>Tests:</source>
        <translation>Ensayos:</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Where the tests are lined up: at their start, their first onset or their first peak.</extracomment>
        <translation>Comienzo</translation>
    </message>
    <message>
        <source>First onset</source>
        <translation>Primer inicio</translation>
    </message>
    <message>
        <source>First peak</source>
        <translation>Primer pico</translation>
    </message>
    <message>
        <source>Align at:</source>
        <translation>Alinear en:</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>and %1 more (listed under the tests)</source>
        <translation>y %1 más (enumerados bajo los ensayos)</translation>
    </message>
    <message>
        <source>1 file could not be read and was skipped:</source>
        <translation>No se pudo leer 1 archivo y se omitió:</translation>
    </message>
    <message>
        <source>%1 files could not be read and were skipped:</source>
        <translation>No se pudieron leer %1 archivos y se omitieron:</translation>
    </message>
    <message>
        <source>%1 (baseline)</source>
        <extracomment>The baseline test&apos;s entry in the list and the legend: %1 names the test.</extracomment>
        <translation>%1 (referencia)</translation>
    </message>
    <message>
        <source>No brake application: drawn from its start.</source>
        <translation>Sin accionamiento del freno: trazado desde su comienzo.</translation>
    </message>
    <message>
        <source>Time from the first onset (s)</source>
        <translation>Tiempo desde el primer inicio (s)</translation>
    </message>
    <message>
        <source>Time from the first peak (s)</source>
        <translation>Tiempo desde el primer pico (s)</translation>
    </message>
    <message>
        <source>Clear Baseline</source>
        <translation>Quitar referencia</translation>
    </message>
    <message>
        <source>The comparison could not be printed.</source>
        <translation>No se pudo imprimir la comparación.</translation>
    </message>
</context>
<context>
    <name>TDownloadWizard</name>
    <message>
        <source>Download Wizard</source>
        <translation>Asistente de descarga</translation>
    </message>
    <message>
        <source>Step (1): Please connect the Pedal Effort Sensor to your computer using the supplied Serial Cable - plug the headphone jack end of the cable into the Pedal Effort Sensor, and connect the D9 connector end to a Serial Port on your computer.</source>
        <translation>Paso (1): Conecte el sensor de fuerza en el pedal al ordenador con el cable serie suministrado: enchufe el extremo del cable con el conector de auriculares en el sensor de fuerza en el pedal y el extremo con el conector D9 en un puerto serie del ordenador.</translation>
    </message>
    <message>
        <source>Step (2): Select the Serial &amp;Port you have connected the Serial Cable to:</source>
        <translation>Paso (2): Seleccione el &amp;puerto serie al que ha conectado el cable serie:</translation>
    </message>
    <message>
        <source>Then click Next to continue.</source>
        <translation>Después haga clic en Siguiente para continuar.</translation>
    </message>
    <message>
        <source>Step (3): If the Pedal Effort Sensor is currently switched on, switch it off now.</source>
        <translation>Paso (3): Si el sensor de fuerza en el pedal está encendido, apáguelo ahora.</translation>
    </message>
    <message>
        <source>Step (4): Switch on the Pedal Effort Sensor.  This software will automatically commence download when a connection is detected. </source>
        <translation>Paso (4): Encienda el sensor de fuerza en el pedal.  Este programa iniciará la descarga automáticamente cuando detecte una conexión. </translation>
    </message>
    <message>
        <source>If you are still stuck on this screen after Step (4), try switching Pedal Effort Sensor off and on again, also check that you have selected the correct Serial Port.</source>
        <translation>Si después del paso (4) sigue detenido en esta pantalla, apague y vuelva a encender el sensor de fuerza en el pedal, y compruebe también que ha seleccionado el puerto serie correcto.</translation>
    </message>
    <message>
        <source>Status: Waiting for connection...</source>
        <translation>Estado: esperando conexión...</translation>
    </message>
    <message>
        <source>Status: Downloading...</source>
        <translation>Estado: descargando...</translation>
    </message>
    <message>
        <source>Samples received: 0</source>
        <translation>Muestras recibidas: 0</translation>
    </message>
    <message>
        <source>Download completed.</source>
        <translation>Descarga completada.</translation>
    </message>
    <message>
        <source>Pedal Effort Sensor S/N:</source>
        <translation>N.º de serie del sensor:</translation>
    </message>
    <message>
        <source>Test Duration (second):</source>
        <translation>Duración del ensayo (segundos):</translation>
    </message>
    <message>
        <source>No. of Samples:</source>
        <translation>N.º de muestras:</translation>
    </message>
    <message>
        <source>There is no data on the Pedal Effort Sensor.</source>
        <translation>No hay datos en el sensor de fuerza en el pedal.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Samples received: %1</source>
        <translation>Muestras recibidas: %1</translation>
    </message>
    <message>
        <source>Please select a serial port.</source>
        <translation>Seleccione un puerto serie.</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Descargar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>&amp;Guardar como</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ace&amp;rca de</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Copy Graph</source>
        <translation>&amp;Copiar gráfico</translation>
    </message>
    <message>
        <source>Save Graph As…</source>
        <translation>Guardar gráfico como…</translation>
    </message>
    <message>
        <source>Fit Force Axis to Test</source>
        <translation>Ajustar eje de fuerza al ensayo</translation>
    </message>
    <message>
        <source>Fit force axis</source>
        <translation>Ajustar eje de fuerza</translation>
    </message>
    <message>
        <source>The test&apos;s forces leave the scale: fit the force axis to the test (Fit Force Axis to Test in the graph&apos;s popup menu)</source>
        <translation>Las fuerzas del ensayo se salen de la escala: ajuste el eje de fuerza al ensayo (Ajustar eje de fuerza al ensayo en el menú contextual del gráfico)</translation>
    </message>
    <message>
        <source>Force Unit</source>
        <translation>Unidad de fuerza</translation>
    </message>
    <message>
        <source>Average (%1):</source>
        <extracomment>%1 is the force unit&apos;s symbol (N, lbf, kgf, daN).</extracomment>
        <translation>Fuerza media (%1):</translation>
    </message>
    <message>
        <source>Peak (%1):</source>
        <extracomment>The test&apos;s highest force; %1 is the force unit&apos;s symbol.</extracomment>
        <translation>Pico (%1):</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1 The choice applies until the program is closed.</source>
        <extracomment>%1 is the message that the settings file could not be written.</extracomment>
        <translation>%1 La elección se aplica hasta que se cierre el programa.</translation>
    </message>
    <message>
        <source>A&amp;nalysis</source>
        <translation>A&amp;nálisis</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursores</translation>
    </message>
    <message>
        <source>Open Criteria Profile</source>
        <translation>Abrir perfil de criterios</translation>
    </message>
    <message>
        <source>Criteria Profiles (*.json)</source>
        <translation>Perfiles de criterios (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The window&apos;s caption for a downloaded test not saved yet.</extracomment>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Add to Archive</source>
        <translation>Añadir al histórico</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>Histórico…</translation>
    </message>
    <message>
        <source>The test was added to the test archive &quot;%1&quot;.</source>
        <translation>El ensayo se añadió al histórico de ensayos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The test is in the test archive &quot;%1&quot; already.</source>
        <translation>El ensayo ya está en el histórico de ensayos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Advertencia: %1.</translation>
    </message>
    <message>
        <source>Archived test %1</source>
        <translation>Ensayo archivado %1</translation>
    </message>
    <message>
        <source>Compare Tests…</source>
        <translation>Comparar ensayos…</translation>
    </message>
    <message>
        <source>The test details in file &quot;%1&quot; do not match the test: %2.</source>
        <extracomment>%2 says how: &quot;the test data was changed after its details were recorded&quot;.</extracomment>
        <translation>Los detalles del ensayo del archivo &quot;%1&quot; no corresponden al ensayo: %2.</translation>
    </message>
    <message>
        <source>Test Details…</source>
        <translation>Detalles del ensayo…</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program after it was opened, so the details were not written to it: they describe the test shown here, not what the file holds now.

Yes: save the test shown, with these details, as a new file.
No: open the file again as it is now (the details just entered are not kept).
Cancel: keep the details in the window only.</source>
        <extracomment>Yes, No and Cancel name the message box&apos;s buttons.</extracomment>
        <translation>Otro programa modificó el archivo &quot;%1&quot; después de abrirlo, por lo que los detalles no se escribieron en él: describen el ensayo mostrado aquí, no lo que contiene ahora el archivo.

Sí: guardar el ensayo mostrado, con estos detalles, como un archivo nuevo.
No: volver a abrir el archivo tal como está ahora (no se conservan los detalles recién introducidos).
Cancelar: conservar los detalles solo en la ventana.</translation>
    </message>
    <message>
        <source>%1
The test is shown without its details.</source>
        <extracomment>%1 says that and why the test details could not be read.</extracomment>
        <translation>%1
El ensayo se muestra sin sus detalles.</translation>
    </message>
    <message>
        <source>Exporting data to file &quot;%1&quot;...</source>
        <translation>Exportando datos al archivo &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Save Graph As</source>
        <translation>Guardar gráfico como</translation>
    </message>
    <message>
        <source>Copying %1 rows to the clipboard...</source>
        <translation>Copiando %1 filas al portapapeles...</translation>
    </message>
    <message>
        <source>Failed to copy the rows to the clipboard.</source>
        <translation>No se pudieron copiar las filas al portapapeles.</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <extracomment>The label of the sensor&apos;s calibration status among the test&apos;s details.</extracomment>
        <translation>Calibración:</translation>
    </message>
    <message>
        <source>Pedal Effort Sensor Data file (*.PED)</source>
        <translation>Archivo de datos del sensor de fuerza en el pedal (*.PED)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The title of the dialog that opens a PED file.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Export As</source>
        <translation>Exportar como</translation>
    </message>
    <message>
        <source>Headings in the program&apos;s language</source>
        <translation>Encabezados en el idioma del programa</translation>
    </message>
    <message>
        <source>Do you want to save the data?</source>
        <translation>¿Desea guardar los datos?</translation>
    </message>
    <message>
        <source>Add Folder to Archive…</source>
        <translation>Añadir carpeta al histórico…</translation>
    </message>
    <message>
        <source>Add Folder to Archive</source>
        <translation>Añadir carpeta al histórico</translation>
    </message>
    <message>
        <source>%1
The window goes on without the test archive until it can be opened again; tests to be archived meanwhile are kept on this computer and go into it then.</source>
        <extracomment>%1 says why the test archive cannot be used.</extracomment>
        <translation>%1
La ventana sigue funcionando sin el histórico de ensayos hasta que se pueda volver a abrir; los ensayos que se archiven mientras tanto se guardan en este ordenador y pasarán a él entonces.</translation>
    </message>
    <message>
        <source>Every test this window downloads, opens or saves is kept in the test archive &quot;%1&quot;, with your user name and the computer&apos;s name.
To keep tests only when you choose Add to Archive, set Automatic=false under [Archive] in the settings file &quot;%2&quot;.</source>
        <extracomment>%1 names the test archive, %2 the settings file.</extracomment>
        <translation>Todo ensayo que esta ventana descarga, abre o guarda se conserva en el histórico de ensayos &quot;%1&quot;, con su nombre de usuario y el nombre del ordenador.
Para conservar ensayos solo cuando elija Añadir al histórico, establezca Automatic=false en [Archive] en el archivo de configuración &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be reached now. The test is kept on this computer and goes into the archive when it can be reached again.</source>
        <extracomment>%1 names the test archive.</extracomment>
        <translation>Ahora no se puede acceder al histórico de ensayos &quot;%1&quot;. El ensayo se guarda en este ordenador y pasará al histórico cuando se pueda volver a acceder a él.</translation>
    </message>
    <message>
        <source>The test holds no samples; it is not archived.</source>
        <translation>El ensayo no contiene muestras; no se archiva.</translation>
    </message>
    <message>
        <source>Sensor Register…</source>
        <translation>Registro de sensores…</translation>
    </message>
    <message>
        <source>A&amp;rchive…</source>
        <translation>&amp;Histórico…</translation>
    </message>
    <message>
        <source>&amp;Compare Tests…</source>
        <translation>Co&amp;mparar ensayos…</translation>
    </message>
    <message>
        <source>Sensor Re&amp;gister…</source>
        <translation>Registro de sen&amp;sores…</translation>
    </message>
</context>
<context>
    <name>TPrint</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source> Printer </source>
        <translation> Impresora </translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>Con&amp;figurar</translation>
    </message>
    <message>
        <source> Content Selection </source>
        <translation> Selección de contenido </translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Resumen de resultados</translation>
    </message>
    <message>
        <source>Data &amp;Table</source>
        <translation>Tabla de &amp;datos</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Análisis</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimir en archivo PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PDF file</source>
        <extracomment>The printer list&apos;s entry that prints the report to a PDF file.</extracomment>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>Please select at least one content type.</source>
        <translation>Seleccione al menos un tipo de contenido.</translation>
    </message>
    <message>
        <source>Printing the report...</source>
        <translation>Imprimiendo el informe...</translation>
    </message>
    <message>
        <source>Failed to print the report on &quot;%1&quot;.</source>
        <extracomment>%1 is the printer or the PDF file.</extracomment>
        <translation>No se pudo imprimir el informe en &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TSensorRegisterForm</name>
    <message>
        <source>Serial No.</source>
        <extracomment>The Sensor Register window&apos;s columns.</extracomment>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratorio</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Overdue</source>
        <extracomment>A sensor&apos;s calibration: past its due day, due within a month, or neither.</extracomment>
        <translation>Vencido</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Vence pronto</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Vigente</translation>
    </message>
    <message>
        <source>Sensor Register</source>
        <extracomment>The title of the window of the sensors and their calibration.</extracomment>
        <translation>Registro de sensores</translation>
    </message>
    <message>
        <source>&amp;Serial No.:</source>
        <translation>N.º de &amp;serie:</translation>
    </message>
    <message>
        <source>&amp;Calibrated on:</source>
        <translation>&amp;Calibrado el:</translation>
    </message>
    <message>
        <source>&amp;Due on:</source>
        <translation>&amp;Vence el:</translation>
    </message>
    <message>
        <source>Cer&amp;tificate:</source>
        <translation>Cer&amp;tificado:</translation>
    </message>
    <message>
        <source>&amp;Laboratory:</source>
        <translation>&amp;Laboratorio:</translation>
    </message>
    <message>
        <source>Re&amp;marks:</source>
        <translation>&amp;Observaciones:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Remove…</source>
        <translation>&amp;Quitar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Due soon: within %1 days.</source>
        <extracomment>How the window marks sensors; %1 is a number of days.</extracomment>
        <translation>Vence pronto: en los próximos %1 días.</translation>
    </message>
    <message>
        <source>Sensor %1 is in the register already. Replace its calibration?</source>
        <extracomment>%1 is a sensor&apos;s serial number.</extracomment>
        <translation>El sensor %1 ya está en el registro. ¿Desea sustituir su calibración?</translation>
    </message>
    <message>
        <source>Remove sensor %1 from the register? Its tests are then shown as made with a sensor not in the register.</source>
        <extracomment>%1 is a sensor&apos;s serial number.</extracomment>
        <translation>¿Desea quitar el sensor %1 del registro? Sus ensayos se mostrarán entonces como realizados con un sensor no incluido en el registro.</translation>
    </message>
    <message>
        <source>%1
The sensor register was not changed.</source>
        <extracomment>%1 says why the archive refused.</extracomment>
        <translation>%1
No se modificó el registro de sensores.</translation>
    </message>
</context>
<context>
    <name>TTarvixApplication</name>
    <message>
        <source>Not enough memory for this command. The test on display is kept.</source>
        <translation>No hay memoria suficiente para esta orden. Se conserva el ensayo mostrado.</translation>
    </message>
    <message>
        <source>tarvix: unknown language &quot;%1&quot; (%2); the program speaks English.</source>
        <translation>tarvix: idioma desconocido &quot;%1&quot; (%2); el programa se muestra en inglés.</translation>
    </message>
    <message>
        <source>The name of the file &quot;%1&quot; is not valid UTF-8; rename the file and open it again.</source>
        <translation>El nombre del archivo &quot;%1&quot; no es UTF-8 válido; cambie el nombre del archivo y vuelva a abrirlo.</translation>
    </message>
</context>
<context>
    <name>TTestDetailsForm</name>
    <message>
        <source>Test Details</source>
        <translation>Detalles del ensayo</translation>
    </message>
    <message>
        <source>e.g. laden, unladen</source>
        <translation>p. ej., cargado, en vacío</translation>
    </message>
    <message>
        <source>cold</source>
        <extracomment>Suggestions for the brakes&apos; condition during the test; the chosen one is kept as typed.</extracomment>
        <translation>en frío</translation>
    </message>
    <message>
        <source>hot</source>
        <translation>en caliente</translation>
    </message>
    <message>
        <source>after repair</source>
        <translation>tras reparación</translation>
    </message>
    <message>
        <source>&amp;Make:</source>
        <translation>&amp;Marca:</translation>
    </message>
    <message>
        <source>M&amp;odel:</source>
        <translation>M&amp;odelo:</translation>
    </message>
    <message>
        <source>&amp;Registration or VIN:</source>
        <translation>Ma&amp;trícula o VIN:</translation>
    </message>
    <message>
        <source>Odometer (&amp;km):</source>
        <translation>Cuentakilómetros (&amp;km):</translation>
    </message>
    <message>
        <source>&amp;Load condition:</source>
        <translation>&amp;Estado de carga:</translation>
    </message>
    <message>
        <source>&amp;Procedure or profile:</source>
        <translation>&amp;Procedimiento o perfil:</translation>
    </message>
    <message>
        <source>&amp;Brake condition:</source>
        <translation>Estado de los &amp;frenos:</translation>
    </message>
    <message>
        <source>Op&amp;erator:</source>
        <translation>Ope&amp;rador:</translation>
    </message>
    <message>
        <source>&amp;Site:</source>
        <translation>&amp;Centro:</translation>
    </message>
    <message>
        <source>Ambient &amp;temperature (°C):</source>
        <translation>Temperatura &amp;ambiente (°C):</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notas:</translation>
    </message>
    <message>
        <source>This is not a number the field can hold. Type it with digits and one decimal mark, or leave the field empty.</source>
        <translation>El campo no admite este número. Escríbalo con cifras y un solo separador decimal, o deje el campo vacío.</translation>
    </message>
</context>
<context>
    <name>TestFiles</name>
    <message>
        <source>The folder &quot;%1&quot; holds no PED files.</source>
        <translation>La carpeta &quot;%1&quot; no contiene archivos PED.</translation>
    </message>
</context>
<context>
    <name>TestRecord</name>
    <message>
        <source>%1 at offset %2</source>
        <extracomment>%1 is what is wrong with the JSON text, %2 where.</extracomment>
        <translation>%1 en la posición %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is not a text</source>
        <translation>el campo &quot;%1&quot; no es un texto</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is not a number</source>
        <translation>el campo &quot;%1&quot; no es un número</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is not a date and time</source>
        <translation>el campo &quot;%1&quot; no es una fecha y hora</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Registration or VIN:</source>
        <translation>Matrícula o VIN:</translation>
    </message>
    <message>
        <source>Odometer (km):</source>
        <translation>Cuentakilómetros (km):</translation>
    </message>
    <message>
        <source>Load condition:</source>
        <translation>Estado de carga:</translation>
    </message>
    <message>
        <source>Procedure or profile:</source>
        <translation>Procedimiento o perfil:</translation>
    </message>
    <message>
        <source>Brake condition:</source>
        <translation>Estado de los frenos:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>Ambient temperature (°C):</source>
        <translation>Temperatura ambiente (°C):</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Data changed before:</source>
        <translation>Cambio previo de datos:</translation>
    </message>
    <message>
        <source>Details written:</source>
        <translation>Detalles escritos:</translation>
    </message>
    <message>
        <source>Details changed:</source>
        <translation>Detalles modificados:</translation>
    </message>
    <message>
        <source>Recorded SHA-256:</source>
        <translation>SHA-256 registrado:</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Advertencia:</translation>
    </message>
    <message>
        <source>The test details in file &quot;%1&quot; could not be read.</source>
        <translation>No se pudieron leer los detalles del ensayo del archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The test details in file &quot;%1&quot; could not be read: %2.</source>
        <extracomment>%2 is the reason.</extracomment>
        <translation>No se pudieron leer los detalles del ensayo del archivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>the test data was changed after its details were recorded</source>
        <translation>los datos del ensayo se modificaron después de registrar sus detalles</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; holds the control character %2</source>
        <extracomment>%1 is the field&apos;s key, %2 a character code such as U+0000.</extracomment>
        <translation>el campo &quot;%1&quot; contiene el carácter de control %2</translation>
    </message>
</context>
<context>
    <name>Trend</name>
    <message>
        <source>Peak</source>
        <extracomment>The figures a trend of archived tests follows.</extracomment>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Fuerza media</translation>
    </message>
    <message>
        <source>Plateau mean</source>
        <translation>Media de meseta</translation>
    </message>
    <message>
        <source>Rise rate</source>
        <translation>Velocidad de subida</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
</context>
<context>
    <name>TrendReport</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>Trend of archived tests</source>
        <translation>Tendencia de los ensayos archivados</translation>
    </message>
    <message>
        <source>The print-out could not be written.</source>
        <translation>No se pudo escribir la impresión.</translation>
    </message>
</context>
</TS>
