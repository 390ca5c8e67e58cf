<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Analysis</name>
    <message>
        <source>Start (s)</source>
        <extracomment>The applications table&apos;s headings; %1 is a unit (N, lbf, N/s, N·s...).</extracomment>
        <translation>Début (s)</translation>
    </message>
    <message>
        <source>End (s)</source>
        <translation>Fin (s)</translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <translation>Durée (s)</translation>
    </message>
    <message>
        <source>Peak (%1)</source>
        <translation>Crête (%1)</translation>
    </message>
    <message>
        <source>At (s)</source>
        <extracomment>The time of the application&apos;s peak.</extracomment>
        <translation>À (s)</translation>
    </message>
    <message>
        <source>Mean (%1)</source>
        <translation>Moyenne appui (%1)</translation>
    </message>
    <message>
        <source>Plateau mean (%1)</source>
        <translation>Moyenne palier (%1)</translation>
    </message>
    <message>
        <source>Plateau (s)</source>
        <translation>Palier (s)</translation>
    </message>
    <message>
        <source>Rise rate (%1)</source>
        <translation>Vitesse de montée (%1)</translation>
    </message>
    <message>
        <source>Impulse (%1)</source>
        <translation>Impulsion (%1)</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>The end of an application still pressed at the last sample.</extracomment>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>application %1: </source>
        <extracomment>Leads a rule&apos;s measure of one application: &quot;application 2: 512.30 N Fail&quot;.</extracomment>
        <translation>appui %1 : </translation>
    </message>
    <message>
        <source>Decision rule: guard band w. A value inside the limit by more than w passes, inside by w or less is a conditional pass, beyond the limit by w or less a conditional fail, beyond by more than w a fail; rules without a guard band use simple acceptance.</source>
        <translation>Règle de décision : bande de garde w. Une valeur à l&apos;intérieur de la limite de plus de w est conforme, à l&apos;intérieur de w ou moins est conforme sous réserve, au-delà de la limite de w ou moins non conforme sous réserve, au-delà de plus de w non conforme ; les règles sans bande de garde utilisent l&apos;acceptation simple.</translation>
    </message>
    <message>
        <source>Decision rule: simple acceptance. A value on or inside the limit passes, a value beyond it fails; the measurement uncertainty is not taken into account.</source>
        <translation>Règle de décision : acceptation simple. Une valeur sur la limite ou à l&apos;intérieur est conforme, une valeur au-delà n&apos;est pas conforme ; l&apos;incertitude de mesure n&apos;est pas prise en compte.</translation>
    </message>
    <message>
        <source> A time figure that needs a finer resolution than one sample period is not verifiable.</source>
        <extracomment>Follows the decision rule&apos;s sentence, after a blank.</extracomment>
        <translation> Une grandeur temporelle qui exige une résolution plus fine qu&apos;une période d&apos;échantillonnage n&apos;est pas vérifiable.</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with simple acceptance, the test conforms (%2).</source>
        <extracomment>%1 is the profile&apos;s name, %2 the verdict (Pass, Conditional pass...).</extracomment>
        <translation>Déclaration de conformité : par rapport à « %1 », avec l&apos;acceptation simple, l&apos;essai est conforme (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with simple acceptance, the test does not conform (%2).</source>
        <translation>Déclaration de conformité : par rapport à « %1 », avec l&apos;acceptation simple, l&apos;essai n&apos;est pas conforme (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with simple acceptance, the test cannot be decided (%2).</source>
        <translation>Déclaration de conformité : par rapport à « %1 », avec l&apos;acceptation simple, l&apos;essai ne peut pas être jugé (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with a guard band w, the test conforms (%2).</source>
        <translation>Déclaration de conformité : par rapport à « %1 », avec une bande de garde w, l&apos;essai est conforme (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with a guard band w, the test does not conform (%2).</source>
        <translation>Déclaration de conformité : par rapport à « %1 », avec une bande de garde w, l&apos;essai n&apos;est pas conforme (%2).</translation>
    </message>
    <message>
        <source>Statement of conformity: against “%1”, with a guard band w, the test cannot be decided (%2).</source>
        <translation>Déclaration de conformité : par rapport à « %1 », avec une bande de garde w, l&apos;essai ne peut pas être jugé (%2).</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Curseurs</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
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
        <translation>Écart type</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Impulse</source>
        <translation>Impulsion</translation>
    </message>
    <message>
        <source>%1, sensor calibration overdue</source>
        <extracomment>Follows a verdict: &quot;Pass, sensor calibration overdue&quot;; %1 is the verdict.</extracomment>
        <translation>%1, étalonnage du capteur échu</translation>
    </message>
    <message>
        <source>%1, sensor not in the register</source>
        <extracomment>Follows a verdict: &quot;Pass, sensor not in the register&quot;; %1 is the verdict.</extracomment>
        <translation>%1, capteur absent du registre</translation>
    </message>
    <message>
        <source>%1, no calibration on record for the test&apos;s day</source>
        <extracomment>Follows a verdict; %1 is the verdict. The test is older than the sensor&apos;s first calibration.</extracomment>
        <translation>%1, aucun étalonnage enregistré pour le jour de l&apos;essai</translation>
    </message>
    <message>
        <source>The sensor&apos;s calibration is not recorded.</source>
        <translation>L&apos;étalonnage du capteur n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>No statement of conformity: the sensor&apos;s calibration was overdue on the test&apos;s day.</source>
        <translation>Pas de déclaration de conformité : l&apos;étalonnage du capteur était échu le jour de l&apos;essai.</translation>
    </message>
    <message>
        <source>No statement of conformity: the sensor is not in the register of calibrated sensors.</source>
        <translation>Pas de déclaration de conformité : le capteur est absent du registre des capteurs étalonnés.</translation>
    </message>
    <message>
        <source>No statement of conformity: the sensor has no calibration on record for the test&apos;s day.</source>
        <translation>Pas de déclaration de conformité : le capteur n&apos;a aucun étalonnage enregistré pour le jour de l&apos;essai.</translation>
    </message>
</context>
<context>
    <name>AnswerTimeOut</name>
    <message>
        <source>the setting [Download] AnswerTimeOut=%1 is not a number of seconds from 1 to 600; %2 seconds are used</source>
        <extracomment>%1 is the value found in the settings file; %2 the seconds used instead.</extracomment>
        <translation>le paramètre [Download] AnswerTimeOut=%1 n&apos;est pas un nombre de secondes de 1 à 600 ; %2 secondes sont utilisées</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>no schema version</source>
        <translation>pas de version de schéma</translation>
    </message>
    <message>
        <source>the test vanished</source>
        <translation>l&apos;essai a disparu</translation>
    </message>
    <message>
        <source>Sensor not in the register</source>
        <translation>Capteur absent du registre</translation>
    </message>
    <message>
        <source>Calibration overdue since %1</source>
        <translation>Étalonnage échu depuis le %1</translation>
    </message>
    <message>
        <source>Calibrated %1, due %2</source>
        <extracomment>%1 is the date of the sensor&apos;s calibration, %2 the date the next one is due.</extracomment>
        <translation>Étalonné le %1, échéance %2</translation>
    </message>
    <message>
        <source>Calibrated %1, certificate %2, due %3</source>
        <extracomment>%1 is the date of the sensor&apos;s calibration, %2 its certificate, %3 the date the next one is due.</extracomment>
        <translation>Étalonné le %1, certificat %2, échéance %3</translation>
    </message>
    <message>
        <source>The test archive cannot be used: %1.</source>
        <translation>L&apos;archive des essais ne peut pas être utilisée : %1.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be opened: the database driver %2 is not installed (Debian package libqt6sql6-sqlite or libqt6sql6-psql).</source>
        <extracomment>%1 is the archive, %2 the name of the database driver.</extracomment>
        <translation>L&apos;archive des essais &quot;%1&quot; ne peut pas être ouverte : le pilote de base de données %2 n&apos;est pas installé (paquet Debian libqt6sql6-sqlite ou libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be reached. Check the address and that the database server is running.</source>
        <translation>L&apos;archive des essais &quot;%1&quot; est injoignable. Vérifiez l&apos;adresse et que le serveur de base de données est en marche.</translation>
    </message>
    <message>
        <source>The connection to the test archive &quot;%1&quot; was lost; the operation under way was not kept.</source>
        <translation>La connexion à l&apos;archive des essais &quot;%1&quot; a été perdue ; l&apos;opération en cours n&apos;a pas été conservée.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; was made by a later version of the program (schema version %2; this version knows up to %3). Use a later version.</source>
        <extracomment>%1 is the archive, %2 its schema version, %3 the newest this version knows.</extracomment>
        <translation>L&apos;archive des essais &quot;%1&quot; a été créée par une version plus récente du programme (version de schéma %2 ; cette version gère au plus la %3). Utilisez une version plus récente.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; is damaged or is no test archive; it was left as it is.</source>
        <translation>L&apos;archive des essais &quot;%1&quot; est endommagée ou n&apos;est pas une archive des essais ; elle a été laissée en l&apos;état.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; stayed locked by another program; try again later.</source>
        <translation>L&apos;archive des essais &quot;%1&quot; est restée verrouillée par un autre programme ; réessayez plus tard.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; could not be written; nothing of the operation under way was kept.</source>
        <translation>L&apos;archive des essais &quot;%1&quot; n&apos;a pas pu être écrite ; rien de l&apos;opération en cours n&apos;a été conservé.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; refused the operation.</source>
        <translation>L&apos;archive des essais &quot;%1&quot; a refusé l&apos;opération.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; has no such entry.</source>
        <translation>L&apos;archive des essais &quot;%1&quot; ne contient pas cette entrée.</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>le serveur n&apos;a pas répondu dans les %1 s</translation>
    </message>
    <message>
        <source>a text holds the character U+0000</source>
        <translation>un texte contient le caractère U+0000</translation>
    </message>
    <message>
        <source>a removal needs a reason on one line</source>
        <translation>un retrait exige un motif sur une seule ligne</translation>
    </message>
    <message>
        <source>the archive keeps no record of removals</source>
        <translation>l&apos;archive ne conserve aucune trace des retraits</translation>
    </message>
    <message>
        <source>a search text is longer than %1 characters</source>
        <extracomment>%1 is the longest search text allowed, in characters.</extracomment>
        <translation>un texte de recherche dépasse %1 caractères</translation>
    </message>
    <message>
        <source>No calibration on record for the test&apos;s day (calibrated %1)</source>
        <extracomment>%1 is the date of the sensor&apos;s first calibration on record, later than the test.</extracomment>
        <translation>Aucun étalonnage enregistré pour le jour de l&apos;essai (étalonné le %1)</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be reached: %2 Check the address, the user name and password, and that the database server is running.</source>
        <extracomment>%1 is the archive, %2 the server&apos;s reason.</extracomment>
        <translation>L&apos;archive des essais &quot;%1&quot; est injoignable : %2 Vérifiez l&apos;adresse, le nom d&apos;utilisateur et le mot de passe, et que le serveur de base de données est en marche.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be opened or created. Check that its folder is there and may be written.</source>
        <translation>L&apos;archive des essais &quot;%1&quot; ne peut être ni ouverte ni créée. Vérifiez que son dossier existe et est accessible en écriture.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be opened or created: %2 Check that its folder is there and may be written.</source>
        <extracomment>%1 is the archive file, %2 the system&apos;s reason.</extracomment>
        <translation>L&apos;archive des essais &quot;%1&quot; ne peut être ni ouverte ni créée : %2 Vérifiez que son dossier existe et est accessible en écriture.</translation>
    </message>
    <message>
        <source>The connection to the test archive &quot;%1&quot; was lost (%2); the operation under way was not kept.</source>
        <extracomment>%1 is the archive, %2 the reason.</extracomment>
        <translation>La connexion à l&apos;archive des essais &quot;%1&quot; a été perdue (%2) ; l&apos;opération en cours n&apos;a pas été conservée.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>&quot;%1&quot; needs a value</source>
        <translation>&quot;%1&quot; exige une valeur</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (text, csv, json)</source>
        <translation>format inconnu &quot;%1&quot; (text, csv, json)</translation>
    </message>
    <message>
        <source>tarvix-cli: the calibration status is left out: %1</source>
        <extracomment>%1 says why the test archive cannot be used.</extracomment>
        <translation>tarvix-cli : l&apos;état d&apos;étalonnage est omis : %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>Samples: %1 at %2 per second (times ± %3 s)</source>
        <extracomment>%1 is the number of samples, %2 the sample rate, %3 the time resolution in seconds.</extracomment>
        <translation>Échantillons : %1 à %2 par seconde (temps à ± %3 s)</translation>
    </message>
    <message>
        <source>Samples: %1 at %2 per second (no time axis: time figures are shown as —)</source>
        <translation>Échantillons : %1 à %2 par seconde (pas d&apos;axe des temps : les valeurs de temps s&apos;affichent comme —)</translation>
    </message>
    <message>
        <source>Applications: %1</source>
        <extracomment>The number of brake applications found in the test.</extracomment>
        <translation>Appuis : %1</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <extracomment>%1 is the criteria profile&apos;s name.</extracomment>
        <translation>Profil : %1</translation>
    </message>
    <message>
        <source>Rule %1: %2: %3</source>
        <extracomment>%1 is the rule&apos;s number, %2 the rule in words, %3 its verdict.</extracomment>
        <translation>Règle %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Verdict : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a force in newtons, not &quot;%2&quot;</source>
        <translation>&quot;%1&quot; exige un effort en newtons, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (text, json, csv)</source>
        <translation>format inconnu &quot;%1&quot; (text, json, csv)</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>expects at least one PED file</source>
        <translation>attend au moins un fichier PED</translation>
    </message>
    <message>
        <source>tarvix-cli: archive: %1 Tests are archived without a verdict.</source>
        <extracomment>%1 says why the criteria profile cannot be used.</extracomment>
        <translation>tarvix-cli : archive : %1 Les essais sont archivés sans verdict.</translation>
    </message>
    <message>
        <source>add expects PED files or folders</source>
        <translation>add attend des fichiers PED ou des dossiers</translation>
    </message>
    <message>
        <source>added</source>
        <extracomment>What happened to a test given to the archive.</extracomment>
        <translation>ajouté</translation>
    </message>
    <message>
        <source>already present</source>
        <translation>déjà présent</translation>
    </message>
    <message>
        <source>%1 added, %2 already present, %3 unreadable</source>
        <extracomment>The numbers of tests added, present before and not readable.</extracomment>
        <translation>%1 ajoutés, %2 déjà présents, %3 illisibles</translation>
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
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Peak (N)</source>
        <translation>Crête (N)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; expects a date YYYY-MM-DD, not &quot;%2&quot;</source>
        <translation>&quot;%1&quot; attend une date YYYY-MM-DD, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;--serial&quot; expects a serial number, not &quot;%1&quot;</source>
        <translation>&quot;--serial&quot; attend un numéro de série, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;--limit&quot; expects a positive number, not &quot;%1&quot;</source>
        <translation>&quot;--limit&quot; attend un nombre positif, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown verdict &quot;%1&quot; (%2)</source>
        <translation>verdict inconnu &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>&quot;--sensor&quot; expects %1, not &quot;%2&quot;</source>
        <translation>&quot;--sensor&quot; attend %1, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;--sort&quot; expects one of %1</source>
        <translation>&quot;--sort&quot; attend l&apos;une des valeurs %1</translation>
    </message>
    <message>
        <source>list does not take &quot;%1&quot;</source>
        <translation>list n&apos;accepte pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>trend expects a figure (%1) and an output PNG, SVG or PDF file</source>
        <translation>trend attend une grandeur (%1) et un fichier de sortie PNG, SVG ou PDF</translation>
    </message>
    <message>
        <source>unknown figure &quot;%1&quot; (%2)</source>
        <translation>grandeur inconnue &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; names no graph type; use .png, .svg or .pdf</source>
        <translation>la sortie &quot;%1&quot; n&apos;indique aucun type de graphique ; utilisez .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>get expects an archive id or SHA-256 and an output PED file</source>
        <translation>get attend un identifiant d&apos;archive ou un SHA-256 et un fichier PED de sortie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an archive id nor a SHA-256</source>
        <translation>&quot;%1&quot; n&apos;est ni un identifiant d&apos;archive ni un SHA-256</translation>
    </message>
    <message>
        <source>tarvix-cli: archive: no test &quot;%1&quot; in the test archive &quot;%2&quot;</source>
        <translation>tarvix-cli : archive : aucun essai &quot;%1&quot; dans l&apos;archive des essais &quot;%2&quot;</translation>
    </message>
    <message>
        <source>verify does not take &quot;%1&quot;</source>
        <translation>verify n&apos;accepte pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 %2: the stored test no longer has this SHA-256 (its bytes have %3)</source>
        <extracomment>%1 is the test&apos;s archive id, %2 its SHA-256, %3 the SHA-256 of its bytes now (or none).</extracomment>
        <translation>%1 %2 : l&apos;essai stocké n&apos;a plus ce SHA-256 (le SHA-256 de ses octets est %3)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 tests checked, %2 changed</source>
        <translation>%1 essais vérifiés, %2 modifiés</translation>
    </message>
    <message>
        <source>unknown alignment &quot;%1&quot; (start, onset, peak)</source>
        <translation>alignement inconnu &quot;%1&quot; (start, onset, peak)</translation>
    </message>
    <message>
        <source>expects at least one PED file or folder</source>
        <translation>attend au moins un fichier PED ou un dossier</translation>
    </message>
    <message>
        <source>tarvix-cli: compare: no test to compare</source>
        <translation>tarvix-cli : compare : aucun essai à comparer</translation>
    </message>
    <message>
        <source>the baseline &quot;%1&quot; is none of the %2 tests compared</source>
        <translation>la référence &quot;%1&quot; ne fait pas partie des %2 essais comparés</translation>
    </message>
    <message>
        <source>Tests: %1, aligned at: %2</source>
        <extracomment>%1 is the number of tests, %2 where they are aligned: start, onset or peak (as the option says).</extracomment>
        <translation>Essais : %1, alignés sur : %2</translation>
    </message>
    <message>
        <source>Baseline: %1</source>
        <translation>Référence : %1</translation>
    </message>
    <message>
        <source>%1: no application; not aligned</source>
        <translation>%1 : aucun appui ; non aligné</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot;</source>
        <translation>Écriture de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>expects an input PED file and an output file</source>
        <translation>attend un fichier PED d&apos;entrée et un fichier de sortie</translation>
    </message>
    <message>
        <source>cannot write files of type &quot;%1&quot;</source>
        <translation>impossible d&apos;écrire des fichiers de type &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is for CSV outputs</source>
        <translation>&quot;%1&quot; ne s&apos;applique qu&apos;aux sorties CSV</translation>
    </message>
    <message>
        <source>&quot;--set&quot; expects KEY=VALUE with KEY one of %1</source>
        <translation>&quot;--set&quot; attend KEY=VALUE, KEY étant l&apos;une des clés %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; expects a number (with a decimal point), not &quot;%2&quot;</source>
        <translation>&quot;%1&quot; attend un nombre (avec un point décimal), pas &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Test archive: details updated in %1</source>
        <translation>Archive des essais : détails mis à jour dans %1</translation>
    </message>
    <message>
        <source>&quot;--set&quot; needs KEY=VALUE</source>
        <translation>&quot;--set&quot; exige KEY=VALUE</translation>
    </message>
    <message>
        <source>expects one PED file</source>
        <translation>attend un seul fichier PED</translation>
    </message>
    <message>
        <source>%1: no test details recorded</source>
        <translation>%1 : aucun détail d&apos;essai enregistré</translation>
    </message>
    <message>
        <source>the details cannot be kept</source>
        <translation>les détails ne peuvent pas être conservés</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 exige une valeur</translation>
    </message>
    <message>
        <source>--port takes a port number from 1 to 20</source>
        <translation>--port attend un numéro de port de 1 à 20</translation>
    </message>
    <message>
        <source>--device takes a device path</source>
        <translation>--device attend le chemin d&apos;un périphérique</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds above 0</source>
        <translation>--timeout attend un nombre de secondes supérieur à 0</translation>
    </message>
    <message>
        <source>give one of --port and --device</source>
        <translation>indiquez soit --port, soit --device</translation>
    </message>
    <message>
        <source>--out FILE.PED is missing</source>
        <translation>--out FILE.PED manquant</translation>
    </message>
    <message>
        <source>Samples received: %1</source>
        <translation>Échantillons reçus : %1</translation>
    </message>
    <message>
        <source>No Pedal Effort Sensor answered on serial port &quot;%1&quot; within %2 seconds.  Switch the sensor on, and check the serial port.</source>
        <translation>Aucun capteur d&apos;effort pédale n&apos;a répondu sur le port série &quot;%1&quot; dans les %2 secondes.  Allumez le capteur et vérifiez le port série.</translation>
    </message>
    <message>
        <source>&quot;--profile&quot; needs a value</source>
        <translation>&quot;--profile&quot; exige une valeur</translation>
    </message>
    <message>
        <source>&quot;--size&quot; needs a value</source>
        <translation>&quot;--size&quot; exige une valeur</translation>
    </message>
    <message>
        <source>&quot;--size&quot; takes WIDTHxHEIGHT in pixels, each 1 to %1, not &quot;%2&quot;</source>
        <translation>&quot;--size&quot; attend LARGEURxHAUTEUR en pixels, chacune de 1 à %1, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <source>expects an input PED file and an output PNG, SVG or PDF file</source>
        <translation>attend un fichier PED d&apos;entrée et un fichier de sortie PNG, SVG ou PDF</translation>
    </message>
    <message>
        <source>&quot;--profile&quot; goes with &quot;--analysis&quot;</source>
        <translation>&quot;--profile&quot; s&apos;utilise avec &quot;--analysis&quot;</translation>
    </message>
    <message>
        <source>Test details: %1</source>
        <extracomment>%1 is the file of the test details.</extracomment>
        <translation>Détails de l&apos;essai : %1</translation>
    </message>
    <message>
        <source>Test data: %1</source>
        <extracomment>%1 says whether the test data still matches its details.</extracomment>
        <translation>Données d&apos;essai : %1</translation>
    </message>
    <message>
        <source>matches its details</source>
        <translation>correspondent à leurs détails</translation>
    </message>
    <message>
        <source>expects exactly one PED file</source>
        <translation>attend exactement un fichier PED</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <extracomment>The date and time the test was downloaded from the sensor.</extracomment>
        <translation>Téléchargé :</translation>
    </message>
    <message>
        <source>Sample rate:</source>
        <translation>Fréquence d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Échantillons :</translation>
    </message>
    <message>
        <source>Duration (s):</source>
        <translation>Durée (s) :</translation>
    </message>
    <message>
        <source>Average (%1):</source>
        <extracomment>%1 is the force unit&apos;s symbol.</extracomment>
        <translation>Effort moyen (%1) :</translation>
    </message>
    <message>
        <source>Peak (%1):</source>
        <extracomment>The test&apos;s highest force; %1 is the force unit&apos;s symbol.</extracomment>
        <translation>Crête (%1) :</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <extracomment>%1 is the sensor&apos;s calibration status.</extracomment>
        <translation>Étalonnage : %1</translation>
    </message>
    <message>
        <source>tarvix-cli: warning: %1; its settings are not used</source>
        <extracomment>%1 says why the settings file cannot be read.</extracomment>
        <translation>tarvix-cli : avertissement : %1 ; ses paramètres ne sont pas utilisés</translation>
    </message>
    <message>
        <source>the device &quot;%1&quot; begins or ends with a blank</source>
        <translation>le périphérique &quot;%1&quot; commence ou se termine par un espace</translation>
    </message>
    <message>
        <source>the device &quot;%1&quot; is not an absolute path (for example /dev/ttyUSB0)</source>
        <translation>le périphérique &quot;%1&quot; n&apos;est pas un chemin absolu (par exemple /dev/ttyUSB0)</translation>
    </message>
    <message>
        <source>the device name holds a control character</source>
        <translation>le nom du périphérique contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a character device</source>
        <translation>&quot;%1&quot; n&apos;est pas un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; use set or reset</source>
        <translation>action inconnue &quot;%1&quot; ; utilisez set ou reset</translation>
    </message>
    <message>
        <source>set takes a port number and a device</source>
        <translation>set attend un numéro de port et un périphérique</translation>
    </message>
    <message>
        <source>reset takes a port number</source>
        <translation>reset attend un numéro de port</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number from 1 to %2</source>
        <translation>&quot;%1&quot; n&apos;est pas un numéro de port de 1 à %2</translation>
    </message>
    <message>
        <source>expects an input PED file and an output PDF file</source>
        <translation>attend un fichier PED d&apos;entrée et un fichier PDF de sortie</translation>
    </message>
    <message>
        <source>Please select at least one content type.</source>
        <translation>Veuillez sélectionner au moins un type de contenu.</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <extracomment>The label of the sensor&apos;s calibration status among the test&apos;s details.</extracomment>
        <translation>Étalonnage :</translation>
    </message>
    <message>
        <source>Writing the report &quot;%1&quot;</source>
        <translation>Écriture du rapport &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Étalonné</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratoire</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>set expects one serial number</source>
        <translation>set attend un seul numéro de série</translation>
    </message>
    <message>
        <source>set needs --calibrated and --due as YYYY-MM-DD</source>
        <translation>set exige --calibrated et --due au format YYYY-MM-DD</translation>
    </message>
    <message>
        <source>remove expects one serial number</source>
        <translation>remove attend un seul numéro de série</translation>
    </message>
    <message>
        <source>tarvix-cli: sensors: the register of &quot;%1&quot; has no sensor %2</source>
        <translation>tarvix-cli : sensors : le registre de &quot;%1&quot; ne contient pas de capteur %2</translation>
    </message>
    <message>
        <source>expects list, set or remove</source>
        <translation>attend list, set ou remove</translation>
    </message>
    <message>
        <source>expects one or more PED files</source>
        <translation>attend un ou plusieurs fichiers PED</translation>
    </message>
    <message>
        <source>%1: OK</source>
        <extracomment>A test whose data still matches its details; %1 is its file.</extracomment>
        <translation>%1 : OK</translation>
    </message>
    <message>
        <source>FILE.PED [--unit U]</source>
        <extracomment>A command&apos;s arguments in the usage text: keep the option names (--unit) and the words between | (text|json) as they are; the placeholders in capitals may be translated.</extracomment>
        <translation>FILE.PED [--unit U]</translation>
    </message>
    <message>
        <source>print the test held in a PED file</source>
        <extracomment>What a command does, in the usage text.</extracomment>
        <translation>afficher l&apos;essai contenu dans un fichier PED</translation>
    </message>
    <message>
        <source>IN.PED OUT [--semicolon] [--unit U] [--localized-headings]</source>
        <translation>IN.PED OUT [--semicolon] [--unit U] [--localized-headings]</translation>
    </message>
    <message>
        <source>read a PED file and write it to OUT; the type follows OUT&apos;s extension (.PED, .CSV, .XLS); --semicolon: CSV with &apos;;&apos; and a decimal comma; --unit: the forces of a CSV or XLS output</source>
        <translation>lire un fichier PED et l&apos;écrire dans OUT ; le type suit l&apos;extension de OUT (.PED, .CSV, .XLS) ; --semicolon : CSV avec &apos;;&apos; et une virgule décimale ; --unit : les efforts d&apos;une sortie CSV ou XLS</translation>
    </message>
    <message>
        <source>(--port N | --device PATH) --out FILE.PED [--timeout SECONDS]</source>
        <translation>(--port N | --device PATH) --out FILE.PED [--timeout SECONDS]</translation>
    </message>
    <message>
        <source>download a test from the sensor and save it</source>
        <translation>télécharger un essai depuis le capteur et l&apos;enregistrer</translation>
    </message>
    <message>
        <source>[set N DEVICE | reset N]</source>
        <translation>[set N DEVICE | reset N]</translation>
    </message>
    <message>
        <source>list COM1 to COM20 with their devices, or set or reset the device of COMN</source>
        <translation>lister COM1 à COM20 avec leurs périphériques, ou définir ou réinitialiser le périphérique de COMN</translation>
    </message>
    <message>
        <source>IN.PED OUT.PDF [--landscape] [--no-summary] [--no-table] [--no-graph] [--details] [--analysis [--profile NAME|FILE]] [--unit U]</source>
        <translation>IN.PED OUT.PDF [--landscape] [--no-summary] [--no-table] [--no-graph] [--details] [--analysis [--profile NAME|FILE]] [--unit U]</translation>
    </message>
    <message>
        <source>print the report of a PED file to an A4 PDF file</source>
        <translation>imprimer le rapport d&apos;un fichier PED dans un fichier PDF A4</translation>
    </message>
    <message>
        <source>IN.PED OUT.png|svg|pdf [--size WxH] [--analysis [--profile NAME|FILE]] [--unit U]</source>
        <translation>IN.PED OUT.png|svg|pdf [--size WxH] [--analysis [--profile NAME|FILE]] [--unit U]</translation>
    </message>
    <message>
        <source>draw the graph of a PED file to an image, an SVG drawing or a PDF page (800x500 by default)</source>
        <translation>tracer le graphique d&apos;un fichier PED dans une image, un dessin SVG ou une page PDF (800x500 par défaut)</translation>
    </message>
    <message>
        <source>FILE.PED... [--profile NAME|FILE] [--onset N] [--release N] [--format text|json|csv] [--unit U]</source>
        <translation>FILE.PED... [--profile NAME|FILE] [--onset N] [--release N] [--format text|json|csv] [--unit U]</translation>
    </message>
    <message>
        <source>the brake applications of each test, their figures and the profile&apos;s verdicts (--unit: the text&apos;s forces; JSON and CSV stay in newtons)</source>
        <translation>les appuis de freinage de chaque essai, leurs grandeurs et les verdicts du profil (--unit : les efforts du texte ; JSON et CSV restent en newtons)</translation>
    </message>
    <message>
        <source>FILE.PED...</source>
        <translation>FILE.PED...</translation>
    </message>
    <message>
        <source>check that each PED file still has the data its test details were recorded for</source>
        <translation>vérifier que chaque fichier PED contient toujours les données pour lesquelles ses détails d&apos;essai ont été enregistrés</translation>
    </message>
    <message>
        <source>FILE.PED|FOLDER... [--out REPORT.PDF] [--align start|onset|peak] [--baseline FILE|N] [--profile NAME|FILE] [--unit U]</source>
        <translation>FILE.PED|FOLDER... [--out REPORT.PDF] [--align start|onset|peak] [--baseline FILE|N] [--profile NAME|FILE] [--unit U]</translation>
    </message>
    <message>
        <source>compare tests: the table of their figures with mean, SD, CV % and the differences from the baseline, or with --out the printed comparison as an A4 PDF file</source>
        <translation>comparer des essais : le tableau de leurs grandeurs avec moyenne, ET, CV % et les écarts par rapport à la référence, ou avec --out la comparaison imprimée dans un fichier PDF A4</translation>
    </message>
    <message>
        <source>[list [--format text|csv|json] | set SERIAL --calibrated YYYY-MM-DD --due YYYY-MM-DD [--certificate TEXT] [--lab TEXT] [--remarks TEXT] | remove SERIAL]  [--database URL]</source>
        <translation>[list [--format text|csv|json] | set SERIAL --calibrated YYYY-MM-DD --due YYYY-MM-DD [--certificate TEXT] [--lab TEXT] [--remarks TEXT] | remove SERIAL]  [--database URL]</translation>
    </message>
    <message>
        <source>the register of sensors and their calibration, in the archive&apos;s database</source>
        <translation>le registre des capteurs et de leur étalonnage, dans la base de données de l&apos;archive</translation>
    </message>
    <message>
        <source>FILE.PED [--set KEY=VALUE]... [--database URL]</source>
        <translation>FILE.PED [--set KEY=VALUE]... [--database URL]</translation>
    </message>
    <message>
        <source>print or set the test details beside a PED file (make, model, registration, odometer_km, load_condition, procedure, brake_condition, operator, site, ambient_temperature_c, notes); an archived test gets them too</source>
        <translation>afficher ou définir les détails d&apos;essai associés à un fichier PED (make, model, registration, odometer_km, load_condition, procedure, brake_condition, operator, site, ambient_temperature_c, notes) ; un essai archivé les reçoit aussi</translation>
    </message>
    <message>
        <source>Usage: tarvix-cli COMMAND [ARGUMENTS]</source>
        <translation>Utilisation : tarvix-cli COMMAND [ARGUMENTS]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>print this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>show forces in N (default), lbf, kgf or daN; files keep newtons</source>
        <translation>afficher les efforts en N (par défaut), lbf, kgf ou daN ; les fichiers restent en newtons</translation>
    </message>
    <message>
        <source>the language of the messages: %1</source>
        <extracomment>%1 names the languages; without the option the program speaks the settings&apos; or the system&apos;s.</extracomment>
        <translation>la langue des messages : %1</translation>
    </message>
    <message>
        <source>Archive: --database sqlite:///PATH, a plain PATH or postgresql://USER[:PASSWORD]@HOST[:PORT]/DB;
without it [Archive] Database of the settings, else the program&apos;s own archive.sqlite.</source>
        <translation>Archive : --database sqlite:///PATH, un PATH simple ou postgresql://USER[:PASSWORD]@HOST[:PORT]/DB ;
sinon [Archive] Database des paramètres, à défaut l&apos;archive.sqlite propre au programme.</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is the input file; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli : %1 : la sortie &quot;%2&quot; est le fichier d&apos;entrée ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; holds the test details of an input; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli : %1 : la sortie &quot;%2&quot; contient les détails d&apos;essai d&apos;une entrée ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is the criteria profile; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli : %1 : la sortie &quot;%2&quot; est le profil de critères ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>tarvix-cli: cannot write to standard output (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>tarvix-cli : impossible d&apos;écrire sur la sortie standard (%1)</translation>
    </message>
    <message>
        <source>tarvix-cli: not enough memory</source>
        <translation>tarvix-cli : mémoire insuffisante</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (%2)</source>
        <translation>langue inconnue &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is not valid UTF-8; rename the file</source>
        <translation>le nom &quot;%1&quot; n&apos;est pas en UTF-8 valide ; renommez le fichier</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;--unit&quot; needs a value (N, lbf, kgf, daN)</source>
        <translation>&quot;--unit&quot; exige une valeur (N, lbf, kgf, daN)</translation>
    </message>
    <message>
        <source>unknown force unit &quot;%1&quot; (N, lbf, kgf, daN)</source>
        <translation>unité d&apos;effort inconnue &quot;%1&quot; (N, lbf, kgf, daN)</translation>
    </message>
    <message>
        <source>tarvix-cli: archive: %1: the name is not valid UTF-8; rename the file</source>
        <extracomment>%1 is the file, its bytes that are no text shown as U+FFFD.</extracomment>
        <translation>tarvix-cli : archive : %1 : le nom n&apos;est pas en UTF-8 valide ; renommez le fichier</translation>
    </message>
    <message>
        <source>tarvix-cli: archive: %1 was not archived</source>
        <extracomment>%1 is the test&apos;s file; the archive&apos;s reason follows on the next lines.</extracomment>
        <translation>tarvix-cli : archive : %1 n&apos;a pas été archivé</translation>
    </message>
    <message>
        <source>%1: no samples, not archived</source>
        <extracomment>%1 is the PED file.</extracomment>
        <translation>%1 : aucun échantillon, non archivé</translation>
    </message>
    <message>
        <source>, %1 without samples</source>
        <extracomment>The number of PED files without samples, after the numbers of tests added and so on.</extracomment>
        <translation>, %1 sans échantillons</translation>
    </message>
    <message>
        <source>%1 added, %2 already present, %3 unreadable, %4 not archived</source>
        <extracomment>The numbers of tests added, present before, not readable and refused by the archive.</extracomment>
        <translation>%1 ajoutés, %2 déjà présents, %3 illisibles, %4 non archivés</translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks for at most %2 characters; give a shorter part of the text</source>
        <extracomment>%1 is the option, %2 the longest search text allowed, in characters.</extracomment>
        <translation>&quot;%1&quot; recherche au plus %2 caractères ; indiquez une partie plus courte du texte</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: integrity check: %2</source>
        <extracomment>%1 is the archive, %2 a finding of SQLite&apos;s integrity check.</extracomment>
        <translation>tarvix-cli : %1 : contrôle d&apos;intégrité : %2</translation>
    </message>
    <message>
        <source>remove expects an archive id and --reason TEXT</source>
        <translation>remove attend un identifiant d&apos;archive et --reason TEXT</translation>
    </message>
    <message>
        <source>remove expects a reason on one line after &quot;--reason&quot;</source>
        <translation>remove attend un motif sur une seule ligne après &quot;--reason&quot;</translation>
    </message>
    <message>
        <source>%1 %2: removed</source>
        <extracomment>%1 is the test&apos;s archive id, %2 its SHA-256.</extracomment>
        <translation>%1 %2 : retiré</translation>
    </message>
    <message>
        <source>removed does not take &quot;%1&quot;</source>
        <translation>removed n&apos;accepte pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Retiré</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>expects add, list, get, verify, trend, remove or removed</source>
        <translation>attend add, list, get, verify, trend, remove ou removed</translation>
    </message>
    <message>
        <source>tarvix-cli: warning: %1</source>
        <extracomment>%1 says which setting is wrong and what is used instead.</extracomment>
        <translation>tarvix-cli : avertissement : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>%1 is the value typed, %2 the sentence that says what is wrong with it.</extracomment>
        <translation>&quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is the test archive; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli : %1 : la sortie &quot;%2&quot; est l&apos;archive des essais ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is the settings file; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli : %1 : la sortie &quot;%2&quot; est le fichier de paramètres ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>tarvix-cli: %1: the output &quot;%2&quot; is another output of the command; nothing was written</source>
        <extracomment>%1 is the command, %2 the output file.</extracomment>
        <translation>tarvix-cli : %1 : la sortie &quot;%2&quot; est une autre sortie de la commande ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>add FILE.PED|FOLDER... [--profile NAME|FILE] | list [--serial N] [--vehicle TEXT] [--text TEXT] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--verdict V] [--sensor calibrated|overdue|unregistered] [--sort COLUMN [--descending]] [--limit N] [--format text|csv|json] | get ID|SHA256 OUT.PED | verify | trend peak|average|plateau_mean|duration|rise_rate OUT.png|svg|pdf [the list&apos;s filters] [--profile NAME|FILE] | remove ID --reason TEXT | removed [--format text|csv|json]  [--database URL]</source>
        <translation>add FILE.PED|FOLDER... [--profile NAME|FILE] | list [--serial N] [--vehicle TEXT] [--text TEXT] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--verdict V] [--sensor calibrated|overdue|unregistered] [--sort COLUMN [--descending]] [--limit N] [--format text|csv|json] | get ID|SHA256 OUT.PED | verify | trend peak|average|plateau_mean|duration|rise_rate OUT.png|svg|pdf [les filtres de list] [--profile NAME|FILE] | remove ID --reason TEXT | removed [--format text|csv|json]  [--database URL]</translation>
    </message>
    <message>
        <source>the test archive: add tests whole (once each), list them with their archive id and SHA-256, get one back byte for byte, check every entry against its hash, draw a figure of the listed tests over time with the profile&apos;s limits, take a test out for a reason and show the tests taken out</source>
        <translation>l&apos;archive des essais : ajouter des essais entiers (une fois chacun), les lister avec leur identifiant d&apos;archive et leur SHA-256, en récupérer un octet pour octet, vérifier chaque entrée par rapport à son empreinte, tracer une grandeur des essais listés au fil du temps avec les limites du profil, retirer un essai pour un motif et afficher les essais retirés</translation>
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
        <translation>Code de sortie : 0 succès ; 1 un fichier n&apos;a pas pu être lu, 2 pas de signature PED, 3 fichier PED
d&apos;une version plus récente, 4 données non valides dans le fichier PED ; 5 un fichier n&apos;a pas pu
être écrit ; 6 le port n&apos;a pas pu être ouvert ; 7 données non valides reçues du capteur ; 8 délai
dépassé ; 9 connexion au capteur perdue ; 10 une règle du profil n&apos;est pas respectée (analyse,
compare) ; 11 une règle n&apos;a pas pu être vérifiée (analyse, compare) ; 12 détails d&apos;essai absents
ou données d&apos;essai modifiées après leur enregistrement (verify) ; 13 mémoire insuffisante ;
14 données du capteur perdues dans un tampon de réception plein ; 15 l&apos;archive des essais ne peut
pas être ouverte ou est injoignable, ou son serveur a disparu ; 16 l&apos;archive des essais provient
d&apos;une version plus récente du programme ; 17 l&apos;archive des essais est endommagée, n&apos;est pas
une archive ou est restée verrouillée par un autre programme ; 18 aucun essai de ce type dans
l&apos;archive ni capteur de ce type dans le registre ; 64 utilisation incorrecte (aussi une sortie qui
est un fichier que la commande lit ou écrit : l&apos;entrée, l&apos;archive, les paramètres ; un nom qui
n&apos;est pas en UTF-8 valide).</translation>
    </message>
</context>
<context>
    <name>ComPortTable</name>
    <message>
        <source>present</source>
        <extracomment>Whether a serial port&apos;s device is there now.</extracomment>
        <translation>présent</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>absent</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Start</source>
        <extracomment>Where the compared tests are aligned: at their start.</extracomment>
        <translation>Début</translation>
    </message>
    <message>
        <source>Onset</source>
        <extracomment>Where the compared tests are aligned: at the first application&apos;s onset.</extracomment>
        <translation>Début d&apos;appui</translation>
    </message>
    <message>
        <source>Peak</source>
        <extracomment>Where the compared tests are aligned: at the first application&apos;s peak.</extracomment>
        <translation>Crête</translation>
    </message>
    <message>
        <source>Applications</source>
        <extracomment>The comparison&apos;s columns; %1 is the force unit&apos;s symbol (N, lbf, kgf, daN). &quot;Peak&quot; is the test&apos;s highest force; &quot;1st&quot; marks the figures of the first brake application.</extracomment>
        <translation>Appuis</translation>
    </message>
    <message>
        <source>Peak (%1)</source>
        <translation>Crête (%1)</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The statistics&apos; rows: the mean, the sample standard deviation and the coefficient of variation of the tests&apos; figures.</extracomment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>CV %</source>
        <translation>CV %</translation>
    </message>
    <message>
        <source>Δ %1 − baseline</source>
        <extracomment>A row of a test&apos;s differences from the baseline test; %1 is the test&apos;s file name.</extracomment>
        <translation>Δ %1 − référence</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <extracomment>The date and time a test was downloaded from the sensor.</extracomment>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Verdict (%1)</source>
        <extracomment>%1 is the criteria profile&apos;s name.</extracomment>
        <translation>Verdict (%1)</translation>
    </message>
    <message>
        <source>%1 (baseline)</source>
        <extracomment>The baseline test&apos;s row: %1 is its file name.</extracomment>
        <translation>%1 (référence)</translation>
    </message>
    <message>
        <source>1st onset (s)</source>
        <translation>1er appui, début (s)</translation>
    </message>
    <message>
        <source>1st peak at (s)</source>
        <translation>1er appui, crête à (s)</translation>
    </message>
    <message>
        <source>1st mean (%1)</source>
        <translation>1er appui, moyenne (%1)</translation>
    </message>
    <message>
        <source>1st plateau mean (%1)</source>
        <translation>1er appui, moyenne palier (%1)</translation>
    </message>
    <message>
        <source>1st duration (s)</source>
        <translation>1er appui, durée (s)</translation>
    </message>
    <message>
        <source>1st rise rate (%1/s)</source>
        <translation>1er appui, vitesse de montée (%1/s)</translation>
    </message>
    <message>
        <source>1st to 90 % (s)</source>
        <extracomment>The time from the first application&apos;s onset to 90 % of its peak.</extracomment>
        <translation>1er appui, jusqu&apos;à 90 % (s)</translation>
    </message>
    <message>
        <source>1st impulse (%1·s)</source>
        <translation>1er appui, impulsion (%1·s)</translation>
    </message>
</context>
<context>
    <name>CompareReport</name>
    <message>
        <source>Comparison of tests</source>
        <translation>Comparaison d&apos;essais</translation>
    </message>
    <message>
        <source>%1 of %2 tests shown, aligned at %3</source>
        <extracomment>%1 and %2 are numbers of tests, %3 where they are aligned (their start...).</extracomment>
        <translation>%1 essais affichés sur %2, alignés sur %3</translation>
    </message>
    <message>
        <source>Baseline: %1</source>
        <translation>Référence : %1</translation>
    </message>
    <message>
        <source>Profile: %1%2</source>
        <extracomment>%1 is the criteria profile&apos;s name, %2 its citation in brackets (or nothing).</extracomment>
        <translation>Profil : %1%2</translation>
    </message>
    <message>
        <source>their start</source>
        <extracomment>As %3 in &quot;%1 of %2 tests shown, aligned at %3&quot;.</extracomment>
        <translation>leur début</translation>
    </message>
    <message>
        <source>the first application&apos;s onset</source>
        <translation>le début du premier appui</translation>
    </message>
    <message>
        <source>the first application&apos;s peak</source>
        <translation>la crête du premier appui</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>%1 (baseline)</source>
        <extracomment>The baseline test&apos;s line in the graph&apos;s legend: %1 names the test.</extracomment>
        <translation>%1 (référence)</translation>
    </message>
    <message>
        <source>Time from the first onset (s)</source>
        <translation>Temps depuis le premier début d&apos;appui (s)</translation>
    </message>
    <message>
        <source>Time from the first peak (s)</source>
        <translation>Temps depuis la première crête (s)</translation>
    </message>
    <message>
        <source>%1: no application; drawn from its start.</source>
        <extracomment>%1 is a test&apos;s file name.</extracomment>
        <translation>%1 : aucun appui ; tracé depuis son début.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Files not compared</source>
        <translation>Fichiers non comparés</translation>
    </message>
    <message>
        <source>The report could not be laid out.</source>
        <translation>Le rapport n&apos;a pas pu être mis en page.</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
</context>
<context>
    <name>Criteria</name>
    <message>
        <source>&quot;%1&quot; %2%3 is out of range (at most %4 in size)</source>
        <extracomment>%1 is the profile&apos;s key, %2 the number given, %3 its unit (with a blank before it), %4 the largest size allowed.</extracomment>
        <translation>&quot;%1&quot; %2%3 est hors plage (au plus %4 en valeur absolue)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number</source>
        <translation>&quot;%1&quot; est absent ou n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no unit (&quot;%2&quot;)</source>
        <translation>&quot;%1&quot; n&apos;a pas d&apos;unité (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>unknown unit &quot;%1&quot;</source>
        <translation>unité inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the unit &quot;%1&quot; is no unit of %2</source>
        <extracomment>%2 is the unit the rule&apos;s figure is measured in: N, s or N/s.</extracomment>
        <translation>l&apos;unité &quot;%1&quot; n&apos;est pas une unité de %2</translation>
    </message>
    <message>
        <source>no metric</source>
        <translation>aucune grandeur (metric)</translation>
    </message>
    <message>
        <source>unknown metric &quot;%1&quot;</source>
        <translation>grandeur inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;application&quot; is not a text (each, first, longest, highest_peak)</source>
        <translation>&quot;application&quot; n&apos;est pas un texte (each, first, longest, highest_peak)</translation>
    </message>
    <message>
        <source>unknown application &quot;%1&quot; (each, first, longest, highest_peak)</source>
        <translation>application inconnue &quot;%1&quot; (each, first, longest, highest_peak)</translation>
    </message>
    <message>
        <source>unknown &quot;relative_to&quot; &quot;%1&quot; (baseline)</source>
        <translation>&quot;relative_to&quot; inconnu &quot;%1&quot; (baseline)</translation>
    </message>
    <message>
        <source>&quot;factor&quot; is not a number above 0</source>
        <translation>&quot;factor&quot; n&apos;est pas un nombre supérieur à 0</translation>
    </message>
    <message>
        <source>&quot;offset&quot; and &quot;factor&quot; need &quot;relative_to&quot;: &quot;baseline&quot;</source>
        <translation>&quot;offset&quot; et &quot;factor&quot; exigent &quot;relative_to&quot;: &quot;baseline&quot;</translation>
    </message>
    <message>
        <source>baseline</source>
        <extracomment>The baseline test&apos;s value in a rule&apos;s limit: &quot;≤ baseline × 1.1 + 20 lbf&quot;.</extracomment>
        <translation>référence</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <extracomment>%1 and %2 are the low and the high limit, each relative to the baseline.</extracomment>
        <translation>entre %1 et %2</translation>
    </message>
    <message>
        <source>between %1 and %2 %3</source>
        <extracomment>%1 and %2 are the low and the high limit, %3 their unit.</extracomment>
        <translation>entre %1 et %2 %3</translation>
    </message>
    <message>
        <source>&quot;between&quot; needs &quot;limits&quot;: [low, high] (offsets from the baseline)</source>
        <translation>&quot;between&quot; exige &quot;limits&quot;: [low, high] (écarts par rapport à la référence)</translation>
    </message>
    <message>
        <source>&quot;between&quot; needs &quot;limits&quot;: [low, high]</source>
        <translation>&quot;between&quot; exige &quot;limits&quot;: [low, high]</translation>
    </message>
    <message>
        <source>the low limit is above the high limit</source>
        <translation>la limite basse est supérieure à la limite haute</translation>
    </message>
    <message>
        <source>unknown comparison &quot;%1&quot; (&lt;=, &gt;=, between)</source>
        <translation>comparaison inconnue &quot;%1&quot; (&lt;=, &gt;=, between)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is negative</source>
        <translation>&quot;%1&quot; est négatif</translation>
    </message>
    <message>
        <source>no time axis: sample rate 0</source>
        <translation>pas d&apos;axe des temps : fréquence d&apos;échantillonnage 0</translation>
    </message>
    <message>
        <source>not measurable in this application</source>
        <translation>non mesurable sur cet appui</translation>
    </message>
    <message>
        <source>force never reached</source>
        <translation>effort jamais atteint</translation>
    </message>
    <message>
        <source>within one sample period (%1 s) of the limit</source>
        <translation>à moins d&apos;une période d&apos;échantillonnage (%1 s) de la limite</translation>
    </message>
    <message>
        <source>still pressed at the last sample</source>
        <translation>encore appuyé au dernier échantillon</translation>
    </message>
    <message>
        <source>the baseline has no application</source>
        <translation>la référence n&apos;a aucun appui</translation>
    </message>
    <message>
        <source>the baseline has no application %1</source>
        <translation>la référence n&apos;a pas d&apos;appui %1</translation>
    </message>
    <message>
        <source>not measurable in the baseline</source>
        <translation>non mesurable sur la référence</translation>
    </message>
    <message>
        <source>no baseline to compare with</source>
        <translation>aucune référence pour la comparaison</translation>
    </message>
    <message>
        <source>no application</source>
        <translation>aucun appui</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2)</source>
        <extracomment>%1 is what is wrong with the JSON text, %2 where.</extracomment>
        <translation>JSON non valide (%1 à l&apos;octet %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ce n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>no &quot;name&quot;</source>
        <translation>pas de &quot;name&quot;</translation>
    </message>
    <message>
        <source>no &quot;rules&quot;</source>
        <translation>pas de &quot;rules&quot;</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>ce n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>rule %1: %2</source>
        <extracomment>%1 is the rule&apos;s number in the profile, %2 what is wrong with it.</extracomment>
        <translation>règle %1 : %2</translation>
    </message>
    <message>
        <source>The criteria profile &quot;%1&quot; cannot be used: %2.</source>
        <translation>Le profil de critères &quot;%1&quot; ne peut pas être utilisé : %2.</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Conditional pass</source>
        <translation>Conforme sous réserve</translation>
    </message>
    <message>
        <source>Not verifiable</source>
        <translation>Non vérifiable</translation>
    </message>
    <message>
        <source>Conditional fail</source>
        <translation>Non conforme sous réserve</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>each application</source>
        <extracomment>Which applications a rule looks at, as %2 in &quot;%1 of %2&quot; (&quot;peak of each application&quot;).</extracomment>
        <translation>chaque appui</translation>
    </message>
    <message>
        <source>the first application</source>
        <translation>premier appui</translation>
    </message>
    <message>
        <source>the longest application</source>
        <translation>appui le plus long</translation>
    </message>
    <message>
        <source>the application with the highest peak</source>
        <translation>appui de crête la plus élevée</translation>
    </message>
    <message>
        <source>time to %1 N</source>
        <extracomment>%1 is a force in newtons.</extracomment>
        <translation>temps jusqu&apos;à %1 N</translation>
    </message>
    <message>
        <source>force at %1 s</source>
        <extracomment>%1 is a time in seconds.</extracomment>
        <translation>effort à %1 s</translation>
    </message>
    <message>
        <source>number of applications</source>
        <translation>nombre d&apos;appuis</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is what a rule measures (peak, duration...), %2 which application (each application...).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>, guard band %1 %2</source>
        <extracomment>Follows a rule&apos;s limit (&quot;≤ 500 N, guard band 5 N&quot;); %1 is the guard band, %2 its unit.</extracomment>
        <translation>, bande de garde %1 %2</translation>
    </message>
    <message>
        <source>peak</source>
        <extracomment>What a rule measures, also as %1 in &quot;%1 of %2&quot; (&quot;peak of each application&quot;).</extracomment>
        <translation>crête</translation>
    </message>
    <message>
        <source>application mean</source>
        <translation>moyenne appui</translation>
    </message>
    <message>
        <source>plateau mean</source>
        <translation>moyenne palier</translation>
    </message>
    <message>
        <source>plateau length</source>
        <translation>durée du palier</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durée</translation>
    </message>
    <message>
        <source>rise rate</source>
        <translation>vitesse de montée</translation>
    </message>
    <message>
        <source>time to force</source>
        <translation>temps jusqu&apos;à un effort</translation>
    </message>
    <message>
        <source>force at time</source>
        <translation>effort à un instant</translation>
    </message>
    <message>
        <source>application count</source>
        <translation>nombre d&apos;appuis</translation>
    </message>
</context>
<context>
    <name>DatabaseUrl</name>
    <message>
        <source>the database is empty</source>
        <translation>l&apos;adresse de la base de données est vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no SQLite URL (sqlite:///path/file.sqlite)</source>
        <extracomment>%1 is the database URL as given.</extracomment>
        <translation>&quot;%1&quot; n&apos;est pas une URL SQLite (sqlite:///path/file.sqlite)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no PostgreSQL URL (postgresql://user@host:port/dbname)</source>
        <extracomment>%1 is the database URL as given, without its password.</extracomment>
        <translation>&quot;%1&quot; n&apos;est pas une URL PostgreSQL (postgresql://user@host:port/dbname)</translation>
    </message>
    <message>
        <source>unknown parameter &quot;%1&quot; in the database URL (only sslmode)</source>
        <translation>paramètre inconnu &quot;%1&quot; dans l&apos;URL de la base de données (seul sslmode est admis)</translation>
    </message>
    <message>
        <source>unknown sslmode &quot;%1&quot; (%2)</source>
        <translation>sslmode inconnu &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>unknown kind of database &quot;%1&quot; (sqlite or postgresql)</source>
        <translation>type de base de données inconnu &quot;%1&quot; (sqlite ou postgresql)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number from 1 to 65535</source>
        <extracomment>%1 is the port as given.</extracomment>
        <translation>&quot;%1&quot; n&apos;est pas un numéro de port de 1 à 65535</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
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
        <translation>Impossible d&apos;ouvrir le port série &quot;%1&quot;.  Le port série indiqué n&apos;est pas valide ou est déjà utilisé par une autre application.</translation>
    </message>
    <message>
        <source>Your account must be a member of the group &quot;%1&quot; that owns %2 (sudo adduser %3 %1, then log in again).</source>
        <extracomment>%1 is the group owning the serial port&apos;s device %2, %3 the user&apos;s account.</extracomment>
        <translation>Votre compte doit être membre du groupe &quot;%1&quot;, propriétaire de %2 (sudo adduser %3 %1, puis reconnectez-vous).</translation>
    </message>
    <message>
        <source>Your account needs read and write access to %1; ask the administrator for it.</source>
        <translation>Votre compte doit avoir les droits de lecture et d&apos;écriture sur %1 ; demandez-les à l&apos;administrateur.</translation>
    </message>
    <message>
        <source>Invalid data received from Pedal Effort Sensor.  This is possibly the result of serial communication transfer error, please retry download again.</source>
        <translation>Données non valides reçues du capteur d&apos;effort pédale.  Cela provient probablement d&apos;une erreur de transmission sur la liaison série ; veuillez relancer le téléchargement.</translation>
    </message>
    <message>
        <source>Data from the Pedal Effort Sensor was lost: it arrived faster than it could be read and the receive buffer overflowed.  Nothing of it is kept; please retry download again.</source>
        <translation>Des données du capteur d&apos;effort pédale ont été perdues : elles arrivaient plus vite qu&apos;elles ne pouvaient être lues et le tampon de réception a débordé.  Rien n&apos;en est conservé ; veuillez relancer le téléchargement.</translation>
    </message>
    <message>
        <source>The Pedal Effort Sensor on serial port &quot;%1&quot; sent its prompt but did not answer the download command within %2 seconds.  Switch the sensor off and on, and retry download again.</source>
        <translation>Le capteur d&apos;effort pédale sur le port série &quot;%1&quot; a envoyé son invite mais n&apos;a pas répondu à la commande de téléchargement dans les %2 secondes.  Éteignez puis rallumez le capteur, et relancez le téléchargement.</translation>
    </message>
    <message>
        <source>Not enough memory for the test: the download stopped after %1 samples, and nothing of it is kept.  Close other programs and retry download again.</source>
        <translation>Mémoire insuffisante pour l&apos;essai : le téléchargement s&apos;est arrêté après %1 échantillons et rien n&apos;en est conservé.  Fermez d&apos;autres programmes et relancez le téléchargement.</translation>
    </message>
    <message>
        <source>The Pedal Effort Sensor on serial port &quot;%1&quot; sent nothing for %2 seconds in the middle of its answer.  The samples received so far are not kept; switch the sensor off and on, and retry download again.</source>
        <translation>Le capteur d&apos;effort pédale sur le port série &quot;%1&quot; n&apos;a rien envoyé pendant %2 secondes au milieu de sa réponse.  Les échantillons déjà reçus ne sont pas conservés ; éteignez puis rallumez le capteur, et relancez le téléchargement.</translation>
    </message>
    <message>
        <source>The connection to the Pedal Effort Sensor on serial port &quot;%1&quot; was lost (%2).  Please check the Serial Cable and the serial port, then retry download again.</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>La connexion avec le capteur d&apos;effort pédale sur le port série &quot;%1&quot; a été perdue (%2).  Veuillez vérifier le câble série et le port série, puis relancer le téléchargement.</translation>
    </message>
</context>
<context>
    <name>ForceSeries</name>
    <message>
        <source>Time (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The first column&apos;s heading when a test has no sample rate: the sample&apos;s number.</extracomment>
        <translation>Échantillon</translation>
    </message>
    <message>
        <source>Varento Pedal Effort Sensor S/N: %1</source>
        <extracomment>%1 is the sensor&apos;s serial number; the sensor&apos;s name stays as it is.</extracomment>
        <translation>Varento Pedal Effort Sensor, n° de série : %1</translation>
    </message>
    <message>
        <source>Data Downloaded on %1</source>
        <extracomment>%1 is the date and time of the download.</extracomment>
        <translation>Données téléchargées le %1</translation>
    </message>
</context>
<context>
    <name>ForceUnit</name>
    <message>
        <source>Force (%1)</source>
        <extracomment>A heading and an axis title; %1 is the unit&apos;s symbol (N, lbf, kgf, daN).</extracomment>
        <translation>Effort (%1)</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>Excel file</source>
        <extracomment>The export dialog&apos;s file types.</extracomment>
        <translation>Fichier Excel</translation>
    </message>
    <message>
        <source>Comma-Separated Values file</source>
        <translation>Fichier de valeurs séparées par des virgules</translation>
    </message>
    <message>
        <source>CSV, semicolon separated</source>
        <translation>CSV, séparateur point-virgule</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>%1 %2 above the scale</source>
        <extracomment>The graph&apos;s mark of forces beyond its force axis: %1 is the force, %2 its unit.</extracomment>
        <translation>%1 %2 au-dessus de l&apos;échelle</translation>
    </message>
    <message>
        <source>%1 %2 below the scale</source>
        <translation>%1 %2 au-dessous de l&apos;échelle</translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>The legend&apos;s last line when not every test fits in it.</extracomment>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>%1 of %2 test</source>
        <extracomment>A trend&apos;s title: %1 is the figure (Peak, Rise rate...), %2 the number of tests.</extracomment>
        <translation>%1 sur %2 essai</translation>
    </message>
    <message>
        <source>%1 of %2 tests</source>
        <translation>%1 sur %2 essais</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The dates of a trend&apos;s first and last test.</extracomment>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Date de téléchargement</translation>
    </message>
    <message>
        <source>%1 test left out: its figure is no finite number</source>
        <extracomment>Under a trend&apos;s title: %1 is the number of tests whose figure is infinite or undefined.</extracomment>
        <translation>%1 essai écarté : sa grandeur n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>%1 tests left out: their figure is no finite number</source>
        <translation>%1 essais écartés : leur grandeur n&apos;est pas un nombre fini</translation>
    </message>
</context>
<context>
    <name>GraphFile</name>
    <message>
        <source>The image could not be encoded.</source>
        <translation>L&apos;image n&apos;a pas pu être encodée.</translation>
    </message>
    <message>
        <source>The drawing could not be started.</source>
        <translation>Le tracé n&apos;a pas pu être commencé.</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Le PDF n&apos;a pas pu être commencé.</translation>
    </message>
    <message>
        <source>A graph of %1 x %2 pixels cannot be drawn.</source>
        <translation>Un graphique de %1 x %2 pixels ne peut pas être tracé.</translation>
    </message>
    <message>
        <source>PNG image</source>
        <extracomment>The graph dialog&apos;s file types.</extracomment>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Dessin SVG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1: downloads, shows, saves, exports and prints brake pedal effort tests.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 : télécharge, affiche, enregistre, exporte et imprime les essais d&apos;effort à la pédale de frein.</translation>
    </message>
    <message>
        <source>A PED file to open at start.</source>
        <translation>Fichier PED à ouvrir au démarrage.</translation>
    </message>
    <message>
        <source>Open the Compare window with the PED files and folders given.</source>
        <translation>Ouvrir la fenêtre de comparaison avec les fichiers PED et dossiers indiqués.</translation>
    </message>
    <message>
        <source>The language of the windows: %1.</source>
        <extracomment>%1 names the languages.</extracomment>
        <translation>La langue des fenêtres : %1.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Not enough memory to open the file &quot;%1&quot;.</source>
        <translation>Mémoire insuffisante pour ouvrir le fichier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to open the files.</source>
        <translation>Mémoire insuffisante pour ouvrir les fichiers.</translation>
    </message>
    <message>
        <source>Not enough memory to export data to file &quot;%1&quot;.</source>
        <translation>Mémoire insuffisante pour exporter les données vers le fichier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to copy the rows to the clipboard.</source>
        <translation>Mémoire insuffisante pour copier les lignes dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Not enough memory to save the graph to &quot;%1&quot;.</source>
        <translation>Mémoire insuffisante pour enregistrer le graphique dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to print the report on &quot;%1&quot;.</source>
        <translation>Mémoire insuffisante pour imprimer le rapport sur &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to print the report to &quot;%1&quot;.</source>
        <translation>Mémoire insuffisante pour imprimer le rapport dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to print the comparison to &quot;%1&quot;.</source>
        <translation>Mémoire insuffisante pour imprimer la comparaison dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to draw the graph to &quot;%1&quot;.</source>
        <translation>Mémoire insuffisante pour tracer le graphique dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to draw the trend to &quot;%1&quot;.</source>
        <translation>Mémoire insuffisante pour tracer la tendance dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to write the settings &quot;%1&quot;.</source>
        <translation>Mémoire insuffisante pour écrire les paramètres &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to write the test to &quot;%1&quot;.</source>
        <translation>Mémoire insuffisante pour écrire l&apos;essai dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not enough memory to write the test details to &quot;%1&quot;.</source>
        <translation>Mémoire insuffisante pour écrire les détails de l&apos;essai dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to write to file &quot;%1&quot;, check that it is not already in use and you have write permission on the file/folder.</source>
        <translation>Impossible d&apos;écrire dans le fichier &quot;%1&quot;, vérifiez qu&apos;il n&apos;est pas déjà utilisé et que vous avez le droit d&apos;écriture sur le fichier/dossier.</translation>
    </message>
    <message>
        <source>Failed to read from file &quot;%1&quot;, check that it is not already in use and you have read permission on the file/folder.</source>
        <translation>Impossible de lire le fichier &quot;%1&quot;, vérifiez qu&apos;il n&apos;est pas déjà utilisé et que vous avez le droit de lecture sur le fichier/dossier.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not contain a valid PED file signature, it is either corrupted or not a valid PED file.</source>
        <translation>Le fichier &quot;%1&quot; ne contient pas de signature de fichier PED valide ; il est endommagé ou n&apos;est pas un fichier PED valide.</translation>
    </message>
    <message>
        <source>The PED file &quot;%1&quot; is generated with a later version of this software, please download the latest version from %2 or contact Kelmor to obtain the latest version.</source>
        <extracomment>%2 is the maker&apos;s web site.</extracomment>
        <translation>Le fichier PED &quot;%1&quot; a été créé par une version plus récente de ce logiciel ; veuillez télécharger la dernière version sur %2 ou contacter Kelmor pour l&apos;obtenir.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; contains invalid data, it is either corrupted or not a valid PED file.</source>
        <translation>Le fichier &quot;%1&quot; contient des données non valides ; il est endommagé ou n&apos;est pas un fichier PED valide.</translation>
    </message>
    <message>
        <source>Failed to export data to file &quot;%1&quot;, check that it is not already in use and you have write permission on the file/folder.</source>
        <translation>Impossible d&apos;exporter les données vers le fichier &quot;%1&quot;, vérifiez qu&apos;il n&apos;est pas déjà utilisé et que vous avez le droit d&apos;écriture sur le fichier/dossier.</translation>
    </message>
    <message>
        <source>Failed to export data to file &quot;%1&quot;: a library this file type needs is not installed. Install the package %2 (or ask your administrator to) and export again.</source>
        <extracomment>%2 is the Debian package to install.</extracomment>
        <translation>Impossible d&apos;exporter les données vers le fichier &quot;%1&quot; : une bibliothèque nécessaire à ce type de fichier n&apos;est pas installée. Installez le paquet %2 (ou demandez à votre administrateur de le faire) et relancez l&apos;exportation.</translation>
    </message>
</context>
<context>
    <name>PedFile</name>
    <message>
        <source>the file ends after %1 of %2 bytes</source>
        <translation>le fichier s&apos;arrête après %1 octets sur %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The test cannot be stored in a PED file.</source>
        <translation>L&apos;essai ne peut pas être enregistré dans un fichier PED.</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>The printing system&apos;s library has no &quot;%1&quot;.</source>
        <translation>La bibliothèque du système d&apos;impression n&apos;a pas de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No printer is chosen.</source>
        <translation>Aucune imprimante n&apos;est choisie.</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>the file is too large for a profile (over %1 bytes)</source>
        <translation>le fichier est trop volumineux pour un profil (plus de %1 octets)</translation>
    </message>
    <message>
        <source>no such file, nor a profile of that name in &quot;%1&quot;</source>
        <translation>aucun fichier de ce nom, ni aucun profil de ce nom dans &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>c&apos;est un tube nommé (FIFO), pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est une socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>le fichier dépasse %1 octets</translation>
    </message>
    <message>
        <source>the file grew while it was read</source>
        <translation>le fichier a grossi pendant sa lecture</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>The report could not be laid out.</source>
        <translation>Le rapport n&apos;a pas pu être mis en page.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>Data Downloaded:</source>
        <translation>Données téléchargées :</translation>
    </message>
    <message>
        <source>Average Force:</source>
        <translation>Effort moyen :</translation>
    </message>
    <message>
        <source>Peak Force:</source>
        <extracomment>The test&apos;s highest force.</extracomment>
        <translation>Effort de crête :</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Onset %1 %4, release %2 %4, minimum duration %3 s</source>
        <extracomment>The analysis&apos; thresholds: %1 and %2 are forces in the unit %4, %3 a time in seconds.</extracomment>
        <translation>Seuil d&apos;appui %1 %4, seuil de relâchement %2 %4, durée minimale %3 s</translation>
    </message>
    <message>
        <source>No brake application found.</source>
        <translation>Aucun appui de freinage trouvé.</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <extracomment>%1 is the criteria profile&apos;s name.</extracomment>
        <translation>Profil : %1</translation>
    </message>
    <message>
        <source>Rule %1: %2: %3</source>
        <extracomment>%1 is the rule&apos;s number, %2 the rule in words, %3 its verdict.</extracomment>
        <translation>Règle %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Verdict : %1</translation>
    </message>
    <message>
        <source>Serial No. %1, downloaded %2; printed %3</source>
        <translation>N° de série %1, téléchargé le %2 ; imprimé le %3</translation>
    </message>
    <message>
        <source>%1; printed %2</source>
        <translation>%1 ; imprimé le %2</translation>
    </message>
</context>
<context>
    <name>SensorCheck</name>
    <message>
        <source>The serial number must be a whole number from 0 to 4294967295.</source>
        <translation>Le numéro de série doit être un nombre entier de 0 à 4294967295.</translation>
    </message>
    <message>
        <source>A calibration day must be a date written YYYY-MM-DD.</source>
        <translation>Un jour d&apos;étalonnage doit être une date au format YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>The next calibration must be due after the day of this one.</source>
        <translation>L&apos;échéance du prochain étalonnage doit être postérieure au jour de celui-ci.</translation>
    </message>
    <message>
        <source>The certificate, laboratory and remarks must each be one line of text.</source>
        <translation>Le certificat, le laboratoire et les remarques doivent chacun tenir sur une seule ligne de texte.</translation>
    </message>
</context>
<context>
    <name>SeriesDataXLS</name>
    <message>
        <source>Write error.</source>
        <translation>Erreur d&apos;écriture.</translation>
    </message>
    <message>
        <source>The series is too long for an Excel workbook.</source>
        <translation>La série est trop longue pour un classeur Excel.</translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation>Impossible d&apos;écrire le fichier.</translation>
    </message>
    <message>
        <source>The workbook library has no &quot;%1&quot;.</source>
        <translation>La bibliothèque des classeurs n&apos;a pas de &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 is a link to %2, which does not exist; the link is left as it is</source>
        <translation>%1 est un lien vers %2, qui n&apos;existe pas ; le lien est laissé en l&apos;état</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Copyright © Kelmor. All rights reserved.</source>
        <translation>Copyright © Kelmor. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Open the web site in the browser</source>
        <translation>Ouvrir le site web dans le navigateur</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>tried the opener &quot;%1&quot;, which could not be started</source>
        <extracomment>%1 is the program that opens web links (xdg-open).</extracomment>
        <translation>tentative avec le programme d&apos;ouverture &quot;%1&quot;, qui n&apos;a pas pu être lancé</translation>
    </message>
    <message>
        <source>tried the opener &quot;%1&quot;, which crashed</source>
        <translation>tentative avec le programme d&apos;ouverture &quot;%1&quot;, qui s&apos;est planté</translation>
    </message>
    <message>
        <source>tried the opener &quot;%1&quot;, which ended with exit status %2</source>
        <translation>tentative avec le programme d&apos;ouverture &quot;%1&quot;, qui s&apos;est terminé avec le code de sortie %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>Le système d&apos;exploitation manque de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Le fichier indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Le chemin indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation>Le système d&apos;exploitation a refusé l&apos;accès au fichier indiqué.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Mémoire insuffisante pour terminer l&apos;opération.</translation>
    </message>
    <message>
        <source>The .exe file is invalid (non-Microsoft Win32 .exe or error in .exe image).</source>
        <translation>Le fichier .exe n&apos;est pas valide (fichier .exe non Win32 de Microsoft ou image .exe erronée).</translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation>Une violation de partage s&apos;est produite.</translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation>L&apos;association du nom de fichier est incomplète ou non valide.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>La transaction DDE n&apos;a pas pu aboutir car la requête a expiré.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>The Dynamic Data Exchange (DDE) transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>La transaction DDE (Dynamic Data Exchange) n&apos;a pas pu aboutir car d&apos;autres transactions DDE étaient en cours de traitement.</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension.</source>
        <translation>Aucune application n&apos;est associée à l&apos;extension de nom de fichier indiquée.</translation>
    </message>
    <message>
        <source>The specified DLL was not found.</source>
        <translation>La DLL indiquée est introuvable.</translation>
    </message>
    <message>
        <source>Failed to open web site link: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Impossible d&apos;ouvrir le lien du site web : %1</translation>
    </message>
</context>
<context>
    <name>TAnalysisPanel</name>
    <message>
        <source>&amp;Test Details…</source>
        <translation>&amp;Détails de l&apos;essai…</translation>
    </message>
    <message>
        <source>Co&amp;mpare Tests…</source>
        <translation>Co&amp;mparer des essais…</translation>
    </message>
    <message>
        <source>Brake applications</source>
        <translation>Appuis de freinage</translation>
    </message>
    <message>
        <source>Double-click an application to put the cursors on it</source>
        <translation>Double-cliquez sur un appui pour y placer les curseurs</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Critères</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Curseurs</translation>
    </message>
    <message>
        <source>Press C on the graph to show cursors A and B.</source>
        <translation>Appuyez sur C sur le graphique pour afficher les curseurs A et B.</translation>
    </message>
    <message>
        <source>&amp;Copy Read-out</source>
        <translation>&amp;Copier le relevé</translation>
    </message>
    <message>
        <source>No criteria profile</source>
        <translation>Aucun profil de critères</translation>
    </message>
    <message>
        <source>Profile File…</source>
        <translation>Fichier de profil…</translation>
    </message>
    <message>
        <source>No brake application found.</source>
        <translation>Aucun appui de freinage trouvé.</translation>
    </message>
    <message>
        <source>No criteria profile chosen.</source>
        <translation>Aucun profil de critères choisi.</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Verdict : %1</translation>
    </message>
    <message>
        <source>Add to Arc&amp;hive</source>
        <translation>Ajouter à l&apos;arc&amp;hive</translation>
    </message>
</context>
<context>
    <name>TArchiveFolderJob</name>
    <message>
        <source>Looking for PED files in &quot;%1&quot;…</source>
        <translation>Recherche des fichiers PED dans &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Adding %1 PED files to the archive…</source>
        <translation>Ajout de %1 fichiers PED à l&apos;archive…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no PED files.</source>
        <translation>Le dossier &quot;%1&quot; ne contient aucun fichier PED.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 PED files.</source>
        <translation>Annulé après %1 fichiers PED sur %2.</translation>
    </message>
    <message>
        <source>%1 added, %2 already present, %3 unreadable.</source>
        <translation>%1 ajoutés, %2 déjà présents, %3 illisibles.</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>Échec du stockage pour %1.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>%1 without samples, not archived.</source>
        <translation>%1 sans échantillons, non archivés.</translation>
    </message>
</context>
<context>
    <name>TArchiveForm</name>
    <message>
        <source>Archive</source>
        <extracomment>The title of the window of archived tests.</extracomment>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Export PED Files to Folder</source>
        <translation>Exporter les fichiers PED vers un dossier</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exporter la liste</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Add Folder to Archive</source>
        <translation>Ajouter un dossier à l&apos;archive</translation>
    </message>
    <message>
        <source>Save Graph As</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>vehicle, operator, site, notes, file…</source>
        <extracomment>What the search field looks in.</extracomment>
        <translation>véhicule, opérateur, site, notes, fichier…</translation>
    </message>
    <message>
        <source>Any</source>
        <extracomment>Any verdict: the list is not filtered by it.
----------
The sensor&apos;s calibration: any, calibrated when the test was made, overdue then, or a sensor not in the register.</extracomment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>No profile</source>
        <translation>Sans profil</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Étalonné</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Échu</translation>
    </message>
    <message>
        <source>Not in the register</source>
        <translation>Absent du registre</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>L&apos;archive ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>Listing…</source>
        <translation>Chargement de la liste…</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>Fichiers PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>text &quot;%1&quot;</source>
        <translation>texte &quot;%1&quot;</translation>
    </message>
    <message>
        <source>serial no. %1</source>
        <translation>n° de série %1</translation>
    </message>
    <message>
        <source>vehicle &quot;%1&quot;</source>
        <translation>véhicule &quot;%1&quot;</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>à partir du %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>verdict %1</source>
        <translation>verdict %1</translation>
    </message>
    <message>
        <source>sensor %1</source>
        <translation>capteur %1</translation>
    </message>
    <message>
        <source>Every test of the archive &quot;%1&quot;</source>
        <translation>Tous les essais de l&apos;archive &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Tests of the archive &quot;%1&quot;: %2</source>
        <translation>Essais de l&apos;archive &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Limits of the profile &quot;%1&quot;</source>
        <translation>Limites du profil &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The trend could not be printed.</source>
        <translation>La tendance n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Found in any case, within one field; at most %1 characters.</source>
        <extracomment>%1 is the longest search text, in characters.</extracomment>
        <translation>Trouvé sans distinction de casse, dans un seul champ ; au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>D&amp;u</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Au</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>&amp;Vehicle:</source>
        <translation>&amp;Véhicule :</translation>
    </message>
    <message>
        <source>Serial &amp;No.:</source>
        <translation>&amp;N° de série :</translation>
    </message>
    <message>
        <source>Ver&amp;dict:</source>
        <translation>Ver&amp;dict :</translation>
    </message>
    <message>
        <source>Senso&amp;r:</source>
        <translation>Ca&amp;pteur :</translation>
    </message>
    <message>
        <source>Copy Grap&amp;h</source>
        <translation>Copier le grap&amp;hique</translation>
    </message>
    <message>
        <source>Save Graph &amp;As…</source>
        <translation>Enregistrer le graphique &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>F&amp;igure:</source>
        <translation>&amp;Grandeur :</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>&amp;Export PED Files…</source>
        <translation>E&amp;xporter les fichiers PED…</translation>
    </message>
    <message>
        <source>Export &amp;List as CSV…</source>
        <translation>Exporter la &amp;liste en CSV…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>A&amp;jouter un dossier…</translation>
    </message>
    <message>
        <source>Sensor Re&amp;gister…</source>
        <translation>Regis&amp;tre des capteurs…</translation>
    </message>
    <message>
        <source>Remove Entr&amp;y…</source>
        <translation>Retirer l&apos;&amp;entrée…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln test(s)</source>
        <extracomment>The number of tests listed, with the language&apos;s plural forms (&quot;1 test&quot;, &quot;2 tests&quot;).</extracomment>
        <translation>
            <numerusform>%Ln essai</numerusform>
            <numerusform>%Ln essais</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from the Archive</source>
        <translation>Retirer de l&apos;archive</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Test %1 is taken out of the archive. The archive records who removed it, when and why. Reason:</source>
        <extracomment>%1 is the test&apos;s archive id.</extracomment>
        <translation>L&apos;essai %1 est retiré de l&apos;archive. L&apos;archive enregistre qui l&apos;a retiré, quand et pourquoi. Motif :</translation>
    </message>
</context>
<context>
    <name>TArchiveTableModel</name>
    <message>
        <source>Date</source>
        <extracomment>The Archive window&apos;s columns: when each test was downloaded, its sensor, vehicle...</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Peak (N)</source>
        <translation>Crête (N)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
</context>
<context>
    <name>TBackgroundJob</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Compare Tests</source>
        <translation>Comparer des essais</translation>
    </message>
    <message>
        <source>Add Tests</source>
        <translation>Ajouter des essais</translation>
    </message>
    <message>
        <source>Test files (*.PED)</source>
        <translation>Fichiers d&apos;essai (*.PED)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Exporter le tableau</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Ajouter des fichiers…</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set as Baseline</source>
        <translation>Définir comme référence</translation>
    </message>
    <message>
        <source>Skipped files:</source>
        <translation>Fichiers ignorés :</translation>
    </message>
    <message>
        <source>Tests:</source>
        <translation>Essais :</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Where the tests are lined up: at their start, their first onset or their first peak.</extracomment>
        <translation>Début</translation>
    </message>
    <message>
        <source>First onset</source>
        <translation>Premier début d&apos;appui</translation>
    </message>
    <message>
        <source>First peak</source>
        <translation>Première crête</translation>
    </message>
    <message>
        <source>Align at:</source>
        <translation>Aligner sur :</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>and %1 more (listed under the tests)</source>
        <translation>et %1 autres (listés sous les essais)</translation>
    </message>
    <message>
        <source>1 file could not be read and was skipped:</source>
        <translation>1 fichier n&apos;a pas pu être lu et a été ignoré :</translation>
    </message>
    <message>
        <source>%1 files could not be read and were skipped:</source>
        <translation>%1 fichiers n&apos;ont pas pu être lus et ont été ignorés :</translation>
    </message>
    <message>
        <source>%1 (baseline)</source>
        <extracomment>The baseline test&apos;s entry in the list and the legend: %1 names the test.</extracomment>
        <translation>%1 (référence)</translation>
    </message>
    <message>
        <source>No brake application: drawn from its start.</source>
        <translation>Aucun appui de freinage : tracé depuis son début.</translation>
    </message>
    <message>
        <source>Time from the first onset (s)</source>
        <translation>Temps depuis le premier début d&apos;appui (s)</translation>
    </message>
    <message>
        <source>Time from the first peak (s)</source>
        <translation>Temps depuis la première crête (s)</translation>
    </message>
    <message>
        <source>Clear Baseline</source>
        <translation>Effacer la référence</translation>
    </message>
    <message>
        <source>The comparison could not be printed.</source>
        <translation>La comparaison n&apos;a pas pu être imprimée.</translation>
    </message>
</context>
<context>
    <name>TDownloadWizard</name>
    <message>
        <source>Download Wizard</source>
        <translation>Assistant de téléchargement</translation>
    </message>
    <message>
        <source>Step (1): Please connect the Pedal Effort Sensor to your computer using the supplied Serial Cable - plug the headphone jack end of the cable into the Pedal Effort Sensor, and connect the D9 connector end to a Serial Port on your computer.</source>
        <translation>Étape (1) : connectez le capteur d&apos;effort pédale à votre ordinateur avec le câble série fourni : branchez l&apos;extrémité jack du câble dans le capteur d&apos;effort pédale, et le connecteur D9 à un port série de votre ordinateur.</translation>
    </message>
    <message>
        <source>Step (2): Select the Serial &amp;Port you have connected the Serial Cable to:</source>
        <translation>Étape (2) : sélectionnez le p&amp;ort série auquel vous avez branché le câble série :</translation>
    </message>
    <message>
        <source>Then click Next to continue.</source>
        <translation>Cliquez ensuite sur Suivant pour continuer.</translation>
    </message>
    <message>
        <source>Step (3): If the Pedal Effort Sensor is currently switched on, switch it off now.</source>
        <translation>Étape (3) : si le capteur d&apos;effort pédale est allumé, éteignez-le maintenant.</translation>
    </message>
    <message>
        <source>Step (4): Switch on the Pedal Effort Sensor.  This software will automatically commence download when a connection is detected. </source>
        <translation>Étape (4) : allumez le capteur d&apos;effort pédale.  Le logiciel commencera automatiquement le téléchargement dès qu&apos;une connexion sera détectée. </translation>
    </message>
    <message>
        <source>If you are still stuck on this screen after Step (4), try switching Pedal Effort Sensor off and on again, also check that you have selected the correct Serial Port.</source>
        <translation>Si vous restez bloqué sur cet écran après l&apos;étape (4), essayez d&apos;éteindre puis de rallumer le capteur d&apos;effort pédale, et vérifiez aussi que vous avez sélectionné le bon port série.</translation>
    </message>
    <message>
        <source>Status: Waiting for connection...</source>
        <translation>État : attente de connexion...</translation>
    </message>
    <message>
        <source>Status: Downloading...</source>
        <translation>État : téléchargement en cours...</translation>
    </message>
    <message>
        <source>Samples received: 0</source>
        <translation>Échantillons reçus : 0</translation>
    </message>
    <message>
        <source>Download completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Pedal Effort Sensor S/N:</source>
        <translation>N° de série du capteur :</translation>
    </message>
    <message>
        <source>Test Duration (second):</source>
        <translation>Durée de l&apos;essai (secondes) :</translation>
    </message>
    <message>
        <source>No. of Samples:</source>
        <translation>Nombre d&apos;échantillons :</translation>
    </message>
    <message>
        <source>There is no data on the Pedal Effort Sensor.</source>
        <translation>Le capteur d&apos;effort pédale ne contient aucune donnée.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Samples received: %1</source>
        <translation>Échantillons reçus : %1</translation>
    </message>
    <message>
        <source>Please select a serial port.</source>
        <translation>Veuillez sélectionner un port série.</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Copy Graph</source>
        <translation>&amp;Copier le graphique</translation>
    </message>
    <message>
        <source>Save Graph As…</source>
        <translation>Enregistrer le graphique sous…</translation>
    </message>
    <message>
        <source>Fit Force Axis to Test</source>
        <translation>Ajuster l&apos;axe des efforts à l&apos;essai</translation>
    </message>
    <message>
        <source>Fit force axis</source>
        <translation>Ajuster l&apos;axe des efforts</translation>
    </message>
    <message>
        <source>The test&apos;s forces leave the scale: fit the force axis to the test (Fit Force Axis to Test in the graph&apos;s popup menu)</source>
        <translation>Les efforts de l&apos;essai sortent de l&apos;échelle : ajustez l&apos;axe des efforts à l&apos;essai (Ajuster l&apos;axe des efforts à l&apos;essai dans le menu contextuel du graphique)</translation>
    </message>
    <message>
        <source>Force Unit</source>
        <translation>Unité d&apos;effort</translation>
    </message>
    <message>
        <source>Average (%1):</source>
        <extracomment>%1 is the force unit&apos;s symbol (N, lbf, kgf, daN).</extracomment>
        <translation>Effort moyen (%1) :</translation>
    </message>
    <message>
        <source>Peak (%1):</source>
        <extracomment>The test&apos;s highest force; %1 is the force unit&apos;s symbol.</extracomment>
        <translation>Crête (%1) :</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>%1 The choice applies until the program is closed.</source>
        <extracomment>%1 is the message that the settings file could not be written.</extracomment>
        <translation>%1 Ce choix s&apos;applique jusqu&apos;à la fermeture du programme.</translation>
    </message>
    <message>
        <source>A&amp;nalysis</source>
        <translation>A&amp;nalyse</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Curseurs</translation>
    </message>
    <message>
        <source>Open Criteria Profile</source>
        <translation>Ouvrir un profil de critères</translation>
    </message>
    <message>
        <source>Criteria Profiles (*.json)</source>
        <translation>Profils de critères (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The window&apos;s caption for a downloaded test not saved yet.</extracomment>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Add to Archive</source>
        <translation>Ajouter à l&apos;archive</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>Archive…</translation>
    </message>
    <message>
        <source>The test was added to the test archive &quot;%1&quot;.</source>
        <translation>L&apos;essai a été ajouté à l&apos;archive des essais &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The test is in the test archive &quot;%1&quot; already.</source>
        <translation>L&apos;essai est déjà dans l&apos;archive des essais &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Warning: %1.</source>
        <translation>Avertissement : %1.</translation>
    </message>
    <message>
        <source>Archived test %1</source>
        <translation>Essai archivé %1</translation>
    </message>
    <message>
        <source>Compare Tests…</source>
        <translation>Comparer des essais…</translation>
    </message>
    <message>
        <source>The test details in file &quot;%1&quot; do not match the test: %2.</source>
        <extracomment>%2 says how: &quot;the test data was changed after its details were recorded&quot;.</extracomment>
        <translation>Les détails d&apos;essai du fichier &quot;%1&quot; ne correspondent pas à l&apos;essai : %2.</translation>
    </message>
    <message>
        <source>Test Details…</source>
        <translation>Détails de l&apos;essai…</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program after it was opened, so the details were not written to it: they describe the test shown here, not what the file holds now.

Yes: save the test shown, with these details, as a new file.
No: open the file again as it is now (the details just entered are not kept).
Cancel: keep the details in the window only.</source>
        <extracomment>Yes, No and Cancel name the message box&apos;s buttons.</extracomment>
        <translation>Le fichier &quot;%1&quot; a été modifié par un autre programme après son ouverture ; les détails n&apos;y ont donc pas été écrits : ils décrivent l&apos;essai affiché ici, et non ce que contient maintenant le fichier.

Oui : enregistrer l&apos;essai affiché, avec ces détails, dans un nouveau fichier.
Non : rouvrir le fichier tel qu&apos;il est maintenant (les détails saisis ne sont pas conservés).
Annuler : garder les détails dans la fenêtre uniquement.</translation>
    </message>
    <message>
        <source>%1
The test is shown without its details.</source>
        <extracomment>%1 says that and why the test details could not be read.</extracomment>
        <translation>%1
L&apos;essai est affiché sans ses détails.</translation>
    </message>
    <message>
        <source>Exporting data to file &quot;%1&quot;...</source>
        <translation>Exportation des données vers le fichier &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Save Graph As</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>Copying %1 rows to the clipboard...</source>
        <translation>Copie de %1 lignes dans le presse-papiers...</translation>
    </message>
    <message>
        <source>Failed to copy the rows to the clipboard.</source>
        <translation>Impossible de copier les lignes dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <extracomment>The label of the sensor&apos;s calibration status among the test&apos;s details.</extracomment>
        <translation>Étalonnage :</translation>
    </message>
    <message>
        <source>Pedal Effort Sensor Data file (*.PED)</source>
        <translation>Fichier de données du capteur d&apos;effort pédale (*.PED)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The title of the dialog that opens a PED file.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Export As</source>
        <translation>Exporter sous</translation>
    </message>
    <message>
        <source>Headings in the program&apos;s language</source>
        <translation>En-têtes dans la langue du programme</translation>
    </message>
    <message>
        <source>Do you want to save the data?</source>
        <translation>Voulez-vous enregistrer les données ?</translation>
    </message>
    <message>
        <source>Add Folder to Archive…</source>
        <translation>Ajouter un dossier à l&apos;archive…</translation>
    </message>
    <message>
        <source>Add Folder to Archive</source>
        <translation>Ajouter un dossier à l&apos;archive</translation>
    </message>
    <message>
        <source>%1
The window goes on without the test archive until it can be opened again; tests to be archived meanwhile are kept on this computer and go into it then.</source>
        <extracomment>%1 says why the test archive cannot be used.</extracomment>
        <translation>%1
La fenêtre continue sans l&apos;archive des essais jusqu&apos;à ce qu&apos;elle puisse être rouverte ; les essais à archiver entre-temps sont conservés sur cet ordinateur et y seront ajoutés à ce moment-là.</translation>
    </message>
    <message>
        <source>Every test this window downloads, opens or saves is kept in the test archive &quot;%1&quot;, with your user name and the computer&apos;s name.
To keep tests only when you choose Add to Archive, set Automatic=false under [Archive] in the settings file &quot;%2&quot;.</source>
        <extracomment>%1 names the test archive, %2 the settings file.</extracomment>
        <translation>Chaque essai que cette fenêtre télécharge, ouvre ou enregistre est conservé dans l&apos;archive des essais &quot;%1&quot;, avec votre nom d&apos;utilisateur et le nom de l&apos;ordinateur.
Pour ne conserver les essais que lorsque vous choisissez Ajouter à l&apos;archive, définissez Automatic=false sous [Archive] dans le fichier de paramètres &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The test archive &quot;%1&quot; cannot be reached now. The test is kept on this computer and goes into the archive when it can be reached again.</source>
        <extracomment>%1 names the test archive.</extracomment>
        <translation>L&apos;archive des essais &quot;%1&quot; est injoignable pour le moment. L&apos;essai est conservé sur cet ordinateur et sera ajouté à l&apos;archive dès qu&apos;elle sera de nouveau joignable.</translation>
    </message>
    <message>
        <source>The test holds no samples; it is not archived.</source>
        <translation>L&apos;essai ne contient aucun échantillon ; il n&apos;est pas archivé.</translation>
    </message>
    <message>
        <source>Sensor Register…</source>
        <translation>Registre des capteurs…</translation>
    </message>
    <message>
        <source>A&amp;rchive…</source>
        <translation>A&amp;rchive…</translation>
    </message>
    <message>
        <source>&amp;Compare Tests…</source>
        <translation>&amp;Comparer des essais…</translation>
    </message>
    <message>
        <source>Sensor Re&amp;gister…</source>
        <translation>Re&amp;gistre des capteurs…</translation>
    </message>
</context>
<context>
    <name>TPrint</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source> Printer </source>
        <translation> Imprimante </translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>No&amp;m :</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configurer</translation>
    </message>
    <message>
        <source> Content Selection </source>
        <translation> Choix du contenu </translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Résumé des résultats</translation>
    </message>
    <message>
        <source>Data &amp;Table</source>
        <translation>&amp;Tableau de données</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>A&amp;nalyse</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PDF file</source>
        <extracomment>The printer list&apos;s entry that prints the report to a PDF file.</extracomment>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Please select at least one content type.</source>
        <translation>Veuillez sélectionner au moins un type de contenu.</translation>
    </message>
    <message>
        <source>Printing the report...</source>
        <translation>Impression du rapport...</translation>
    </message>
    <message>
        <source>Failed to print the report on &quot;%1&quot;.</source>
        <extracomment>%1 is the printer or the PDF file.</extracomment>
        <translation>Impossible d&apos;imprimer le rapport sur &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TSensorRegisterForm</name>
    <message>
        <source>Serial No.</source>
        <extracomment>The Sensor Register window&apos;s columns.</extracomment>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Étalonné</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratoire</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Overdue</source>
        <extracomment>A sensor&apos;s calibration: past its due day, due within a month, or neither.</extracomment>
        <translation>Échu</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Échéance proche</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Sensor Register</source>
        <extracomment>The title of the window of the sensors and their calibration.</extracomment>
        <translation>Registre des capteurs</translation>
    </message>
    <message>
        <source>&amp;Serial No.:</source>
        <translation>N° de &amp;série :</translation>
    </message>
    <message>
        <source>&amp;Calibrated on:</source>
        <translation>É&amp;talonné le :</translation>
    </message>
    <message>
        <source>&amp;Due on:</source>
        <translation>É&amp;chéance :</translation>
    </message>
    <message>
        <source>Cer&amp;tificate:</source>
        <translation>Certi&amp;ficat :</translation>
    </message>
    <message>
        <source>&amp;Laboratory:</source>
        <translation>&amp;Laboratoire :</translation>
    </message>
    <message>
        <source>Re&amp;marks:</source>
        <translation>Re&amp;marques :</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Remove…</source>
        <translation>&amp;Retirer…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Due soon: within %1 days.</source>
        <extracomment>How the window marks sensors; %1 is a number of days.</extracomment>
        <translation>Échéance proche : dans les %1 jours.</translation>
    </message>
    <message>
        <source>Sensor %1 is in the register already. Replace its calibration?</source>
        <extracomment>%1 is a sensor&apos;s serial number.</extracomment>
        <translation>Le capteur %1 est déjà dans le registre. Remplacer son étalonnage ?</translation>
    </message>
    <message>
        <source>Remove sensor %1 from the register? Its tests are then shown as made with a sensor not in the register.</source>
        <extracomment>%1 is a sensor&apos;s serial number.</extracomment>
        <translation>Retirer le capteur %1 du registre ? Ses essais apparaîtront alors comme réalisés avec un capteur absent du registre.</translation>
    </message>
    <message>
        <source>%1
The sensor register was not changed.</source>
        <extracomment>%1 says why the archive refused.</extracomment>
        <translation>%1
Le registre des capteurs n&apos;a pas été modifié.</translation>
    </message>
</context>
<context>
    <name>TTarvixApplication</name>
    <message>
        <source>Not enough memory for this command. The test on display is kept.</source>
        <translation>Mémoire insuffisante pour cette commande. L&apos;essai affiché est conservé.</translation>
    </message>
    <message>
        <source>tarvix: unknown language &quot;%1&quot; (%2); the program speaks English.</source>
        <translation>tarvix : langue inconnue &quot;%1&quot; (%2) ; le programme parle anglais.</translation>
    </message>
    <message>
        <source>The name of the file &quot;%1&quot; is not valid UTF-8; rename the file and open it again.</source>
        <translation>Le nom du fichier &quot;%1&quot; n&apos;est pas en UTF-8 valide ; renommez le fichier et rouvrez-le.</translation>
    </message>
</context>
<context>
    <name>TTestDetailsForm</name>
    <message>
        <source>Test Details</source>
        <translation>Détails de l&apos;essai</translation>
    </message>
    <message>
        <source>e.g. laden, unladen</source>
        <translation>p. ex. en charge, à vide</translation>
    </message>
    <message>
        <source>cold</source>
        <extracomment>Suggestions for the brakes&apos; condition during the test; the chosen one is kept as typed.</extracomment>
        <translation>à froid</translation>
    </message>
    <message>
        <source>hot</source>
        <translation>à chaud</translation>
    </message>
    <message>
        <source>after repair</source>
        <translation>après réparation</translation>
    </message>
    <message>
        <source>&amp;Make:</source>
        <translation>&amp;Marque :</translation>
    </message>
    <message>
        <source>M&amp;odel:</source>
        <translation>M&amp;odèle :</translation>
    </message>
    <message>
        <source>&amp;Registration or VIN:</source>
        <translation>&amp;Immatriculation ou VIN :</translation>
    </message>
    <message>
        <source>Odometer (&amp;km):</source>
        <translation>Kilométrage (&amp;km) :</translation>
    </message>
    <message>
        <source>&amp;Load condition:</source>
        <translation>État de &amp;charge :</translation>
    </message>
    <message>
        <source>&amp;Procedure or profile:</source>
        <translation>&amp;Procédure ou profil :</translation>
    </message>
    <message>
        <source>&amp;Brake condition:</source>
        <translation>État des &amp;freins :</translation>
    </message>
    <message>
        <source>Op&amp;erator:</source>
        <translation>Opé&amp;rateur :</translation>
    </message>
    <message>
        <source>&amp;Site:</source>
        <translation>&amp;Site :</translation>
    </message>
    <message>
        <source>Ambient &amp;temperature (°C):</source>
        <translation>&amp;Température ambiante (°C) :</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notes :</translation>
    </message>
    <message>
        <source>This is not a number the field can hold. Type it with digits and one decimal mark, or leave the field empty.</source>
        <translation>Ce n&apos;est pas un nombre que le champ peut contenir. Saisissez-le avec des chiffres et un seul séparateur décimal, ou laissez le champ vide.</translation>
    </message>
</context>
<context>
    <name>TestFiles</name>
    <message>
        <source>The folder &quot;%1&quot; holds no PED files.</source>
        <translation>Le dossier &quot;%1&quot; ne contient aucun fichier PED.</translation>
    </message>
</context>
<context>
    <name>TestRecord</name>
    <message>
        <source>%1 at offset %2</source>
        <extracomment>%1 is what is wrong with the JSON text, %2 where.</extracomment>
        <translation>%1 à la position %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ce n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is not a text</source>
        <translation>le champ &quot;%1&quot; n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is not a number</source>
        <translation>le champ &quot;%1&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; is not a date and time</source>
        <translation>le champ &quot;%1&quot; n&apos;est pas une date et une heure</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Marque :</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Registration or VIN:</source>
        <translation>Immatriculation ou VIN :</translation>
    </message>
    <message>
        <source>Odometer (km):</source>
        <translation>Kilométrage (km) :</translation>
    </message>
    <message>
        <source>Load condition:</source>
        <translation>État de charge :</translation>
    </message>
    <message>
        <source>Procedure or profile:</source>
        <translation>Procédure ou profil :</translation>
    </message>
    <message>
        <source>Brake condition:</source>
        <translation>État des freins :</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Opérateur :</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Site :</translation>
    </message>
    <message>
        <source>Ambient temperature (°C):</source>
        <translation>Température ambiante (°C) :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Data changed before:</source>
        <translation>Données modifiées avant :</translation>
    </message>
    <message>
        <source>Details written:</source>
        <translation>Détails enregistrés :</translation>
    </message>
    <message>
        <source>Details changed:</source>
        <translation>Détails modifiés :</translation>
    </message>
    <message>
        <source>Recorded SHA-256:</source>
        <translation>SHA-256 enregistré :</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Avertissement :</translation>
    </message>
    <message>
        <source>The test details in file &quot;%1&quot; could not be read.</source>
        <translation>Les détails d&apos;essai du fichier &quot;%1&quot; n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>The test details in file &quot;%1&quot; could not be read: %2.</source>
        <extracomment>%2 is the reason.</extracomment>
        <translation>Les détails d&apos;essai du fichier &quot;%1&quot; n&apos;ont pas pu être lus : %2.</translation>
    </message>
    <message>
        <source>the test data was changed after its details were recorded</source>
        <translation>les données d&apos;essai ont été modifiées après l&apos;enregistrement de leurs détails</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; holds the control character %2</source>
        <extracomment>%1 is the field&apos;s key, %2 a character code such as U+0000.</extracomment>
        <translation>le champ &quot;%1&quot; contient le caractère de contrôle %2</translation>
    </message>
</context>
<context>
    <name>Trend</name>
    <message>
        <source>Peak</source>
        <extracomment>The figures a trend of archived tests follows.</extracomment>
        <translation>Crête</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Effort moyen</translation>
    </message>
    <message>
        <source>Plateau mean</source>
        <translation>Moyenne palier</translation>
    </message>
    <message>
        <source>Rise rate</source>
        <translation>Vitesse de montée</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>TrendReport</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Trend of archived tests</source>
        <translation>Tendance des essais archivés</translation>
    </message>
    <message>
        <source>The print-out could not be written.</source>
        <translation>La sortie d&apos;impression n&apos;a pas pu être écrite.</translation>
    </message>
</context>
</TS>
