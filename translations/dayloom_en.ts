<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>dayloom::CarryForward</name>
    <message numerus="yes">
        <source>Bring forward %1 unfinished task(s) from the week of %2?</source>
        <translation>
            <numerusform>Bring forward %1 unfinished task from the week of %2?</numerusform>
            <numerusform>Bring forward %1 unfinished tasks from the week of %2?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dayloom::ExportAll</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%1 conflict copy/copies left out)</source>
        <translation>
            <numerusform>(%1 conflict copy left out)</numerusform>
            <numerusform>(%1 conflict copies left out)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dayloom::FileSearch</name>
    <message numerus="yes">
        <source>%1 file(s) found</source>
        <translation>
            <numerusform>%1 file found</numerusform>
            <numerusform>%1 files found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) over %2 MB skipped</source>
        <translation>
            <numerusform>%1 file over %2 MB skipped</numerusform>
            <numerusform>%1 files over %2 MB skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matching file(s) found</source>
        <translation>
            <numerusform>%1 matching file found</numerusform>
            <numerusform>%1 matching files found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dayloom::FindWindow</name>
    <message numerus="yes">
        <source>%n hit(s)</source>
        <extracomment>How often the text stands in a found file.</extracomment>
        <translation>
            <numerusform>%n hit</numerusform>
            <numerusform>%n hits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dayloom::SavingsChart</name>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n column</numerusform>
            <numerusform>%n columns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n negative amount(s) left out of the pie</source>
        <translation>
            <numerusform>%n negative amount left out of the pie</numerusform>
            <numerusform>%n negative amounts left out of the pie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dayloom::StructuredExport</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%1 picture(s) failed)</source>
        <translation>
            <numerusform>(%1 picture failed)</numerusform>
            <numerusform>(%1 pictures failed)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dayloom::cli</name>
    <message numerus="yes">
        <source>Encrypted %n page(s).</source>
        <translation>
            <numerusform>Encrypted %n page.</numerusform>
            <numerusform>Encrypted %n pages.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n page(s).</source>
        <translation>
            <numerusform>Decrypted %n page.</numerusform>
            <numerusform>Decrypted %n pages.</numerusform>
        </translation>
    </message>
</context>
</TS>
