<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>dayloom::Autostart</name>
    <message>
        <source>Cannot remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>%1 kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>dayloom::ChartOpener</name>
    <message>
        <source>No data to graph</source>
        <translation>Keine Daten für ein Diagramm</translation>
    </message>
    <message>
        <source>The chart cannot be shown: its part of the program is missing.
%1</source>
        <extracomment>%1: what the system said at each place the chart&apos;s module was looked for, a line each.</extracomment>
        <translation>Das Diagramm kann nicht angezeigt werden: Der Programmteil dafür fehlt.
%1</translation>
    </message>
</context>
<context>
    <name>dayloom::ChartWindow</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Chart type:</source>
        <translation>Diagrammtyp:</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The kinds of chart: a line chart, a bar chart, a pie chart.</extracomment>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Mark points</source>
        <translation>Punkte markieren</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Linienbreite:</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <extracomment>Fills the area under a line chart&apos;s line.</extracomment>
        <translation>Fläche zeichnen</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Series </source>
        <translation>Datenreihen </translation>
    </message>
    <message>
        <source>Columns</source>
        <extracomment>The chart&apos;s series are the page&apos;s columns.</extracomment>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the chart</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>dayloom::DateCellEditor</name>
    <message>
        <source>Choose a date</source>
        <translation>Datum wählen</translation>
    </message>
</context>
<context>
    <name>dayloom::DesktopNotifier</name>
    <message>
        <source>%1 (late)</source>
        <extracomment>A reminder shown after its time (the computer was asleep): %1 the time and the appointment&apos;s text.</extracomment>
        <translation>%1 (verspätet)</translation>
    </message>
    <message>
        <source>%1, %2 – %3</source>
        <extracomment>A reminder&apos;s second line: %1 the day (&quot;Monday, December 14, 2026&quot;), %2 and %3 the appointment&apos;s start and end.</extracomment>
        <translation>%1, %2 – %3</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The button of a reminder&apos;s notification that shows the day&apos;s page.</extracomment>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>dayloom::EntryTreeView</name>
    <message>
        <source>&amp;Rename this entry</source>
        <translation>Diesen Eintrag &amp;umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete this item</source>
        <translation>Diesen Eintrag &amp;löschen</translation>
    </message>
    <message>
        <source>Saved entries</source>
        <translation>Gespeicherte Einträge</translation>
    </message>
</context>
<context>
    <name>dayloom::ExportAllProgress</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Exporting all plan files . . .</source>
        <translation>Alle Plandateien werden exportiert . . .</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dayloom::ExportDialog</name>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen ...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Anfangsdatum</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Kinds of page</source>
        <translation>Seitenarten</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Dated pages:</source>
        <translation>Datierte Seiten:</translation>
    </message>
    <message>
        <source>&amp;Kinds of page:</source>
        <translation>&amp;Seitenarten:</translation>
    </message>
    <message>
        <source>&amp;Save to:</source>
        <translation>Speichern &amp;in:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Export to folder</source>
        <translation>In Ordner exportieren</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportieren nach</translation>
    </message>
</context>
<context>
    <name>dayloom::FileDialogs</name>
    <message>
        <source>All images (%1)</source>
        <extracomment>A filter of the picture dialog; %1 the file name patterns (&quot;*.png *.jpg&quot;), to be kept in the brackets.</extracomment>
        <translation>Alle Bilder (%1)</translation>
    </message>
    <message>
        <source>%1 files (%2)</source>
        <extracomment>A filter of the picture dialog: %1 a picture format (&quot;PNG&quot;), %2 its file name patterns (&quot;*.png&quot;).</extracomment>
        <translation>%1-Dateien (%2)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A filter of the picture dialog; &quot;(*)&quot; stays as it is.</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>dayloom::FileProperties</name>
    <message>
        <source>File not found on disk.</source>
        <translation>Die Datei wurde auf dem Datenträger nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>dayloom::FilePropertiesDialog</name>
    <message>
        <source>%1 - Properties</source>
        <extracomment>The title of a file&apos;s properties window: %1 the file&apos;s name.</extracomment>
        <translation>%1 - Eigenschaften</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <extracomment>A file&apos;s size: %1 rounded (&quot;1.5 KB&quot;), %2 the exact number of bytes (always 1,024 or more).</extracomment>
        <translation>%1 (%2 Byte)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Read and write</source>
        <translation>Lesen und Schreiben</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Nur lesen</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Berechtigungen:</translation>
    </message>
</context>
<context>
    <name>dayloom::FindWindow</name>
    <message numerus="yes">
        <source>%n hit(s)</source>
        <extracomment>How often the text stands in a found file.</extracomment>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search &amp;for:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Ignore &amp;accents</source>
        <translation>Akzente &amp;ignorieren</translation>
    </message>
    <message>
        <source>Letters match by their base letter: &quot;cafe&quot; finds &quot;Café&quot;</source>
        <translation>Buchstaben stimmen unabhängig von ihren Akzenten überein: „cafe“ findet „Café“</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The results&apos; column headings: the file&apos;s name, its folder, size and time, and the line around the first hit.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>In Folder</source>
        <translation>Im Ordner</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Fundstelle</translation>
    </message>
    <message>
        <source>Searching . . .</source>
        <translation>Suche läuft . . .</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>A conflict copy of %1</source>
        <extracomment>%1: the name of the page&apos;s file that a sync tool copied.</extracomment>
        <translation>Eine Konfliktkopie von %1</translation>
    </message>
    <message>
        <source>- Search cancelled -</source>
        <translation>- Suche abgebrochen -</translation>
    </message>
    <message>
        <source>- Search completed -</source>
        <translation>- Suche abgeschlossen -</translation>
    </message>
    <message>
        <source>The file has been successfully loaded</source>
        <translation>Die Datei wurde erfolgreich geladen</translation>
    </message>
</context>
<context>
    <name>dayloom::GridView</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A page&apos;s name for a screen reader: %1 its title, %2 its date (&quot;Daily Diary, Monday, December 14, 2026&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>dayloom::HelpFindDialog</name>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>&amp;Nur ganze Wörter</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
</context>
<context>
    <name>dayloom::HelpSearch</name>
    <message>
        <source>Search from the beginning?</source>
        <translation>Vom Anfang an suchen?</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Von vorn beginnen</translation>
    </message>
    <message>
        <source>Item not found. Start again at the beginning?</source>
        <translation>Nicht gefunden. Von vorn beginnen?</translation>
    </message>
    <message>
        <source>Could not find &quot;%1&quot;</source>
        <extracomment>%1: the text searched for.</extracomment>
        <translation>„%1“ wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>dayloom::HitNavigator</name>
    <message>
        <source>No more hits of &quot;%1&quot;</source>
        <extracomment>%1: the text searched for.</extracomment>
        <translation>Keine weiteren Treffer für „%1“</translation>
    </message>
</context>
<context>
    <name>dayloom::LeftPanel</name>
    <message>
        <source>Next saved &amp;entry</source>
        <translation>&amp;Nächster gespeicherter Eintrag</translation>
    </message>
    <message>
        <source>Previous &amp;saved entry</source>
        <translation>&amp;Vorheriger gespeicherter Eintrag</translation>
    </message>
</context>
<context>
    <name>dayloom::MainActions</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>Save under a new name</source>
        <translation>Unter neuem Namen speichern</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Read the page again from its file</source>
        <translation>Die Seite erneut aus ihrer Datei lesen</translation>
    </message>
    <message>
        <source>Resol&amp;ve conflict...</source>
        <translation>&amp;Konflikt lösen ...</translation>
    </message>
    <message>
        <source>Merge the page with the conflict copy a sync tool put beside it</source>
        <translation>Die Seite mit der Konfliktkopie zusammenführen, die ein Synchronisationsprogramm daneben abgelegt hat</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printer Set&amp;up</source>
        <translation>Drucker &amp;einrichten</translation>
    </message>
    <message>
        <source>&amp;Change User Password</source>
        <translation>Benutzerpass&amp;wort ändern</translation>
    </message>
    <message>
        <source>Loc&amp;k</source>
        <translation>S&amp;perren</translation>
    </message>
    <message>
        <source>Lock the plan folder: its password opens it again</source>
        <translation>Den Planordner sperren: sein Passwort öffnet ihn wieder</translation>
    </message>
    <message>
        <source>U&amp;nlock...</source>
        <translation>En&amp;tsperren ...</translation>
    </message>
    <message>
        <source>Type the plan folder&apos;s password to show its pages</source>
        <translation>Das Passwort des Planordners eingeben, um seine Seiten zu zeigen</translation>
    </message>
    <message>
        <source>&amp;File properties</source>
        <translation>D&amp;ateieigenschaften</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <extracomment>Go menu and toolbar: the day, week, quarter or year before the one on show.</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Go menu and toolbar: the day, week, quarter or year after the one on show.</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>Kurs&amp;iv</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Strike-out</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Highlight</source>
        <translation>&amp;Hervorheben</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>&amp;Grow text</source>
        <translation>Text &amp;vergrößern</translation>
    </message>
    <message>
        <source>&amp;Link/URL</source>
        <translation>Li&amp;nk/URL</translation>
    </message>
    <message>
        <source>Link to URL, file, or email</source>
        <translation>Link auf URL, Datei oder E-Mail</translation>
    </message>
    <message>
        <source>&amp;Delete   Del</source>
        <extracomment>The Edit menu&apos;s item; &quot;Del&quot; after the spaces names the key that does it.</extracomment>
        <translation>&amp;Löschen   Entf</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut to clipboard</source>
        <translation>In die Zwischenablage ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles au&amp;swählen</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen ...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren ...</translation>
    </message>
    <message>
        <source>&amp;Export/archive all to text file</source>
        <translation>&amp;Alles als Textdatei exportieren/archivieren</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Dayloom</translation>
    </message>
    <message>
        <source>Clear current form</source>
        <extracomment>A toolbar button that empties every cell of the page on show.</extracomment>
        <translation>Aktuelle Seite leeren</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>Toolbar button: centres the text of the cell.</extracomment>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Recent</source>
        <translation>&amp;Zuletzt verwendet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Plans</source>
        <translation>&amp;Pläne</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Haushalt</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Aufzeichnungen</translation>
    </message>
    <message>
        <source>Fi&amp;nance</source>
        <translation>&amp;Finanzen</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
</context>
<context>
    <name>dayloom::MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Resolve...</source>
        <translation>Lösen ...</translation>
    </message>
    <message>
        <source>A sync tool kept two versions of this page: merge them</source>
        <translation>Ein Synchronisationsprogramm hat zwei Versionen dieser Seite behalten: führen Sie sie zusammen</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed here: the desktop&apos;s font is used instead.</source>
        <translation>Die Schrift „%1“ ist hier nicht installiert: Stattdessen wird die Schrift des Desktops verwendet.</translation>
    </message>
    <message>
        <source>This page has no conflict copy</source>
        <translation>Diese Seite hat keine Konfliktkopie</translation>
    </message>
    <message>
        <source>Export without encryption?</source>
        <translation>Ohne Verschlüsselung exportieren?</translation>
    </message>
    <message>
        <source>&amp;Export Anyway</source>
        <translation>&amp;Trotzdem exportieren</translation>
    </message>
    <message>
        <source>The plan folder is encrypted, but the export is not: anyone who can open the exported file can read the pages in it. Export anyway?</source>
        <translation>Der Planordner ist verschlüsselt, der Export aber nicht: Wer die exportierte Datei öffnen kann, kann die Seiten darin lesen. Trotzdem exportieren?</translation>
    </message>
    <message>
        <source>Output file already exists. Are you sure you want to overwrite it?</source>
        <translation>Die Ausgabedatei ist bereits vorhanden. Möchten Sie sie wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Cannot change starting with the desktop session</source>
        <translation>Der Start mit der Desktop-Sitzung kann nicht geändert werden</translation>
    </message>
    <message>
        <source>&amp;Show Dayloom</source>
        <translation>&amp;Dayloom anzeigen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>dayloom::OnThisDayList</name>
    <message>
        <source>On this day</source>
        <translation>An diesem Tag</translation>
    </message>
</context>
<context>
    <name>dayloom::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Encrypt files with a password</source>
        <translation>Dateien mit einem Passwort verschlüsseln</translation>
    </message>
    <message>
        <source>Keep every page of the plan folder encrypted; a password opens them</source>
        <translation>Alle Seiten des Planordners verschlüsselt halten; ein Passwort öffnet sie</translation>
    </message>
    <message>
        <source>Lock after</source>
        <translation>Sperren nach</translation>
    </message>
    <message>
        <source> minutes without use</source>
        <extracomment>Follows the number of the &quot;Lock after&quot; box, with the space before it.</extracomment>
        <translation> Minuten ohne Benutzung</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>The &quot;Lock after&quot; box at 0.</extracomment>
        <translation>nie</translation>
    </message>
    <message>
        <source>An encrypted plan folder locks itself when nobody types or moves the mouse for this long; 0 never</source>
        <translation>Ein verschlüsselter Planordner sperrt sich, wenn so lange niemand tippt oder die Maus bewegt; 0: nie</translation>
    </message>
    <message>
        <source>Lock after N minutes without use</source>
        <translation>Sperren nach N Minuten ohne Benutzung</translation>
    </message>
    <message>
        <source>Edit on first click</source>
        <translation>Beim ersten Klick bearbeiten</translation>
    </message>
    <message>
        <source>Save changes without asking</source>
        <translation>Änderungen ohne Nachfrage speichern</translation>
    </message>
    <message>
        <source>Save a changed page when leaving it or closing, instead of asking</source>
        <translation>Eine geänderte Seite beim Verlassen oder Schließen speichern, statt nachzufragen</translation>
    </message>
    <message>
        <source>Start new entry date after</source>
        <translation>Neues Eintragsdatum ab</translation>
    </message>
    <message>
        <source>Plan folder</source>
        <translation>Planordner</translation>
    </message>
    <message>
        <source>The folder that holds the dated plans and the recent files list</source>
        <translation>Der Ordner mit den datierten Plänen und der Liste der zuletzt verwendeten Dateien</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Change text font</source>
        <translation>Textschrift ändern</translation>
    </message>
    <message>
        <source>Set to default font</source>
        <translation>Standardschrift verwenden</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Daily Diary </source>
        <translation>Tageskalender </translation>
    </message>
    <message>
        <source>Food menu editor</source>
        <translation>Speiseplan-Editor</translation>
    </message>
    <message>
        <source>Whether to show section for food menu</source>
        <translation>Ob der Bereich für den Speiseplan angezeigt wird</translation>
    </message>
    <message>
        <source>Rich Editors </source>
        <translation>Rich-Text-Editoren </translation>
    </message>
    <message>
        <source>Show URLs</source>
        <translation>URLs anzeigen</translation>
    </message>
    <message>
        <source>Spell checking</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Reminders and planning </source>
        <translation>Erinnerungen und Planung </translation>
    </message>
    <message>
        <source>Remind me of today&apos;s appointments</source>
        <translation>An heutige Termine erinnern</translation>
    </message>
    <message>
        <source>A desktop notification before each half hour of today&apos;s Daily Diary that holds text</source>
        <translation>Eine Desktop-Benachrichtigung vor jeder halben Stunde des heutigen Tageskalenders, in der Text steht</translation>
    </message>
    <message>
        <source>How early</source>
        <translation>Wie früh</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <extracomment>How early a reminder comes: %1 a number of minutes, 5 to 30.</extracomment>
        <translation>%1 Minuten vorher</translation>
    </message>
    <message>
        <source>At the time</source>
        <translation>Zur Startzeit</translation>
    </message>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>Nach dem Schließen des Fensters in der Systemleiste weiterlaufen</translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <translation>Mit der Desktop-Sitzung starten</translation>
    </message>
    <message>
        <source>Bring forward unfinished tasks</source>
        <translation>Unerledigte Aufgaben übertragen</translation>
    </message>
    <message>
        <source>A new week&apos;s Weekly Diary offers the tasks of the last week saved that are not struck out</source>
        <translation>Der Wochenkalender einer neuen Woche bietet die nicht durchgestrichenen Aufgaben der zuletzt gespeicherten Woche an</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <translation>24-Stunden-Format</translation>
    </message>
    <message>
        <source>The hours of the Daily Diary and the Weekly Schedule from 0 to 23</source>
        <translation>Die Stunden im Tageskalender und im Wochenplan von 0 bis 23</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The plan folder must be a full path, such as %1.</source>
        <translation>Der Planordner muss ein vollständiger Pfad sein, etwa %1.</translation>
    </message>
    <message>
        <source>The plan folder is a file, not a folder.</source>
        <translation>Der Planordner ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>Cannot create folder</source>
        <translation>Der Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>The plan folder cannot be written to.</source>
        <translation>In den Planordner kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>dayloom::PagePrinting</name>
    <message>
        <source>Printer Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>dayloom::PanelCycle</name>
    <message>
        <source>Next panel</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Previous panel</source>
        <translation>Vorheriger Bereich</translation>
    </message>
</context>
<context>
    <name>dayloom::PasswordDialog</name>
    <message>
        <source>Unlock the plan folder</source>
        <translation>Planordner entsperren</translation>
    </message>
    <message>
        <source>The plan folder is encrypted. Type its password, or the recovery key if the password is lost.</source>
        <translation>Der Planordner ist verschlüsselt. Geben Sie sein Passwort ein oder, falls das Passwort verloren ist, den Wiederherstellungsschlüssel.</translation>
    </message>
    <message>
        <source>&amp;Password or recovery key:</source>
        <translation>&amp;Passwort oder Wiederherstellungsschlüssel:</translation>
    </message>
    <message>
        <source>Encrypt the plan folder</source>
        <translation>Planordner verschlüsseln</translation>
    </message>
    <message>
        <source>Some pages of the plan folder are not encrypted yet. Type the folder&apos;s password to encrypt them.</source>
        <translation>Einige Seiten des Planordners sind noch nicht verschlüsselt. Geben Sie das Passwort des Ordners ein, um sie zu verschlüsseln.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Turn encryption off</source>
        <translation>Verschlüsselung ausschalten</translation>
    </message>
    <message>
        <source>Every page of the plan folder will be stored as plain text again. Type the password to go on.</source>
        <translation>Alle Seiten des Planordners werden wieder unverschlüsselt gespeichert. Geben Sie das Passwort ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Choose the password that opens the plan folder. Without it, or the recovery key shown next, nobody can read the pages, you included.</source>
        <translation>Wählen Sie das Passwort, das den Planordner öffnet. Ohne dieses Passwort oder den Wiederherstellungsschlüssel, der als Nächstes angezeigt wird, kann niemand die Seiten lesen, auch Sie nicht.</translation>
    </message>
    <message>
        <source>Change User Password</source>
        <translation>Benutzerpasswort ändern</translation>
    </message>
    <message>
        <source>The pages stay as they are; only the password that opens them changes.</source>
        <translation>Die Seiten bleiben, wie sie sind; nur das Passwort, das sie öffnet, ändert sich.</translation>
    </message>
    <message>
        <source>&amp;Present password or recovery key:</source>
        <translation>&amp;Bisheriges Passwort oder Wiederherstellungsschlüssel:</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Neues Passwort:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>Passwort &amp;wiederholen:</translation>
    </message>
    <message>
        <source>Strength: %1</source>
        <extracomment>%1: how hard the new password is to guess (&quot;weak&quot;, &quot;strong&quot;).</extracomment>
        <translation>Stärke: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Die beiden Passwörter unterscheiden sich.</translation>
    </message>
</context>
<context>
    <name>dayloom::PlanCalendar</name>
    <message>
        <source>Calendar, %1 %2</source>
        <extracomment>A screen reader&apos;s name of the calendar: %1 the month&apos;s name, %2 the year (&quot;Calendar, December 2026&quot;).</extracomment>
        <translation>Kalender, %1 %2</translation>
    </message>
    <message>
        <source>%1, today</source>
        <extracomment>A screen reader&apos;s name of a calendar day: %1 the date, said with what the day has.</extracomment>
        <translation>%1, heute</translation>
    </message>
    <message>
        <source>%1, saved entry</source>
        <extracomment>%1: the date and what was said of it so far; the day has a saved page.</extracomment>
        <translation>%1, gespeicherter Eintrag</translation>
    </message>
    <message>
        <source>%1, conflict copy</source>
        <extracomment>%1: the date and what was said of it so far; a sync tool left a conflict copy of that day&apos;s page.</extracomment>
        <translation>%1, Konfliktkopie</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Choose the month</source>
        <translation>Monat wählen</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Jahr wählen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>dayloom::PrintPreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>dayloom::PrintSettingsDialog</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Top centre</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>%1, %2 pt</source>
        <extracomment>A font as the settings show it: %1 its family, %2 its size in points (&quot;DejaVu Sans, 10 pt&quot;).</extracomment>
        <translation>%1, %2 pt</translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation>Druckeinstellungen</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source> mm</source>
        <extracomment>The unit after a length in millimetres, with the space before it.</extracomment>
        <translation> mm</translation>
    </message>
    <message>
        <source>Grid lines between cells</source>
        <translation>Gitternetzlinien zwischen den Zellen</translation>
    </message>
    <message>
        <source>Border around the grid</source>
        <translation>Rahmen um die Tabelle</translation>
    </message>
    <message>
        <source>Shrink to the page width only</source>
        <translation>Nur auf Seitenbreite verkleinern</translation>
    </message>
    <message>
        <source>Fit to the page width</source>
        <translation>An Seitenbreite anpassen</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Repeat the heading rows on every page</source>
        <translation>Überschriftenzeilen auf jeder Seite wiederholen</translation>
    </message>
    <message>
        <source>Centre the grid on the page</source>
        <translation>Tabelle auf der Seite zentrieren</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Cells:</source>
        <translation>Zellen:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Date, time and pages:</source>
        <translation>Datum, Uhrzeit und Seiten:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern ...</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Page numbers:</source>
        <translation>Seitenzahlen:</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source> x 0.1 mm</source>
        <extracomment>The unit of the space below the title: tenths of a millimetre, with the space before it.</extracomment>
        <translation> x 0,1 mm</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Kopfzeile:</translation>
    </message>
    <message>
        <source>Footer:</source>
        <translation>Fußzeile:</translation>
    </message>
    <message>
        <source>Below the title:</source>
        <translation>Unter dem Titel:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
</context>
<context>
    <name>dayloom::QtMessages</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dayloom::QtPasswordPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dayloom::RecentMenu</name>
    <message>
        <source>&amp;Recent</source>
        <translation>&amp;Zuletzt verwendet</translation>
    </message>
</context>
<context>
    <name>dayloom::RecoveryKeyDialog</name>
    <message>
        <source>Dayloom - recovery key of the plan folder

%1

It opens the plan folder when the password is lost. Keep it away from the computer.</source>
        <extracomment>The printed sheet of the recovery key; %1 is the key.</extracomment>
        <translation>Dayloom - Wiederherstellungsschlüssel des Planordners

%1

Er öffnet den Planordner, wenn das Passwort verloren ist. Bewahren Sie ihn getrennt vom Computer auf.</translation>
    </message>
    <message>
        <source>Recovery key</source>
        <translation>Wiederherstellungsschlüssel</translation>
    </message>
    <message>
        <source>This recovery key opens the plan folder if the password is ever lost. It is shown only now: copy it or print it, and keep it somewhere safe, away from this computer.</source>
        <translation>Dieser Wiederherstellungsschlüssel öffnet den Planordner, falls das Passwort einmal verloren geht. Er wird nur jetzt angezeigt: Kopieren oder drucken Sie ihn und bewahren Sie ihn an einem sicheren Ort auf, getrennt von diesem Computer.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken ...</translation>
    </message>
    <message>
        <source>I have &amp;kept the recovery key</source>
        <translation>Ich habe den Wiederherstellungsschlüssel &amp;aufbewahrt</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>dayloom::RenameEntry</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Rename Entry</source>
        <translation>Eintrag umbenennen</translation>
    </message>
    <message>
        <source>Entry name</source>
        <translation>Name des Eintrags</translation>
    </message>
</context>
<context>
    <name>dayloom::ResolveDialog</name>
    <message>
        <source>Conflict copy</source>
        <translation>Konfliktkopie</translation>
    </message>
    <message>
        <source>Conflict copy (the version on disk, kept %1)</source>
        <translation>Konfliktkopie (die Version auf dem Datenträger, behalten am %1)</translation>
    </message>
    <message>
        <source>Conflict copy (%1)</source>
        <translation>Konfliktkopie (%1)</translation>
    </message>
    <message>
        <source>Conflict copy (from %1, %2)</source>
        <translation>Konfliktkopie (von %1, %2)</translation>
    </message>
    <message>
        <source>Resolve conflict - %1</source>
        <translation>Konflikt lösen - %1</translation>
    </message>
    <message>
        <source>This page, as it will be saved</source>
        <translation>Diese Seite, wie sie gespeichert wird</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Keep &amp;this page&apos;s</source>
        <translation>&amp;Diese Seite behalten</translation>
    </message>
    <message>
        <source>Take the &amp;other</source>
        <translation>Die a&amp;ndere übernehmen</translation>
    </message>
    <message>
        <source>Take &amp;both</source>
        <translation>&amp;Beide übernehmen</translation>
    </message>
    <message>
        <source>this page&apos;s</source>
        <extracomment>The colour legend: a cell in this colour keeps this page&apos;s text (then: takes the other&apos;s, takes both).</extracomment>
        <translation>diese Seite</translation>
    </message>
    <message>
        <source>the other&apos;s</source>
        <translation>die andere</translation>
    </message>
    <message>
        <source>both</source>
        <translation>beide</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>This page and its conflict copy hold the same text. Save keeps the page as it is and moves the copy to the trash.</source>
        <translation>Diese Seite und ihre Konfliktkopie enthalten denselben Text. „Speichern“ behält die Seite, wie sie ist, und verschiebt die Kopie in den Papierkorb.</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>Keine Unterschiede</translation>
    </message>
    <message>
        <source>The highlighted cells differ. For each, keep this page&apos;s text, take the other&apos;s, or both; the page on the left shows the result. Save keeps it and moves the conflict copy to the trash.</source>
        <translation>Die hervorgehobenen Zellen unterscheiden sich. Behalten Sie für jede den Text dieser Seite, übernehmen Sie den der anderen oder beide; die Seite links zeigt das Ergebnis. „Speichern“ behält es und verschiebt die Konfliktkopie in den Papierkorb.</translation>
    </message>
    <message>
        <source>Difference %1 of %2</source>
        <translation>Unterschied %1 von %2</translation>
    </message>
</context>
<context>
    <name>dayloom::RichCellEditor</name>
    <message>
        <source>Select image file</source>
        <translation>Bilddatei auswählen</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(keine Vorschläge)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>This is no picture file Dayloom can read.</source>
        <translation>Dies ist keine Bilddatei, die Dayloom lesen kann.</translation>
    </message>
</context>
<context>
    <name>dayloom::TAboutForm</name>
    <message>
        <source>Software page:</source>
        <translation>Software-Seite:</translation>
    </message>
    <message>
        <source>Help pages:</source>
        <translation>Hilfeseiten:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>dayloom::THelpDisplay</name>
    <message>
        <source>File not found.

%1</source>
        <extracomment>%1: the file&apos;s path.</extracomment>
        <translation>Datei nicht gefunden.

%1</translation>
    </message>
    <message>
        <source>File (image) not found:

%1</source>
        <extracomment>%1: the picture file&apos;s path.</extracomment>
        <translation>Datei (Bild) nicht gefunden:

%1</translation>
    </message>
    <message>
        <source>File not found:

%1</source>
        <extracomment>%1: the file&apos;s path.</extracomment>
        <translation>Datei nicht gefunden:

%1</translation>
    </message>
    <message>
        <source>HTML in string literals has been placed on the clipboard</source>
        <translation>Das HTML wurde als Zeichenkettenliterale in die Zwischenablage gelegt</translation>
    </message>
</context>
<context>
    <name>dayloom::Thelpdialog</name>
    <message>
        <source>Contents:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go forwards</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy displayed text to clipboard</source>
        <translation>Angezeigten Text in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Search the document</source>
        <translation>Im Dokument suchen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Help Dialog</source>
        <translation>Hilfefenster</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>About this help viewer</source>
        <translation>Über diesen Hilfebetrachter</translation>
    </message>
    <message>
        <source>Help viewer
Version 1.2</source>
        <translation>Hilfebetrachter
Version 1.2</translation>
    </message>
    <message>
        <source>Sorry, copying text not enabled.</source>
        <translation>Das Kopieren von Text ist leider nicht möglich.</translation>
    </message>
</context>
<context>
    <name>dayloom::TssAboutDialog</name>
    <message>
        <source>Dayloom contributors</source>
        <translation>den Dayloom-Mitwirkenden</translation>
    </message>
    <message>
        <source>Copyright © 2026 Dayloom contributors. Free software under the GNU GPL 3 or later.</source>
        <translation>Copyright © 2026 Dayloom-Mitwirkende. Freie Software unter der GNU GPL 3 oder neuer.</translation>
    </message>
    <message>
        <source>Shareware</source>
        <translation>Shareware</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>%1: the kind of release (&quot;Freeware&quot;), %2: its maker (&quot;Dayloom contributors&quot;).</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A caption before a field: %1 the caption&apos;s words, then the colon as the language writes it.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Hilfe:</translation>
    </message>
    <message>
        <source>Dayloom&apos;s manual</source>
        <translation>Dayloom-Handbuch</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Data files location</source>
        <translation>Speicherort der Daten</translation>
    </message>
</context>
<context>
    <name>dayloom::TssHelpDialog</name>
    <message>
        <source>Topic not found</source>
        <translation>Thema nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot add HTML because the help dialog is not created</source>
        <translation>HTML kann nicht hinzugefügt werden, weil das Hilfefenster nicht angelegt ist</translation>
    </message>
    <message>
        <source>Help dialog not created</source>
        <translation>Hilfefenster nicht angelegt</translation>
    </message>
    <message>
        <source>Dayloom Help</source>
        <translation>Dayloom-Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
</TS>
