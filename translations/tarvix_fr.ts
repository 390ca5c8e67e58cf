<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lAppTitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lAppVersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © Kelmor. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://www.kelmor.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the web site in the browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDownloadWizard</name>
    <message>
        <source>Download Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (1): Please connect the Pedal Effort Sensor to your computer using the supplied Serial Cable - plug the headphone jack end of the cable into the Pedal Effort Sensor, and connect the D9 connector end to a Serial Port on your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (2): Select the Serial &amp;Port you have connected the Serial Cable to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then click Next to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (3): If the Pedal Effort Sensor is currently switched on, switch it off now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (4): Switch on the Pedal Effort Sensor.  This software will automatically commence download when a connection is detected. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are still stuck on this screen after Step (4), try switching Pedal Effort Sensor off and on again, also check that you have selected the correct Serial Port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Waiting for connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples received: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal Effort Sensor S/N:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Duration (second):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of Samples:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no data on the Pedal Effort Sensor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Varento Pedal Effort Sensor Data Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average (N):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak (N):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Graph</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrint</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Printer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Content Selection </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data &amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
