<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation that lost a placeholder and took on another: the placeholder check of
     check_translations.py must find both (the test translations.placeholders_fault expects it to fail). -->
<TS version="2.1" language="xx">
<context>
    <name>Cli</name>
    <message>
        <source>&quot;%1&quot; is not a port number from 1 to %2</source>
        <translation>&quot;%1&quot; ist keine Portnummer</translation>
    </message>
    <message>
        <source>the baseline &quot;%1&quot; is none of the %2 tests compared</source>
        <translation>die Basis &quot;%1&quot; ist keiner der %2 Tests (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n test(s)</source>
        <translation>
            <numerusform>ein Test</numerusform>
            <numerusform>%n Tests</numerusform>
        </translation>
    </message>
</context>
</TS>
