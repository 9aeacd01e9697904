<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few German texts for the tests of the translation machinery: the
     headings of the daily diary and the savings page, a pre-filled item, a
     counted word and two texts of the command-line tool. The real catalogue is
     translations/dayloom_de.ts. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>dayloom::PageLayout</name>
    <message>
        <source>Hr</source>
        <translation>Std</translation>
    </message>
    <message>
        <source>DIARY</source>
        <translation>TAGEBUCH</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÜ</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTIZEN</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>SAVINGS</source>
        <translation>ERSPARNISSE</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>BEMERKUNG</translation>
    </message>
    <message>
        <source>Draw Graph</source>
        <translation>Diagramm zeichnen</translation>
    </message>
    <message>
        <source>FIXED EXPENSES</source>
        <translation>FIXKOSTEN</translation>
    </message>
</context>
<context>
    <name>dayloom::DefaultItems</name>
    <message>
        <source>Mortgage</source>
        <translation>Hypothek</translation>
    </message>
</context>
<context>
    <name>dayloom::PlanCatalogue</name>
    <message>
        <source>Daily Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>&amp;Daily Diary</source>
        <translation>&amp;Tagebuch</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Ersparnisse</translation>
    </message>
</context>
<context>
    <name>dayloom::ExportAll</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dayloom::StructuredExport</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dayloom::cli</name>
    <message>
        <source>Manual: %1</source>
        <translation>Handbuch: %1</translation>
    </message>
    <message>
        <source>Kinds of page (KIND), with their menu captions:</source>
        <translation>Seitenarten (KIND) mit ihren Menünamen:</translation>
    </message>
    <message>
        <source>Not a date: %1 (use YYYY-MM-DD or YYYYMMDD)</source>
        <translation>Kein Datum: %1 (JJJJ-MM-TT oder JJJJMMTT)</translation>
    </message>
</context>
</TS>
