<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
    <name>dayloom::CarryForward</name>
    <message numerus="yes">
        <source>Bring forward %1 unfinished task(s) from the week of %2?</source>
        <translation>
            <numerusform>%1 unerledigte Aufgabe aus der Woche vom %2 übertragen?</numerusform>
            <numerusform>%1 unerledigte Aufgaben aus der Woche vom %2 übertragen?</numerusform>
        </translation>
    </message>
    <message>
        <source>These do not fit and stay on that week&apos;s page:</source>
        <translation>Diese Aufgaben passen nicht hinein und bleiben auf der Seite jener Woche:</translation>
    </message>
</context>
<context>
    <name>dayloom::CellConversion</name>
    <message>
        <source>not a picture that can be read</source>
        <translation>kein lesbares Bild</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, too large to read</source>
        <translation>%1 x %2 Pixel, zu groß zum Einlesen</translation>
    </message>
</context>
<context>
    <name>dayloom::CellReading</name>
    <message>
        <source>%1 column</source>
        <comment>a column headed by a check mark</comment>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a cell without text</comment>
        <translation>leer</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>nicht abgehakt</translation>
    </message>
    <message>
        <source>ticked</source>
        <translation>abgehakt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cell&apos;s row and column, then its content</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>heading</source>
        <comment>a kind of cell</comment>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>read-only</source>
        <comment>a kind of cell</comment>
        <translation>schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>dayloom::CellRules</name>
    <message>
        <source>Display a graph showing your savings progress.</source>
        <translation>Zeigt ein Diagramm, wie Ihre Ersparnisse wachsen.</translation>
    </message>
    <message>
        <source>A heading cannot be typed into: nothing was entered</source>
        <translation>Eine Überschrift nimmt keine Eingabe an: Es wurde nichts eingegeben</translation>
    </message>
    <message>
        <source>A check-mark cell is ticked with a click or Space: nothing was entered</source>
        <translation>Eine Abhakzelle wird mit einem Klick oder der Leertaste abgehakt: Es wurde nichts eingegeben</translation>
    </message>
    <message>
        <source>This cell cannot be typed into: nothing was entered</source>
        <translation>Diese Zelle nimmt keine Eingabe an: Es wurde nichts eingegeben</translation>
    </message>
    <message>
        <source>Amounts take one decimal at most</source>
        <translation>Beträge haben höchstens eine Nachkommastelle</translation>
    </message>
    <message>
        <source>Amounts take %1 decimals at most</source>
        <translation>Beträge haben höchstens %1 Nachkommastellen</translation>
    </message>
    <message>
        <source>Numbers only: digits and a minus in front</source>
        <translation>Nur Zahlen: Ziffern und ein Minus davor</translation>
    </message>
    <message>
        <source>Whole numbers only: digits</source>
        <translation>Nur ganze Zahlen: Ziffern</translation>
    </message>
    <message>
        <source>Amounts only: a minus in front, digits and one decimal point or comma</source>
        <translation>Nur Beträge: ein Minus davor, Ziffern und ein Dezimalpunkt oder -komma</translation>
    </message>
    <message>
        <source>Amounts only: digits and one decimal point or comma</source>
        <translation>Nur Beträge: Ziffern und ein Dezimalpunkt oder -komma</translation>
    </message>
    <message>
        <source>Tasks begun and finished</source>
        <translation>Begonnene und erledigte Aufgaben</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Anfangsbestand</translation>
    </message>
    <message>
        <source>Enter the carry-over or beginning<byte value="xd"/>balance into the &quot;income&quot; column</source>
        <translation>Tragen Sie Übertrag oder Anfangsbestand<byte value="xd"/>in die Spalte „Einnahmen“ ein</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Ersparnisse</translation>
    </message>
    <message>
        <source>This column is for your total savings available at each date. This number can be negative if you are in debt.</source>
        <translation>In diese Spalte gehören Ihre gesamten verfügbaren Ersparnisse zum jeweiligen Datum. Der Betrag kann negativ sein, wenn Sie Schulden haben.</translation>
    </message>
</context>
<context>
    <name>dayloom::CellUndoHistory</name>
    <message>
        <source>Edit</source>
        <comment>an undo step: typing in a cell</comment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Cut</source>
        <comment>an undo step</comment>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>an undo step</comment>
        <translation>Einfügen</translation>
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
    <name>dayloom::ClipboardText</name>
    <message>
        <source>Cannot paste Rich formatted text as a cell.</source>
        <translation>Rich-Text kann nicht als Zelle eingefügt werden.</translation>
    </message>
    <message>
        <source>You may paste the text into a cell by first opening the editor for that cell.</source>
        <translation>Sie können den Text in eine Zelle einfügen, wenn Sie zuerst den Editor dieser Zelle öffnen.</translation>
    </message>
</context>
<context>
    <name>dayloom::ConflictCopies</name>
    <message>
        <source>A conflict copy of this page is beside it in the folder</source>
        <translation>Neben dieser Seite liegt eine Konfliktkopie im Ordner</translation>
    </message>
    <message>
        <source>The conflict copy is not a file but a link or a folder: Dayloom does not read it. Move it away.</source>
        <translation>Die Konfliktkopie ist keine Datei, sondern ein Link oder ein Ordner: Dayloom liest sie nicht. Verschieben Sie sie an einen anderen Ort.</translation>
    </message>
    <message>
        <source>The conflict copy is not a readable Dayloom file.</source>
        <translation>Die Konfliktkopie ist keine lesbare Dayloom-Datei.</translation>
    </message>
    <message>
        <source>The conflict copy holds a different kind of page.</source>
        <translation>Die Konfliktkopie enthält eine andere Seitenart.</translation>
    </message>
    <message>
        <source>The page is saved, but its conflict copy could not be moved to the trash. Delete it yourself when you no longer need it.</source>
        <translation>Die Seite ist gespeichert, aber ihre Konfliktkopie konnte nicht in den Papierkorb verschoben werden. Löschen Sie sie selbst, wenn Sie sie nicht mehr brauchen.</translation>
    </message>
    <message>
        <source>Conflict resolved</source>
        <translation>Konflikt gelöst</translation>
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
    <name>dayloom::DefaultItems</name>
    <message>
        <source>Meeting trousers x days______max 3</source>
        <translation>Anzughosen x Tage______max. 3</translation>
    </message>
    <message>
        <source>Meeting shirts x days______max 5</source>
        <translation>Anzughemden x Tage______max. 5</translation>
    </message>
    <message>
        <source>Meeting coat</source>
        <translation>Eleganter Mantel</translation>
    </message>
    <message>
        <source>Business trousers x days______max 3</source>
        <translation>Businesshosen x Tage______max. 3</translation>
    </message>
    <message>
        <source>Business shirts x days______max 3</source>
        <translation>Businesshemden x Tage______max. 3</translation>
    </message>
    <message>
        <source>Day trousers______max 3</source>
        <translation>Freizeithosen______max. 3</translation>
    </message>
    <message>
        <source>Day shirts / t-shirts______max 3</source>
        <translation>Freizeithemden / T-Shirts______max. 3</translation>
    </message>
    <message>
        <source>Day coat</source>
        <translation>Freizeitjacke</translation>
    </message>
    <message>
        <source>Meeting shoes x 1 pair</source>
        <translation>Anzugschuhe x 1 Paar</translation>
    </message>
    <message>
        <source>Day shoes x 1 pair</source>
        <translation>Freizeitschuhe x 1 Paar</translation>
    </message>
    <message>
        <source>Belts for each pair of shoes</source>
        <translation>Gürtel passend zu den Schuhen</translation>
    </message>
    <message>
        <source>Underwear x days + 1______</source>
        <translation>Unterwäsche x Tage + 1______</translation>
    </message>
    <message>
        <source>Socks x days + 1______</source>
        <translation>Socken x Tage + 1______</translation>
    </message>
    <message>
        <source>Vests</source>
        <translation>Unterhemden</translation>
    </message>
    <message>
        <source>Pyjamas</source>
        <translation>Schlafanzug</translation>
    </message>
    <message>
        <source>Light weight dressing gown</source>
        <translation>Leichter Morgenmantel</translation>
    </message>
    <message>
        <source>Handkerchiefs</source>
        <translation>Stofftaschentücher</translation>
    </message>
    <message>
        <source>Ministry</source>
        <translation>Gemeindedienst</translation>
    </message>
    <message>
        <source>Bible &amp; hymn books</source>
        <translation>Bibel &amp; Gesangbücher</translation>
    </message>
    <message>
        <source>Notebook &amp; pen</source>
        <translation>Notizbuch &amp; Stift</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>Sonnenbrille</translation>
    </message>
    <message>
        <source>Spare pair of glasses</source>
        <translation>Ersatzbrille</translation>
    </message>
    <message>
        <source>Mobile phone / charger</source>
        <translation>Handy / Ladegerät</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Reiseadapter</translation>
    </message>
    <message>
        <source>Planner / Diary</source>
        <translation>Planer / Kalender</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Laptop</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Geldbörse</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Armbanduhr</translation>
    </message>
    <message>
        <source>Mints</source>
        <translation>Pfefferminzbonbons</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Currency - Spend money</source>
        <translation>Fremdwährung - zum Ausgeben</translation>
    </message>
    <message>
        <source>         - Gift money</source>
        <translation>         - für Geschenke</translation>
    </message>
    <message>
        <source>Stationery kit</source>
        <translation>Schreibzeug</translation>
    </message>
    <message>
        <source>Business case</source>
        <translation>Aktentasche</translation>
    </message>
    <message>
        <source>Toothbrush &amp; toothpaste</source>
        <translation>Zahnbürste &amp; Zahnpasta</translation>
    </message>
    <message>
        <source>Deodorants &amp; powder</source>
        <translation>Deo &amp; Puder</translation>
    </message>
    <message>
        <source>Shampoo &amp; conditioner</source>
        <translation>Shampoo &amp; Spülung</translation>
    </message>
    <message>
        <source>Shaver, mirror, foam</source>
        <translation>Rasierer, Spiegel, Rasierschaum</translation>
    </message>
    <message>
        <source>Aftershave &amp; moisturiser</source>
        <translation>Aftershave &amp; Feuchtigkeitscreme</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Haarbürste</translation>
    </message>
    <message>
        <source>Pills &amp; medicines</source>
        <translation>Tabletten &amp; Medikamente</translation>
    </message>
    <message>
        <source>Cotton buds</source>
        <translation>Wattestäbchen</translation>
    </message>
    <message>
        <source>Nail clippers</source>
        <translation>Nagelknipser</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Reisepass</translation>
    </message>
    <message>
        <source>Flight details / Boarding pass</source>
        <translation>Flugdaten / Bordkarte</translation>
    </message>
    <message>
        <source>Neck cushion</source>
        <translation>Nackenkissen</translation>
    </message>
    <message>
        <source>Travel socks</source>
        <translation>Reisestrümpfe</translation>
    </message>
    <message>
        <source>Car hire details</source>
        <translation>Mietwagenunterlagen</translation>
    </message>
    <message>
        <source>Contact numbers for onward travel</source>
        <translation>Telefonnummern für die Weiterreise</translation>
    </message>
    <message>
        <source>Fire Extinguishers: ensure fully charged</source>
        <translation>Feuerlöscher: auf vollen Druck prüfen</translation>
    </message>
    <message>
        <source>Smoke Detectors: test</source>
        <translation>Rauchmelder: testen</translation>
    </message>
    <message>
        <source>Ground circuit breakers: test</source>
        <translation>FI-Schutzschalter: testen</translation>
    </message>
    <message>
        <source>Air filters: clean or replace</source>
        <translation>Luftfilter: reinigen oder ersetzen</translation>
    </message>
    <message>
        <source>Vents and radiators: clean</source>
        <translation>Lüftungsgitter und Heizkörper: reinigen</translation>
    </message>
    <message>
        <source>Air conditioner/heating: check for problems</source>
        <translation>Klimaanlage/Heizung: auf Störungen prüfen</translation>
    </message>
    <message>
        <source>Garbage disposer/grinder: clean</source>
        <translation>Müllzerkleinerer: reinigen</translation>
    </message>
    <message>
        <source>Refrigerator: clean, drain pan</source>
        <translation>Kühlschrank: reinigen, Tauwasserschale leeren</translation>
    </message>
    <message>
        <source>Drains: pour water down unused drains</source>
        <translation>Abflüsse: Wasser in selten benutzte Abflüsse gießen</translation>
    </message>
    <message>
        <source>Sink and tub drains: check seals, clean</source>
        <translation>Abflüsse Spüle/Wanne: Dichtungen prüfen, reinigen</translation>
    </message>
    <message>
        <source>Faucet Aerators and Shower Heads: clean</source>
        <translation>Perlatoren und Duschköpfe: reinigen</translation>
    </message>
    <message>
        <source>Smoke detector: test and replace batteries if needed</source>
        <translation>Rauchmelder: testen, bei Bedarf Batterien wechseln</translation>
    </message>
    <message>
        <source>Wiring: check for frayed cords or wires: repair or replace if necessary</source>
        <translation>Elektrik: Kabel auf Scheuerstellen prüfen, bei Bedarf reparieren oder ersetzen</translation>
    </message>
    <message>
        <source>Door locks: Check and lubricate if needed</source>
        <translation>Türschlösser: prüfen, bei Bedarf ölen</translation>
    </message>
    <message>
        <source>Toilet: check for leaks and water run-on</source>
        <translation>Toilette: auf Lecks und nachlaufende Spülung prüfen</translation>
    </message>
    <message>
        <source>Interior Caulking: Inspect caulking around drains and plugs.</source>
        <translation>Silikonfugen innen: Fugen um Abflüsse und Stöpsel prüfen.</translation>
    </message>
    <message>
        <source>Clothes washer: clean water inlet filters, check hoses</source>
        <translation>Waschmaschine: Zulaufsiebe reinigen, Schläuche prüfen</translation>
    </message>
    <message>
        <source>Clothes dryer: clean link from around ducts</source>
        <translation>Wäschetrockner: Flusen um die Luftkanäle entfernen</translation>
    </message>
    <message>
        <source>Range hood: wash fan blades and housing</source>
        <translation>Dunstabzugshaube: Lüfterflügel und Gehäuse reinigen</translation>
    </message>
    <message>
        <source>Roof: inspect surface, flashing, eaves</source>
        <translation>Dach: Eindeckung, Anschlussbleche, Traufe prüfen</translation>
    </message>
    <message>
        <source>Gutters and Downspouts: inspect, repair, clean</source>
        <translation>Dachrinnen und Fallrohre: prüfen, reparieren, reinigen</translation>
    </message>
    <message>
        <source>Exterior Caulking: inspect and repair</source>
        <translation>Fugen außen: prüfen und ausbessern</translation>
    </message>
    <message>
        <source>Windowsills, Doorsills, Thresholds: fill cracks, caulk edges, repaint</source>
        <translation>Fensterbänke und Türschwellen: Risse füllen, Kanten abdichten, neu streichen</translation>
    </message>
    <message>
        <source>Windows and Door Screens: clean and repair. Tighten and lubricate hinges and closers</source>
        <translation>Fliegengitter: reinigen und reparieren. Scharniere und Türschließer nachziehen und ölen</translation>
    </message>
    <message>
        <source>Thermostat: clean heat sensor, contact point and contacts</source>
        <translation>Thermostat: Temperaturfühler und Kontakte reinigen</translation>
    </message>
    <message>
        <source>Gutters and Downspouts: inspect, repair, clean, check for slope</source>
        <translation>Dachrinnen und Fallrohre: prüfen, reparieren, reinigen, Gefälle prüfen</translation>
    </message>
    <message>
        <source>Chimney and stovepipe: clean flue, repair any cracks</source>
        <translation>Kamin und Ofenrohr: Abzug reinigen, Risse ausbessern</translation>
    </message>
    <message>
        <source>Storm Windows and Doors: inspect and repair</source>
        <translation>Vorfenster und Außentüren: prüfen und ausbessern</translation>
    </message>
    <message>
        <source>Window and Door Weather-stripping: inspect and replace if needed</source>
        <translation>Dichtungen an Fenstern und Türen: prüfen, bei Bedarf ersetzen</translation>
    </message>
    <message>
        <source>Outdoor faucets: If you live in an area with freezing winters, shut off valves to outdoor faucets.</source>
        <translation>Außenwasserhähne: Wo im Winter Frost droht, ihre Absperrventile schließen.</translation>
    </message>
    <message>
        <source>Water Heater: flush to remove sediment, test pressure relief valve (use precaution)</source>
        <translation>Warmwasserspeicher: Ablagerungen ausspülen, Sicherheitsventil prüfen (Vorsicht!)</translation>
    </message>
    <message>
        <source>Heating/Cooling system: professional maintenance</source>
        <translation>Heizung/Klimaanlage: Wartung durch Fachbetrieb</translation>
    </message>
    <message>
        <source>Main Cleanout Drain: clean out, check for tree root damage</source>
        <translation>Hauptabflussrohr: durchspülen, auf Wurzeleinwuchs prüfen</translation>
    </message>
    <message>
        <source>Dust bed 1</source>
        <translation>Schlafzimmer 1 abstauben</translation>
    </message>
    <message>
        <source>Dust bed 2</source>
        <translation>Schlafzimmer 2 abstauben</translation>
    </message>
    <message>
        <source>Dust bed 3</source>
        <translation>Schlafzimmer 3 abstauben</translation>
    </message>
    <message>
        <source>Dust bed 4</source>
        <translation>Schlafzimmer 4 abstauben</translation>
    </message>
    <message>
        <source>Dust lounge room</source>
        <translation>Wohnzimmer abstauben</translation>
    </message>
    <message>
        <source>Dust dining room</source>
        <translation>Esszimmer abstauben</translation>
    </message>
    <message>
        <source>Dust hallways</source>
        <translation>Flure abstauben</translation>
    </message>
    <message>
        <source>Vacuum bed 1</source>
        <translation>Schlafzimmer 1 saugen</translation>
    </message>
    <message>
        <source>Vacuum bed 2</source>
        <translation>Schlafzimmer 2 saugen</translation>
    </message>
    <message>
        <source>Vacuum bed 3</source>
        <translation>Schlafzimmer 3 saugen</translation>
    </message>
    <message>
        <source>Vacuum bed 4</source>
        <translation>Schlafzimmer 4 saugen</translation>
    </message>
    <message>
        <source>Vacuum lounge room</source>
        <translation>Wohnzimmer saugen</translation>
    </message>
    <message>
        <source>Vacuum dining room</source>
        <translation>Esszimmer saugen</translation>
    </message>
    <message>
        <source>Vacuum kitchen</source>
        <translation>Küche saugen</translation>
    </message>
    <message>
        <source>Vacuum hallways</source>
        <translation>Flure saugen</translation>
    </message>
    <message>
        <source>Mop lounge / kitchen / dining</source>
        <translation>Wohnzimmer / Küche / Esszimmer wischen</translation>
    </message>
    <message>
        <source>Remove cobwebs</source>
        <translation>Spinnweben entfernen</translation>
    </message>
    <message>
        <source>Clean bathroom 1</source>
        <translation>Bad 1 putzen</translation>
    </message>
    <message>
        <source>Clean bathroom 2</source>
        <translation>Bad 2 putzen</translation>
    </message>
    <message>
        <source>Clean mirrors</source>
        <translation>Spiegel putzen</translation>
    </message>
    <message>
        <source>Clean windows inside</source>
        <translation>Fenster innen putzen</translation>
    </message>
    <message>
        <source>Clean windows outside</source>
        <translation>Fenster außen putzen</translation>
    </message>
    <message>
        <source>Wipe kitchen cupboards</source>
        <translation>Küchenschränke abwischen</translation>
    </message>
    <message>
        <source>Clean kitchen</source>
        <translation>Küche putzen</translation>
    </message>
    <message>
        <source>Wipe kitchen appliances</source>
        <translation>Küchengeräte abwischen</translation>
    </message>
    <message>
        <source>Clean fridge</source>
        <translation>Kühlschrank putzen</translation>
    </message>
    <message>
        <source>Clean microwave</source>
        <translation>Mikrowelle putzen</translation>
    </message>
    <message>
        <source>Wipe out oven</source>
        <translation>Backofen auswischen</translation>
    </message>
    <message>
        <source>Organise menu &amp; dishes</source>
        <translation>Menü &amp; Geschirr planen</translation>
    </message>
    <message>
        <source>Check wine / beer / spirits / mixers /coke / juice / water</source>
        <translation>Vorrat prüfen: Wein, Bier, Schnaps, Tonic, Cola, Saft, Wasser</translation>
    </message>
    <message>
        <source>Create shopping list</source>
        <translation>Einkaufsliste schreiben</translation>
    </message>
    <message>
        <source>Grocery / Supermarket shopping</source>
        <translation>Lebensmittel im Supermarkt einkaufen</translation>
    </message>
    <message>
        <source>Fruit &amp; veg shopping</source>
        <translation>Obst &amp; Gemüse einkaufen</translation>
    </message>
    <message>
        <source>Make puddings</source>
        <translation>Nachtisch zubereiten</translation>
    </message>
    <message>
        <source>Defrost &amp; marinade the meat</source>
        <translation>Fleisch auftauen &amp; marinieren</translation>
    </message>
    <message>
        <source>Prepare BBQ</source>
        <translation>Grill vorbereiten</translation>
    </message>
    <message>
        <source>Peel &amp; boil potatoes</source>
        <translation>Kartoffeln schälen &amp; kochen</translation>
    </message>
    <message>
        <source>Cut vegetables &amp; prepare</source>
        <translation>Gemüse schneiden &amp; vorbereiten</translation>
    </message>
    <message>
        <source>Make dip &amp; prepare snack tray</source>
        <translation>Dip machen &amp; Snackplatte vorbereiten</translation>
    </message>
    <message>
        <source>Set table / trays</source>
        <translation>Tisch decken / Tabletts richten</translation>
    </message>
    <message>
        <source>Set the small savoury plates &amp; serviettes</source>
        <translation>Kleine Teller &amp; Servietten bereitlegen</translation>
    </message>
    <message>
        <source>Prepare coffee machine</source>
        <translation>Kaffeemaschine vorbereiten</translation>
    </message>
    <message>
        <source>Prepare coffee tray &amp; chocolates</source>
        <translation>Kaffeetablett &amp; Pralinen vorbereiten</translation>
    </message>
    <message>
        <source>Turn on warming trolley</source>
        <translation>Warmhalteplatte einschalten</translation>
    </message>
    <message>
        <source>Conversation list</source>
        <translation>Gesprächsthemen notieren</translation>
    </message>
    <message>
        <source>Mow lawn</source>
        <translation>Rasen mähen</translation>
    </message>
    <message>
        <source>Trim hedges</source>
        <translation>Hecke schneiden</translation>
    </message>
    <message>
        <source>Clean BBQ</source>
        <translation>Grill reinigen</translation>
    </message>
    <message>
        <source>Sweep porch &amp; patio</source>
        <translation>Eingang &amp; Terrasse fegen</translation>
    </message>
    <message>
        <source>Organise bedding</source>
        <translation>Betten beziehen</translation>
    </message>
    <message>
        <source>Towels &amp; flannels</source>
        <translation>Handtücher &amp; Waschlappen</translation>
    </message>
    <message>
        <source>Towel rail</source>
        <translation>Handtuchhalter</translation>
    </message>
    <message>
        <source>Allocate cupboard / hanging space</source>
        <translation>Platz im Kleiderschrank freimachen</translation>
    </message>
    <message>
        <source>Check coat-hangers</source>
        <translation>Kleiderbügel prüfen</translation>
    </message>
    <message>
        <source>Clean under bed</source>
        <translation>Unter dem Bett putzen</translation>
    </message>
    <message>
        <source>Clean out drawer</source>
        <translation>Schublade ausräumen</translation>
    </message>
    <message>
        <source>Lamp / lighting / alarm clock</source>
        <translation>Lampe / Licht / Wecker</translation>
    </message>
    <message>
        <source>Heating / cooling</source>
        <translation>Heizung / Kühlung</translation>
    </message>
    <message>
        <source>Spare blanket / cover</source>
        <translation>Zusätzliche Decke / Bezug</translation>
    </message>
    <message>
        <source>Shower gel / soap / moisturizer</source>
        <translation>Duschgel / Seife / Bodylotion</translation>
    </message>
    <message>
        <source>Tissues</source>
        <translation>Taschentücher</translation>
    </message>
    <message>
        <source>Sweets / mints</source>
        <translation>Süßigkeiten / Pfefferminz</translation>
    </message>
    <message>
        <source>Chocolates</source>
        <translation>Pralinen</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Port &amp; glasses</source>
        <translation>Portwein &amp; Gläser</translation>
    </message>
    <message>
        <source>Waste bin &amp; liner</source>
        <translation>Mülleimer &amp; Müllbeutel</translation>
    </message>
    <message>
        <source>Fruit &amp; vegetables shopping</source>
        <translation>Obst &amp; Gemüse einkaufen</translation>
    </message>
    <message>
        <source>Grocery / supermarket shopping</source>
        <translation>Lebensmittel im Supermarkt einkaufen</translation>
    </message>
    <message>
        <source>Food preparation for supper</source>
        <translation>Abendessen vorbereiten</translation>
    </message>
    <message>
        <source>Food preparation for breakfast</source>
        <translation>Frühstück vorbereiten</translation>
    </message>
    <message>
        <source>Packed snack / drinks for onward journey</source>
        <translation>Proviant / Getränke für die Weiterreise</translation>
    </message>
    <message>
        <source>Job 1</source>
        <translation>Gehalt 1</translation>
    </message>
    <message>
        <source>Job 2</source>
        <translation>Gehalt 2</translation>
    </message>
    <message>
        <source>Job 3</source>
        <translation>Gehalt 3</translation>
    </message>
    <message>
        <source>Interest income</source>
        <translation>Zinserträge</translation>
    </message>
    <message>
        <source>Dividends</source>
        <translation>Dividenden</translation>
    </message>
    <message>
        <source>Tax Refunds</source>
        <translation>Steuererstattungen</translation>
    </message>
    <message>
        <source>Gifts</source>
        <translation>Geschenke</translation>
    </message>
    <message>
        <source>Refunds/Reimbursements</source>
        <translation>Erstattungen/Rückzahlungen</translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation>Immobilienkredit</translation>
    </message>
    <message>
        <source>House Insurance</source>
        <translation>Hausversicherung</translation>
    </message>
    <message>
        <source>Car Insurance</source>
        <translation>Kfz-Versicherung</translation>
    </message>
    <message>
        <source>Cell Phone</source>
        <translation>Handy</translation>
    </message>
    <message>
        <source>Internet/phone</source>
        <translation>Internet/Telefon</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Water/Sewer</source>
        <translation>Wasser/Abwasser</translation>
    </message>
    <message>
        <source>Other Utilities</source>
        <translation>Sonstige Nebenkosten</translation>
    </message>
    <message>
        <source>Student Loans</source>
        <translation>Studienkredite</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Miete</translation>
    </message>
    <message>
        <source>Medical insurance</source>
        <translation>Krankenversicherung</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>Donations</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Bank fees</source>
        <translation>Bankgebühren</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Freizeit</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Reisen</translation>
    </message>
    <message>
        <source>Household expenses</source>
        <translation>Haushaltsausgaben</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Tanken</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Medicine/drugs</source>
        <translation>Medikamente/Apotheke</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Zahnarzt</translation>
    </message>
    <message>
        <source>Clothing</source>
        <translation>Kleidung</translation>
    </message>
    <message>
        <source>Sports/Exercise</source>
        <translation>Sport/Fitness</translation>
    </message>
    <message>
        <source>Job1</source>
        <translation>Gehalt 1</translation>
    </message>
    <message>
        <source>Job2</source>
        <translation>Gehalt 2</translation>
    </message>
    <message>
        <source>Job3</source>
        <translation>Gehalt 3</translation>
    </message>
    <message>
        <source>Bonuses</source>
        <translation>Prämien</translation>
    </message>
    <message>
        <source>Interest Income</source>
        <translation>Zinserträge</translation>
    </message>
    <message>
        <source>Savings Withdrawal</source>
        <translation>Entnahme aus Ersparnissen</translation>
    </message>
    <message>
        <source>Other Income</source>
        <translation>Sonstige Einnahmen</translation>
    </message>
    <message>
        <source>Business Expenses</source>
        <translation>Berufliche Ausgaben</translation>
    </message>
    <message>
        <source>Business Expenses 2</source>
        <translation>Berufliche Ausgaben 2</translation>
    </message>
    <message>
        <source>Charitable contributions</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Personal Property Tax</source>
        <translation>Kfz-Steuer</translation>
    </message>
    <message>
        <source>Real Estate Tax</source>
        <translation>Grundsteuer</translation>
    </message>
    <message>
        <source>Other Deductible Tax</source>
        <translation>Sonstige absetzbare Steuern</translation>
    </message>
    <message>
        <source>Medical Insurance</source>
        <translation>Krankenversicherung</translation>
    </message>
    <message>
        <source>Medicine/Drug</source>
        <translation>Medikamente</translation>
    </message>
    <message>
        <source>Doctor/Dentist/Optometrist</source>
        <translation>Arzt/Zahnarzt/Optiker</translation>
    </message>
    <message>
        <source>Hospital</source>
        <translation>Krankenhaus</translation>
    </message>
    <message>
        <source>Other Health</source>
        <translation>Sonstige Gesundheitskosten</translation>
    </message>
    <message>
        <source>Alimony</source>
        <translation>Unterhalt</translation>
    </message>
    <message>
        <source>Losses - Unreimbursable</source>
        <translation>Verluste - nicht erstattet</translation>
    </message>
    <message>
        <source>Mortgage Interest</source>
        <translation>Zinsen Immobilienkredit</translation>
    </message>
    <message>
        <source>Other Deductibles</source>
        <translation>Sonstiges Absetzbares</translation>
    </message>
    <message>
        <source>Vehicle Service</source>
        <translation>Kfz-Wartung</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Fahrtkosten</translation>
    </message>
    <message>
        <source>Laundry</source>
        <translation>Wäscherei/Reinigung</translation>
    </message>
    <message>
        <source>Babysitting</source>
        <translation>Babysitter</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Dining Out</source>
        <translation>Essen gehen</translation>
    </message>
    <message>
        <source>Groceries</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Personal Supplies</source>
        <translation>Persönlicher Bedarf</translation>
    </message>
    <message>
        <source>Discretionary</source>
        <translation>Freie Ausgaben</translation>
    </message>
    <message>
        <source>Club Memberships</source>
        <translation>Vereinsbeiträge</translation>
    </message>
    <message>
        <source>Newspaper</source>
        <translation>Zeitung</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Education Expenses</source>
        <translation>Bildungskosten</translation>
    </message>
    <message>
        <source>Hobby</source>
        <translation>Hobby</translation>
    </message>
    <message>
        <source>Gifts Given</source>
        <translation>Geschenke an andere</translation>
    </message>
    <message>
        <source>Household Furnishings</source>
        <translation>Haushalt: Einrichtung</translation>
    </message>
    <message>
        <source>Household Appliances</source>
        <translation>Haushalt: Geräte</translation>
    </message>
    <message>
        <source>Household Improvements</source>
        <translation>Haushalt: Renovierung</translation>
    </message>
    <message>
        <source>Household Maintenance</source>
        <translation>Haushalt: Instandhaltung</translation>
    </message>
    <message>
        <source>Household Other</source>
        <translation>Haushalt: Sonstiges</translation>
    </message>
    <message>
        <source>Lawn/Garden</source>
        <translation>Rasen/Garten</translation>
    </message>
    <message>
        <source>Tools/Equipment</source>
        <translation>Werkzeug/Geräte</translation>
    </message>
    <message>
        <source>Car Loan Payment</source>
        <translation>Rate Autokredit</translation>
    </message>
    <message>
        <source>Credit Card Payment</source>
        <translation>Kreditkartenabrechnung</translation>
    </message>
    <message>
        <source>Educational Loan Payment</source>
        <translation>Rate Studienkredit</translation>
    </message>
    <message>
        <source>Personal Loan</source>
        <translation>Privatkredit</translation>
    </message>
    <message>
        <source>Other Loan</source>
        <translation>Sonstiger Kredit</translation>
    </message>
    <message>
        <source>Bank Fees</source>
        <translation>Bankgebühren</translation>
    </message>
    <message>
        <source>Postage</source>
        <translation>Porto</translation>
    </message>
    <message>
        <source>Rent Expense</source>
        <translation>Miete</translation>
    </message>
    <message>
        <source>House/Mortgage Payment</source>
        <translation>Rate Haus/Immobilienkredit</translation>
    </message>
    <message>
        <source>Emergency Fund</source>
        <translation>Notgroschen</translation>
    </message>
    <message>
        <source>Transfer to Savings</source>
        <translation>Übertrag aufs Sparkonto</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Geldanlagen</translation>
    </message>
    <message>
        <source>Other Savings Expense</source>
        <translation>Sonstiges Sparen</translation>
    </message>
    <message>
        <source>Tax (not withheld)</source>
        <translation>Steuern (nicht einbehalten)</translation>
    </message>
    <message>
        <source>Electicity</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Oil/Fuel</source>
        <translation>Heizöl/Brennstoff</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Gemeindeabgaben</translation>
    </message>
    <message>
        <source>Other Utility</source>
        <translation>Sonstige Nebenkosten</translation>
    </message>
    <message>
        <source>Vacation/Travel</source>
        <translation>Urlaub/Reisen</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>Dach</translation>
    </message>
    <message>
        <source>HVAC (Heating, ventilation, AC)</source>
        <translation>Heizung, Lüftung, Klimaanlage</translation>
    </message>
    <message>
        <source>Refrigerator</source>
        <translation>Kühlschrank</translation>
    </message>
    <message>
        <source>Oven</source>
        <translation>Backofen</translation>
    </message>
    <message>
        <source>Washer</source>
        <translation>Waschmaschine</translation>
    </message>
    <message>
        <source>Dryer</source>
        <translation>Wäschetrockner</translation>
    </message>
    <message>
        <source>Exterior Painting</source>
        <translation>Fassadenanstrich</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Doors</source>
        <translation>Türen</translation>
    </message>
    <message>
        <source>Driveway</source>
        <translation>Einfahrt</translation>
    </message>
    <message>
        <source>Water Heater</source>
        <translation>Warmwasserspeicher</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Fernseher</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Checking Accounts</source>
        <translation>Girokonten</translation>
    </message>
    <message>
        <source>Saving Accounts</source>
        <translation>Sparkonten</translation>
    </message>
    <message>
        <source>Money Market Accounts</source>
        <translation>Tagesgeldkonten</translation>
    </message>
    <message>
        <source>Certificates of Deposit</source>
        <translation>Festgeld</translation>
    </message>
    <message>
        <source>Stocks/Bonds/Mutual Funds</source>
        <translation>Aktien/Anleihen/Fonds</translation>
    </message>
    <message>
        <source>Life Insurance</source>
        <translation>Lebensversicherung</translation>
    </message>
    <message>
        <source>Primary Residence (Market Value)</source>
        <translation>Eigenheim (Marktwert)</translation>
    </message>
    <message>
        <source>Other Real Estate</source>
        <translation>Weitere Immobilien</translation>
    </message>
    <message>
        <source>Car #1 Resale Value</source>
        <translation>Restwert Auto 1</translation>
    </message>
    <message>
        <source>Car #2 Resale Value</source>
        <translation>Restwert Auto 2</translation>
    </message>
    <message>
        <source>Other Personal Property</source>
        <translation>Sonstiges Eigentum</translation>
    </message>
    <message>
        <source>IRA&apos;s/Retirement Funds</source>
        <translation>Altersvorsorge</translation>
    </message>
    <message>
        <source>Other (e.g., Business)</source>
        <translation>Sonstiges (z. B. Firma)</translation>
    </message>
    <message>
        <source>Additional Real Estate Loan</source>
        <translation>Weiterer Immobilienkredit</translation>
    </message>
    <message>
        <source>Car Loans</source>
        <translation>Autokredite</translation>
    </message>
    <message>
        <source>Visa card</source>
        <translation>Visa-Karte</translation>
    </message>
    <message>
        <source>Student debt</source>
        <translation>Studienkredit</translation>
    </message>
    <message>
        <source>123 Main St, The City, The Country</source>
        <translation>Hauptstraße 123, 12345 Musterstadt</translation>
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
    <name>dayloom::DiskGuard</name>
    <message>
        <source>This page was changed on disk by another program or computer since you opened it.</source>
        <translation>Diese Seite wurde seit dem Öffnen von einem anderen Programm oder Computer auf dem Datenträger geändert.</translation>
    </message>
    <message>
        <source>This page&apos;s file was renamed on disk by another program or computer since you opened it.</source>
        <translation>Die Datei dieser Seite wurde seit dem Öffnen von einem anderen Programm oder Computer auf dem Datenträger umbenannt.</translation>
    </message>
    <message>
        <source>Not saved: the page&apos;s file has been replaced by a link to another place, and Dayloom does not write through links. Move the link away, then save again.</source>
        <translation>Nicht gespeichert: Die Datei der Seite wurde durch einen Link an einen anderen Ort ersetzt, und Dayloom schreibt nicht durch Links hindurch. Verschieben Sie den Link an eine andere Stelle und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Not saved: a folder is where the page&apos;s file should be. Move the folder away, then save again.</source>
        <translation>Nicht gespeichert: Wo die Datei der Seite sein sollte, ist ein Ordner. Verschieben Sie den Ordner an eine andere Stelle und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Not saved: something that is not a file is where the page&apos;s file should be. Move it away, then save again.</source>
        <translation>Nicht gespeichert: Wo die Datei der Seite sein sollte, ist etwas, das keine Datei ist. Verschieben Sie es an eine andere Stelle und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Use the version on disk</source>
        <translation>Version auf dem Datenträger verwenden</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The page&apos;s file was replaced by a link: Dayloom will not save through it</source>
        <translation>Die Datei der Seite wurde durch einen Link ersetzt: Dayloom speichert nicht durch ihn hindurch</translation>
    </message>
    <message>
        <source>Reloaded: the page was changed on disk</source>
        <translation>Neu geladen: Die Seite wurde auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>The page was changed on disk: saving will ask what to keep</source>
        <translation>Die Seite wurde auf dem Datenträger geändert: Beim Speichern wählen Sie, was bleibt</translation>
    </message>
    <message>
        <source>Reloaded: the page&apos;s file was renamed on disk</source>
        <translation>Neu geladen: Die Datei der Seite wurde auf dem Datenträger umbenannt</translation>
    </message>
    <message>
        <source>The page&apos;s file was renamed on disk: saving will ask what to keep</source>
        <translation>Die Datei der Seite wurde auf dem Datenträger umbenannt: Beim Speichern wählen Sie, was bleibt</translation>
    </message>
    <message>
        <source>The page&apos;s file was deleted on disk</source>
        <translation>Die Datei der Seite wurde auf dem Datenträger gelöscht</translation>
    </message>
    <message>
        <source>The page&apos;s file is no longer a file</source>
        <translation>Die Datei der Seite ist keine Datei mehr</translation>
    </message>
    <message>
        <source>Save over a page changed elsewhere?</source>
        <translation>Eine anderswo geänderte Seite überschreiben?</translation>
    </message>
    <message>
        <source>The version on disk</source>
        <translation>Version auf dem Datenträger übernommen</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Cannot keep the version on disk</source>
        <translation>Die Version auf dem Datenträger kann nicht behalten werden</translation>
    </message>
    <message>
        <source>The link points to: %1</source>
        <translation>Der Link zeigt auf: %1</translation>
    </message>
    <message>
        <source>Save over a page renamed elsewhere?</source>
        <translation>Eine anderswo umbenannte Seite überschreiben?</translation>
    </message>
</context>
<context>
    <name>dayloom::DocumentWriter</name>
    <message>
        <source>Notes</source>
        <comment>a page&apos;s text area without a heading</comment>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>%1 (picture %2: %3)</source>
        <comment>a page file, a number, why</comment>
        <translation>%1 (Bild %2: %3)</translation>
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
    <name>dayloom::ExportAll</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Filename: %1</source>
        <translation>Dateiname: %1</translation>
    </message>
    <message>
        <source>For date: %1</source>
        <translation>Datum der Seite: %1</translation>
    </message>
    <message>
        <source>Plan title: %1</source>
        <translation>Plantitel: %1</translation>
    </message>
    <message>
        <source>Last written: %1 %2</source>
        <comment>date and time</comment>
        <translation>Zuletzt gespeichert: %1 %2</translation>
    </message>
    <message>
        <source>Exported to:</source>
        <translation>Exportiert nach:</translation>
    </message>
    <message>
        <source>Processed %1</source>
        <translation>%1 verarbeitet</translation>
    </message>
    <message numerus="yes">
        <source>(%1 conflict copy/copies left out)</source>
        <translation>
            <numerusform>(%1 Konfliktkopie ausgelassen)</numerusform>
            <numerusform>(%1 Konfliktkopien ausgelassen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Exported %1 as a single plain text file<byte value="xd"/>
 (%2 failed)</source>
        <translation>%1 als eine einzige Textdatei exportiert<byte value="xd"/>
 (%2 fehlgeschlagen)</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Export every page?</source>
        <translation>Alle Seiten exportieren?</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>This function will export all data as plain text, into a single file.<byte value="xd"/>
<byte value="xd"/>
Do you want to proceed?</source>
        <translation>Diese Funktion exportiert alle Daten als reinen Text in eine einzige Datei.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Output file already exists. Are you sure you want to overwrite it?</source>
        <translation>Die Ausgabedatei ist bereits vorhanden. Möchten Sie sie wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Cannot create output file</source>
        <translation>Die Ausgabedatei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Not exported:</source>
        <translation>Nicht exportiert:</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Export abgebrochen</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot write output file</source>
        <translation>Die Ausgabedatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>Export abgeschlossen</translation>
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
    <name>dayloom::ExportTarget</name>
    <message>
        <source>That is a link; an export does not write through links. Choose a new file or folder.</source>
        <translation>Das ist ein Link; ein Export schreibt nicht durch Links hindurch. Wählen Sie eine neue Datei oder einen neuen Ordner.</translation>
    </message>
    <message>
        <source>That is the plan folder or a folder that holds it. Choose another place for the export.</source>
        <translation>Das ist der Planordner oder ein Ordner, der ihn enthält. Wählen Sie einen anderen Ort für den Export.</translation>
    </message>
    <message>
        <source>That is a folder; this export writes one file. Choose a file name.</source>
        <translation>Das ist ein Ordner; dieser Export schreibt eine einzelne Datei. Wählen Sie einen Dateinamen.</translation>
    </message>
    <message>
        <source>That is a file; this export writes a folder. Choose a new or empty folder.</source>
        <translation>Das ist eine Datei; dieser Export schreibt einen Ordner. Wählen Sie einen neuen oder leeren Ordner.</translation>
    </message>
    <message>
        <source>That folder holds files no export wrote; an export writes only into a new or empty folder, or over an earlier export. Nothing was changed.</source>
        <translation>Dieser Ordner enthält Dateien, die kein Export geschrieben hat; ein Export schreibt nur in einen neuen oder leeren Ordner oder über einen früheren Export. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>That file was not written by an export; an export replaces only an earlier export. Nothing was changed.</source>
        <translation>Diese Datei wurde nicht von einem Export geschrieben; ein Export ersetzt nur einen früheren Export. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>That is no file or folder an export can write.</source>
        <translation>Dorthin kann kein Export schreiben: Das ist weder eine Datei noch ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot put the export in place.</source>
        <translation>Der Export kann nicht an seinen Platz gebracht werden.</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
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
    <name>dayloom::FileNaming</name>
    <message>
        <source>Failed to correctly obtain plan date from filename.</source>
        <translation>Das Datum des Plans konnte nicht aus dem Dateinamen ermittelt werden.</translation>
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
    <name>dayloom::FileSearch</name>
    <message>
        <source>Current : %1</source>
        <translation>Aktuell: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) found</source>
        <translation>
            <numerusform>%1 Datei gefunden</numerusform>
            <numerusform>%1 Dateien gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) over %2 MB skipped</source>
        <translation>
            <numerusform>%1 Datei über %2 MB übersprungen</numerusform>
            <numerusform>%1 Dateien über %2 MB übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 matching file(s) found</source>
        <translation>
            <numerusform>%1 passende Datei gefunden</numerusform>
            <numerusform>%1 passende Dateien gefunden</numerusform>
        </translation>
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
    <name>dayloom::FolderEncryption</name>
    <message>
        <source>%1: cannot be read</source>
        <comment>a page of the plan folder</comment>
        <translation>%1: kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The keyring of the plan folder (%1) is damaged or was changed outside Dayloom.</source>
        <translation>Der Schlüsselbund des Planordners (%1) ist beschädigt oder wurde außerhalb von Dayloom geändert.</translation>
    </message>
    <message>
        <source>The plan folder is not encrypted.</source>
        <translation>Der Planordner ist nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>Stopped before every page was done; run it again to finish.</source>
        <translation>Angehalten, bevor alle Seiten bearbeitet waren; starten Sie den Vorgang erneut, um ihn abzuschließen.</translation>
    </message>
    <message>
        <source>Some pages could not be changed; run it again to finish.</source>
        <translation>Einige Seiten konnten nicht geändert werden; starten Sie den Vorgang erneut, um ihn abzuschließen.</translation>
    </message>
    <message>
        <source>The keyring of the plan folder could not be written.</source>
        <translation>Der Schlüsselbund des Planordners konnte nicht geschrieben werden.</translation>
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
    <name>dayloom::Helpers</name>
    <message>
        <source>... and %1 more</source>
        <comment>names left out of a list</comment>
        <translation>... und %1 weitere</translation>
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
    <name>dayloom::HtmlRenderer</name>
    <message>
        <source>[FILE] </source>
        <comment>before a link to a file</comment>
        <translation>[DATEI] </translation>
    </message>
    <message>
        <source>[IMAGE: &quot;%1&quot;]</source>
        <comment>a picture that cannot be shown</comment>
        <translation>[BILD: „%1“]</translation>
    </message>
</context>
<context>
    <name>dayloom::Keyring</name>
    <message>
        <source>Too short</source>
        <comment>a password&apos;s strength</comment>
        <translation>Zu kurz</translation>
    </message>
    <message>
        <source>Weak</source>
        <comment>a password&apos;s strength</comment>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Fair</source>
        <comment>a password&apos;s strength</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Strong</source>
        <comment>a password&apos;s strength</comment>
        <translation>Stark</translation>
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
    <name>dayloom::LinkSafety</name>
    <message>
        <source>Do you want to run this program?</source>
        <translation>Möchten Sie dieses Programm ausführen?</translation>
    </message>
    <message>
        <source>Do you want to open this link?</source>
        <translation>Möchten Sie diesen Link öffnen?</translation>
    </message>
    <message>
        <source>Run a program?</source>
        <translation>Ein Programm ausführen?</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>Open the link?</source>
        <translation>Den Link öffnen?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
</context>
<context>
    <name>dayloom::Links</name>
    <message>
        <source>No text selected.</source>
        <translation>Kein Text ausgewählt.</translation>
    </message>
    <message>
        <source>Selected text is not a valid URL, email address, or file path.</source>
        <translation>Der ausgewählte Text ist weder eine gültige URL noch eine E-Mail-Adresse oder ein Dateipfad.</translation>
    </message>
    <message>
        <source>This is not a valid URL, file on disk, or email address.</source>
        <translation>Dies ist weder eine gültige URL noch eine Datei auf dem Datenträger oder eine E-Mail-Adresse.</translation>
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
    <name>dayloom::Messages</name>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>Replace the earlier export?</source>
        <translation>Den früheren Export ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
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
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache ändert sich beim nächsten Start.</translation>
    </message>
</context>
<context>
    <name>dayloom::PageFiles</name>
    <message>
        <source>This page is damaged or was changed outside Dayloom</source>
        <translation>Diese Seite ist beschädigt oder wurde außerhalb von Dayloom geändert</translation>
    </message>
    <message>
        <source>This page is encrypted. Unlock the plan folder with its password to open it.</source>
        <translation>Diese Seite ist verschlüsselt. Entsperren Sie den Planordner mit seinem Passwort, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>The plan folder is locked.</source>
        <translation>Der Planordner ist gesperrt.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>This page was encrypted by a newer version of Dayloom.</source>
        <translation>Diese Seite wurde von einer neueren Version von Dayloom verschlüsselt.</translation>
    </message>
    <message>
        <source>The page could not be encrypted.</source>
        <translation>Die Seite konnte nicht verschlüsselt werden.</translation>
    </message>
</context>
<context>
    <name>dayloom::PageLayout</name>
    <message>
        <source>Hr</source>
        <translation>Std</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>SPEISEPLAN</translation>
    </message>
    <message>
        <source>DIARY</source>
        <translation>TAGEBUCH</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTIZEN</translation>
    </message>
    <message>
        <source>LONG TERM TASKS</source>
        <translation>LANGFRISTIGE AUFGABEN</translation>
    </message>
    <message>
        <source>TASKS B/F</source>
        <translation>ÜBERTRAGENE AUFGABEN</translation>
    </message>
    <message>
        <source>PROJECTS</source>
        <translation>PROJEKTE</translation>
    </message>
    <message>
        <source>OVERVIEW OF WEEKLY TASKS</source>
        <translation>ÜBERSICHT DER WOCHENAUFGABEN</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>TAGE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>JANUARY</source>
        <translation>JANUAR</translation>
    </message>
    <message>
        <source>FEBRUARY</source>
        <translation>FEBRUAR</translation>
    </message>
    <message>
        <source>MARCH</source>
        <translation>MÄRZ</translation>
    </message>
    <message>
        <source>APRIL</source>
        <translation>APRIL</translation>
    </message>
    <message>
        <source>MAY</source>
        <translation>MAI</translation>
    </message>
    <message>
        <source>JUNE</source>
        <translation>JUNI</translation>
    </message>
    <message>
        <source>JULY</source>
        <translation>JULI</translation>
    </message>
    <message>
        <source>AUGUST</source>
        <translation>AUGUST</translation>
    </message>
    <message>
        <source>SEPTEMBER</source>
        <translation>SEPTEMBER</translation>
    </message>
    <message>
        <source>OCTOBER</source>
        <translation>OKTOBER</translation>
    </message>
    <message>
        <source>NOVEMBER</source>
        <translation>NOVEMBER</translation>
    </message>
    <message>
        <source>DECEMBER</source>
        <translation>DEZEMBER</translation>
    </message>
    <message>
        <source>THIS WEEK</source>
        <translation>DIESE WOCHE</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Woche %1</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>PARTICULARS</source>
        <translation>BUCHUNGSTEXT</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>AN/VON</translation>
    </message>
    <message>
        <source>INCOME</source>
        <translation>EINNAHMEN</translation>
    </message>
    <message>
        <source>EXPENSE</source>
        <translation>AUSGABEN</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>Opening Balance (as income)</source>
        <translation>Anfangsbestand (als Einnahme)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>VARIABLE EXPENSES</source>
        <translation>VARIABLE AUSGABEN</translation>
    </message>
    <message>
        <source>FIXED EXPENSES</source>
        <translation>FIXE AUSGABEN</translation>
    </message>
    <message>
        <source>TOTALS</source>
        <translation>SUMMEN</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Fixed Expenses</source>
        <translation>Fixe Ausgaben</translation>
    </message>
    <message>
        <source>Variable Expenses</source>
        <translation>Variable Ausgaben</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>Ausgaben gesamt</translation>
    </message>
    <message>
        <source>Disposable Income</source>
        <translation>Verfügbares Einkommen</translation>
    </message>
    <message>
        <source>DEDUCTIBLE EXPENSES</source>
        <translation>ABSETZBARE AUSGABEN</translation>
    </message>
    <message>
        <source>NON-DEDUCTIBLE EXPENSES</source>
        <translation>NICHT ABSETZBARE AUSGABEN</translation>
    </message>
    <message>
        <source>TOTAL INCOME</source>
        <translation>EINNAHMEN GESAMT</translation>
    </message>
    <message>
        <source>Total Deductible Expenses</source>
        <translation>Absetzbare Ausgaben gesamt</translation>
    </message>
    <message>
        <source>Total Non-deductible Expenses</source>
        <translation>Nicht absetzbare Ausgaben gesamt</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>AUSGABEN GESAMT</translation>
    </message>
    <message>
        <source>Income Minus Expenses</source>
        <translation>Einnahmen minus Ausgaben</translation>
    </message>
    <message>
        <source>Beginning Balance</source>
        <translation>Anfangsbestand</translation>
    </message>
    <message>
        <source>Predicted Ending Balance</source>
        <translation>Erwarteter Endbestand</translation>
    </message>
    <message>
        <source>Actual Ending Balance</source>
        <translation>Tatsächlicher Endbestand</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Gegenstand</translation>
    </message>
    <message>
        <source>Remaining<byte value="xd"/>Life (Years)</source>
        <translation>Restnutzung<byte value="xd"/>(Jahre)</translation>
    </message>
    <message>
        <source>Current<byte value="xd"/>Replacement Cost</source>
        <translation>Heutige<byte value="xd"/>Ersatzkosten</translation>
    </message>
    <message>
        <source>Avg Inflation<byte value="xd"/>Rate (%)</source>
        <translation>Mittlere<byte value="xd"/>Inflation (%)</translation>
    </message>
    <message>
        <source>Future<byte value="xd"/>Cost</source>
        <translation>Künftige<byte value="xd"/>Kosten</translation>
    </message>
    <message>
        <source>Monthly<byte value="xd"/>Set-Aside</source>
        <translation>Monatliche<byte value="xd"/>Rücklage</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>WHAT I OWN</source>
        <translation>WAS ICH BESITZE</translation>
    </message>
    <message>
        <source>WHAT I OWE</source>
        <translation>WAS ICH SCHULDE</translation>
    </message>
    <message>
        <source>Asset Name</source>
        <translation>Vermögenswert</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <source>Debt Name</source>
        <translation>Schuld</translation>
    </message>
    <message>
        <source>% Rate</source>
        <translation>Zinssatz %</translation>
    </message>
    <message>
        <source>Current Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Credit Cards</source>
        <translation>Kreditkarten</translation>
    </message>
    <message>
        <source>Other Debts (student, personal, medical, legal, IRS, etc</source>
        <translation>Sonstige Schulden (Studium, privat, Arzt, Recht, Steuern usw.)</translation>
    </message>
    <message>
        <source>Total Debts</source>
        <translation>Schulden gesamt</translation>
    </message>
    <message>
        <source>Total Assets</source>
        <translation>Vermögen gesamt</translation>
    </message>
    <message>
        <source>Net Worth  (Assets less Debts)</source>
        <translation>Nettovermögen  (Vermögen minus Schulden)</translation>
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
        <source>GOAL</source>
        <translation>ZIEL</translation>
    </message>
    <message>
        <source>DATE BEGUN</source>
        <translation>BEGONNEN AM</translation>
    </message>
    <message>
        <source>TARGET DATE</source>
        <translation>ZIELDATUM</translation>
    </message>
    <message>
        <source>ACTUAL DATE</source>
        <translation>ERREICHT AM</translation>
    </message>
    <message>
        <source>STEPS</source>
        <translation>SCHRITTE</translation>
    </message>
    <message>
        <source>DAILY TASKS</source>
        <translation>TÄGLICHE AUFGABEN</translation>
    </message>
    <message>
        <source>1M</source>
        <translation>1M</translation>
    </message>
    <message>
        <source>2M</source>
        <translation>2M</translation>
    </message>
    <message>
        <source>6M</source>
        <translation>6M</translation>
    </message>
    <message>
        <source>12M</source>
        <translation>12M</translation>
    </message>
    <message>
        <source>WEEKLY TASKS</source>
        <translation>WÖCHENTLICHE AUFGABEN</translation>
    </message>
    <message>
        <source>ACTIVITY</source>
        <translation>AKTIVITÄT</translation>
    </message>
    <message>
        <source>CLOTHES</source>
        <translation>KLEIDUNG</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>SONSTIGES</translation>
    </message>
    <message>
        <source>TOILETRIES</source>
        <translation>KÖRPERPFLEGE</translation>
    </message>
    <message>
        <source>TRAVEL</source>
        <translation>REISE</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Anzahl gesamt:</translation>
    </message>
    <message>
        <source>Special Diets:</source>
        <translation>Besondere Ernährung:</translation>
    </message>
    <message>
        <source>Visitors</source>
        <translation>Gäste</translation>
    </message>
    <message>
        <source>Serving Dish</source>
        <translation>Servierplatte</translation>
    </message>
    <message>
        <source>Cook Time</source>
        <translation>Garzeit</translation>
    </message>
    <message>
        <source>SNACK TRAY/STARTER</source>
        <translation>SNACKS/VORSPEISE</translation>
    </message>
    <message>
        <source>MAIN COURSE</source>
        <translation>HAUPTGANG</translation>
    </message>
    <message>
        <source>DESSERT</source>
        <translation>DESSERT</translation>
    </message>
    <message>
        <source>EXTRAS</source>
        <translation>EXTRAS</translation>
    </message>
    <message>
        <source>Fresh Fruit &amp; Veg</source>
        <translation>Obst &amp; Gemüse</translation>
    </message>
    <message>
        <source>Dairy, Eggs &amp; Chilled</source>
        <translation>Milchprodukte, Eier &amp; Kühlware</translation>
    </message>
    <message>
        <source>Fresh Meat &amp; Fish</source>
        <translation>Fleisch &amp; Fisch</translation>
    </message>
    <message>
        <source>Food Cupboard</source>
        <translation>Vorratsschrank</translation>
    </message>
    <message>
        <source>Baking Ingredients</source>
        <translation>Backzutaten</translation>
    </message>
    <message>
        <source>Biscuits &amp; Cereal</source>
        <translation>Kekse &amp; Müsli</translation>
    </message>
    <message>
        <source>Bakery</source>
        <translation>Backwaren</translation>
    </message>
    <message>
        <source>Garden</source>
        <translation>Garten</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Tiefkühlware</translation>
    </message>
    <message>
        <source>Drink</source>
        <translation>Getränke</translation>
    </message>
    <message>
        <source>Laundry &amp; Cleaning</source>
        <translation>Wäsche &amp; Reinigung</translation>
    </message>
    <message>
        <source>Toiletries</source>
        <translation>Körperpflege</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Haushalt</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Medikamente</translation>
    </message>
    <message>
        <source>Card Number</source>
        <translation>Kartennummer</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Account Number</source>
        <translation>Kontonummer</translation>
    </message>
    <message>
        <source>Routing Number</source>
        <translation>Bankleitzahl</translation>
    </message>
    <message>
        <source>Account Holder</source>
        <translation>Kontoinhaber</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Contact Phone #</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>TASK</source>
        <translation>AUFGABE</translation>
    </message>
    <message>
        <source>TO BUY</source>
        <translation>ZU KAUFEN</translation>
    </message>
    <message>
        <source>Monthly or As Needed</source>
        <translation>Monatlich oder nach Bedarf</translation>
    </message>
    <message>
        <source>Last Done Date</source>
        <translation>Zuletzt erledigt</translation>
    </message>
    <message>
        <source>Scheduled Date</source>
        <translation>Geplant am</translation>
    </message>
    <message>
        <source>Every 6 Months</source>
        <translation>Alle 6 Monate</translation>
    </message>
    <message>
        <source>Every Spring</source>
        <translation>Jeden Frühling</translation>
    </message>
    <message>
        <source>Every Fall</source>
        <translation>Jeden Herbst</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>CLEANING</source>
        <translation>PUTZEN</translation>
    </message>
    <message>
        <source>BEDROOM PREPARATION</source>
        <translation>SCHLAFZIMMER VORBEREITEN</translation>
    </message>
    <message>
        <source>MEAL PREPARATION</source>
        <translation>ESSEN VORBEREITEN</translation>
    </message>
    <message>
        <source>MEAT (Entertaining)</source>
        <translation>FLEISCH (Gäste)</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>EVERYDAY FOOD</source>
        <translation>FÜR JEDEN TAG</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>SAVOURY (Entertaining)</source>
        <translation>HERZHAFTES (Gäste)</translation>
    </message>
    <message>
        <source>SWEET (Entertaining)</source>
        <translation>SÜSSES (Gäste)</translation>
    </message>
    <message>
        <source>TO DO LIST</source>
        <translation>AUFGABENLISTE</translation>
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
    <name>dayloom::PlanCatalogue</name>
    <message>
        <source>&amp;Daily Diary</source>
        <translation>&amp;Tageskalender</translation>
    </message>
    <message>
        <source>Daily Diary</source>
        <translation>Tageskalender</translation>
    </message>
    <message>
        <source>&amp;Weekly Diary</source>
        <translation>&amp;Wochenkalender</translation>
    </message>
    <message>
        <source>Weekly Diary</source>
        <translation>Wochenkalender</translation>
    </message>
    <message>
        <source>Weekly &amp;Schedule</source>
        <translation>Wochen&amp;plan</translation>
    </message>
    <message>
        <source>Weekly Schedule</source>
        <translation>Wochenplan</translation>
    </message>
    <message>
        <source>&amp;Quarterly Planner</source>
        <translation>&amp;Quartalsplaner</translation>
    </message>
    <message>
        <source>Quarterly Planner</source>
        <translation>Quartalsplaner</translation>
    </message>
    <message>
        <source>&amp;Year Planner</source>
        <translation>&amp;Jahresplaner</translation>
    </message>
    <message>
        <source>Year Planner</source>
        <translation>Jahresplaner</translation>
    </message>
    <message>
        <source>&amp;Personal Goals</source>
        <translation>Persönliche &amp;Ziele</translation>
    </message>
    <message>
        <source>Personal Goals</source>
        <translation>Persönliche Ziele</translation>
    </message>
    <message>
        <source>&amp;Classify Routine Tasks</source>
        <translation>&amp;Routineaufgaben einteilen</translation>
    </message>
    <message>
        <source>Classify Routine Tasks</source>
        <translation>Routineaufgaben einteilen</translation>
    </message>
    <message>
        <source>&amp;Action Plan</source>
        <translation>&amp;Aktionsplan</translation>
    </message>
    <message>
        <source>Action Plan</source>
        <translation>Aktionsplan</translation>
    </message>
    <message>
        <source>&amp;Travel Checklist</source>
        <translation>Reise-&amp;Checkliste</translation>
    </message>
    <message>
        <source>Travel Checklist</source>
        <translation>Reise-Checkliste</translation>
    </message>
    <message>
        <source>&amp;Family Profile</source>
        <translation>&amp;Familienprofil</translation>
    </message>
    <message>
        <source>Family Profile</source>
        <translation>Familienprofil</translation>
    </message>
    <message>
        <source>&amp;Entertaining planner</source>
        <translation>&amp;Gästeplaner</translation>
    </message>
    <message>
        <source>Entertaining planner</source>
        <translation>Gästeplaner</translation>
    </message>
    <message>
        <source>&amp;Shopping List</source>
        <translation>&amp;Einkaufsliste</translation>
    </message>
    <message>
        <source>Shopping List</source>
        <translation>Einkaufsliste</translation>
    </message>
    <message>
        <source>&amp;Card Information Sheet</source>
        <translation>&amp;Karten- und Kontodaten</translation>
    </message>
    <message>
        <source>Card Information Sheet</source>
        <translation>Karten- und Kontodaten</translation>
    </message>
    <message>
        <source>&amp;Maintenance Tasks</source>
        <translation>&amp;Wartungsaufgaben</translation>
    </message>
    <message>
        <source>Maintenance Tasks</source>
        <translation>Wartungsaufgaben</translation>
    </message>
    <message>
        <source>Maintenance &amp;Plan</source>
        <translation>Wartungs&amp;plan</translation>
    </message>
    <message>
        <source>Maintenance Plan</source>
        <translation>Wartungsplan</translation>
    </message>
    <message>
        <source>Preparing for &amp;visitors</source>
        <translation>&amp;Besuch vorbereiten</translation>
    </message>
    <message>
        <source>Preparing for visitors</source>
        <translation>Besuch vorbereiten</translation>
    </message>
    <message>
        <source>Preparing for &amp;overnight visitors</source>
        <translation>&amp;Übernachtungsbesuch vorbereiten</translation>
    </message>
    <message>
        <source>Preparing for overnight visitors</source>
        <translation>Übernachtungsbesuch vorbereiten</translation>
    </message>
    <message>
        <source>&amp;Freezer List</source>
        <translation>&amp;Tiefkühlliste</translation>
    </message>
    <message>
        <source>Freezer List</source>
        <translation>Tiefkühlliste</translation>
    </message>
    <message>
        <source>&amp;To Do List</source>
        <translation>&amp;Aufgabenliste</translation>
    </message>
    <message>
        <source>To Do List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>&amp;Notes Page</source>
        <translation>&amp;Notizseite</translation>
    </message>
    <message>
        <source>Notes Page</source>
        <translation>Notizseite</translation>
    </message>
    <message>
        <source>&amp;Cash Book</source>
        <translation>&amp;Kassenbuch</translation>
    </message>
    <message>
        <source>Cash Book</source>
        <translation>Kassenbuch</translation>
    </message>
    <message>
        <source>&amp;Monthly Budget</source>
        <translation>&amp;Monatsbudget</translation>
    </message>
    <message>
        <source>Monthly Budget</source>
        <translation>Monatsbudget</translation>
    </message>
    <message>
        <source>&amp;Yearly Budget</source>
        <translation>&amp;Jahresbudget</translation>
    </message>
    <message>
        <source>Yearly Budget</source>
        <translation>Jahresbudget</translation>
    </message>
    <message>
        <source>&amp;Save for replacements</source>
        <translation>&amp;Rücklagen für Ersatzkäufe</translation>
    </message>
    <message>
        <source>Save for Replacements</source>
        <translation>Rücklagen für Ersatzkäufe</translation>
    </message>
    <message>
        <source>&amp;Personal Financial Profile</source>
        <translation>&amp;Persönliches Finanzprofil</translation>
    </message>
    <message>
        <source>Personal Financial Profile</source>
        <translation>Persönliches Finanzprofil</translation>
    </message>
    <message>
        <source>Sa&amp;vings</source>
        <translation>&amp;Ersparnisse</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Ersparnisse</translation>
    </message>
</context>
<context>
    <name>dayloom::PlanDates</name>
    <message>
        <source>week of %1</source>
        <translation>Woche vom %1</translation>
    </message>
    <message>
        <source>Q%1 %2</source>
        <comment>quarter number and year</comment>
        <translation>%1. Quartal %2</translation>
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
    <name>dayloom::RegularFile</name>
    <message>
        <source>Dayloom cannot open files whose names are not valid text. Rename them in a file manager.</source>
        <translation>Dayloom kann keine Dateien öffnen, deren Namen kein gültiger Text sind. Benennen Sie sie in einer Dateiverwaltung um.</translation>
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
    <name>dayloom::Rtf</name>
    <message>
        <source>Picture of %1 x %2 pixels: too large to show</source>
        <translation>Bild mit %1 x %2 Pixeln: zu groß zum Anzeigen</translation>
    </message>
</context>
<context>
    <name>dayloom::SafeWrite</name>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>A link to another place stands where the file goes.</source>
        <translation>Wo die Datei hingehört, steht ein Link an einen anderen Ort.</translation>
    </message>
    <message>
        <source>A folder stands where the file goes.</source>
        <translation>Wo die Datei hingehört, steht ein Ordner.</translation>
    </message>
    <message>
        <source>Something that is not a file stands where the file goes.</source>
        <translation>Wo die Datei hingehört, steht etwas, das keine Datei ist.</translation>
    </message>
    <message>
        <source>A file of that name exists already.</source>
        <translation>Eine Datei mit diesem Namen ist bereits vorhanden.</translation>
    </message>
</context>
<context>
    <name>dayloom::SavingsChart</name>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1 row %2</source>
        <comment>a cell: its column&apos;s heading and its row</comment>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>Data for %1 (%2),  %3 (%4)</source>
        <comment>1 column (SAVINGS), 3 rows (3..5)</comment>
        <translation>Daten für %1 (%2),  %3 (%4)</translation>
    </message>
    <message numerus="yes">
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n Spalte</numerusform>
            <numerusform>%n Spalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Error in input at cell %1:

 &quot;%2&quot;</source>
        <translation>Eingabefehler in Zelle %1:

 „%2“</translation>
    </message>
    <message>
        <source>%1 left out: too large to draw</source>
        <translation>%1 ausgelassen: zu groß zum Zeichnen</translation>
    </message>
    <message numerus="yes">
        <source>%n negative amount(s) left out of the pie</source>
        <translation>
            <numerusform>%n negativer Betrag im Kreisdiagramm ausgelassen</numerusform>
            <numerusform>%n negative Beträge im Kreisdiagramm ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Ersparnisse</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
</context>
<context>
    <name>dayloom::Session</name>
    <message>
        <source> Loading entry information . . .</source>
        <translation> Eintragsinformationen werden geladen . . .</translation>
    </message>
    <message>
        <source>An entry name cannot contain any of these characters:</source>
        <translation>Ein Eintragsname darf keines dieser Zeichen enthalten:</translation>
    </message>
    <message>
        <source>Problem: cannot modify file on disk</source>
        <translation>Problem: Die Datei auf dem Datenträger kann nicht geändert werden</translation>
    </message>
    <message>
        <source>Cannot find a file for this entry</source>
        <translation>Zu diesem Eintrag wurde keine Datei gefunden</translation>
    </message>
    <message>
        <source>Delete the entry?</source>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this entry?</source>
        <translation>Möchten Sie diesen Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Cannot delete the file for this entry.</source>
        <translation>Die Datei dieses Eintrags kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>File Deleted</source>
        <translation>Datei gelöscht</translation>
    </message>
    <message>
        <source>Reloaded</source>
        <translation>Neu geladen</translation>
    </message>
    <message>
        <source>No later saved entry</source>
        <translation>Kein späterer gespeicherter Eintrag</translation>
    </message>
    <message>
        <source>No earlier saved entry</source>
        <translation>Kein früherer gespeicherter Eintrag</translation>
    </message>
    <message>
        <source>This page&apos;s file could not be read, so the page on show is not what the file holds.<byte value="xd"/>Save over the file? What it holds now is lost.</source>
        <translation>Die Datei dieser Seite konnte nicht gelesen werden, daher zeigt die Seite nicht, was in der Datei steht.<byte value="xd"/>Die Datei überschreiben? Ihr jetziger Inhalt geht dabei verloren.</translation>
    </message>
    <message>
        <source>The current plan has been modified.<byte value="xd"/>Do you want to save it?</source>
        <translation>Der aktuelle Plan wurde geändert.<byte value="xd"/>Möchten Sie ihn speichern?</translation>
    </message>
    <message>
        <source>Bring forward unfinished tasks?</source>
        <translation>Unerledigte Aufgaben übertragen?</translation>
    </message>
    <message>
        <source>&amp;Bring Forward</source>
        <translation>&amp;Übertragen</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nicht jetzt</translation>
    </message>
    <message>
        <source>Cannot load file.</source>
        <translation>Die Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Cannot find file.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The file is not a valid Dayloom file.</source>
        <translation>Die Datei ist keine gültige Dayloom-Datei.</translation>
    </message>
    <message>
        <source>Error converting numbers while loading file.</source>
        <translation>Beim Laden der Datei konnten Zahlen nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Replace a file that could not be read?</source>
        <translation>Eine Datei ersetzen, die nicht gelesen werden konnte?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Cannot delete the empty page&apos;s file</source>
        <translation>Die Datei der leeren Seite kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot write file</source>
        <translation>Die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Die Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Cannot save with this filename. The filename must end in %1</source>
        <translation>Mit diesem Dateinamen kann nicht gespeichert werden. Der Dateiname muss auf %1 enden</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Datei ersetzen?</translation>
    </message>
    <message>
        <source>A file with this name already exists.<byte value="xd"/>Are you sure you want to Overwrite it?</source>
        <translation>Eine Datei mit diesem Namen ist bereits vorhanden.<byte value="xd"/>Möchten Sie sie wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Save folder does not exist<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Der Speicherordner ist nicht vorhanden<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Cannot create folder</source>
        <translation>Der Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot save file.  Another file already exists for this date.<byte value="xd"/><byte value="xd"/>It&apos;s name is:<byte value="xd"/>%1</source>
        <translation>Die Datei kann nicht gespeichert werden.  Für dieses Datum ist bereits eine andere Datei vorhanden.<byte value="xd"/><byte value="xd"/>Ihr Name lautet:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Clear the page?</source>
        <translation>Seite leeren?</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Are you sure you want to clear everything on this form?</source>
        <translation>Möchten Sie wirklich alles auf dieser Seite löschen?</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-Dateien (*.txt)</translation>
    </message>
</context>
<context>
    <name>dayloom::Settings</name>
    <message>
        <source>%1:00 %2</source>
        <comment>a start hour: the hour, then AM or PM</comment>
        <translation>%1:00 %2</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
</context>
<context>
    <name>dayloom::StructuredExport</name>
    <message>
        <source>plain text</source>
        <translation>reinen Text</translation>
    </message>
    <message>
        <source>Plain text (one file, every cell on a line)</source>
        <translation>Reiner Text (eine Datei, jede Zelle in einer Zeile)</translation>
    </message>
    <message>
        <source>Markdown (one document)</source>
        <translation>Markdown (ein Dokument)</translation>
    </message>
    <message>
        <source>CSV (a folder, one file per page)</source>
        <translation>CSV (ein Ordner, eine Datei je Seite)</translation>
    </message>
    <message>
        <source>HTML (one web page)</source>
        <translation>HTML (eine Webseite)</translation>
    </message>
    <message>
        <source>JSON (for other programs)</source>
        <translation>JSON (für andere Programme)</translation>
    </message>
    <message>
        <source>iCalendar (calendar programs)</source>
        <translation>iCalendar (Kalenderprogramme)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>a page&apos;s heading: its kind, then its period or name</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Output already exists.</source>
        <translation>Die Ausgabe ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Cannot create output file</source>
        <translation>Die Ausgabedatei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot write the export.</source>
        <translation>Der Export kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot put the export in place.</source>
        <translation>Der Export kann nicht an seinen Platz gebracht werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Exported %1 as %2<byte value="xd"/>
 (%3 failed)</source>
        <translation>%1 als %2 exportiert<byte value="xd"/>
 (%3 fehlgeschlagen)</translation>
    </message>
    <message numerus="yes">
        <source>(%1 picture(s) failed)</source>
        <translation>
            <numerusform>(%1 Bild fehlgeschlagen)</numerusform>
            <numerusform>(%1 Bilder fehlgeschlagen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not exported:</source>
        <translation>Nicht exportiert:</translation>
    </message>
    <message>
        <source>Pictures not exported:</source>
        <translation>Nicht exportierte Bilder:</translation>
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
<context>
    <name>dayloom::VaultSession</name>
    <message>
        <source>Stopped before every page was encrypted. The pages done stay encrypted and encryption stays on: press OK in Options with &quot;Encrypt files with a password&quot; ticked to encrypt the rest.</source>
        <translation>Angehalten, bevor alle Seiten verschlüsselt waren. Die bereits verschlüsselten Seiten bleiben verschlüsselt, und die Verschlüsselung bleibt eingeschaltet: Klicken Sie in den Einstellungen mit angekreuztem „Dateien mit einem Passwort verschlüsseln“ auf „OK“, um die übrigen zu verschlüsseln.</translation>
    </message>
    <message>
        <source>Stopped before every page was decrypted. The pages done are plain again, but encryption stays on: untick &quot;Encrypt files with a password&quot; in Options again to decrypt the rest.</source>
        <translation>Angehalten, bevor alle Seiten entschlüsselt waren. Die bereits bearbeiteten Seiten sind wieder unverschlüsselt, aber die Verschlüsselung bleibt eingeschaltet: Entfernen Sie in den Einstellungen erneut das Häkchen bei „Dateien mit einem Passwort verschlüsseln“, um die übrigen zu entschlüsseln.</translation>
    </message>
    <message>
        <source>Encrypting the pages of the plan folder...</source>
        <translation>Die Seiten des Planordners werden verschlüsselt ...</translation>
    </message>
    <message>
        <source>The plan folder is encrypted.</source>
        <translation>Der Planordner ist verschlüsselt.</translation>
    </message>
    <message>
        <source>Decrypting the pages of the plan folder...</source>
        <translation>Die Seiten des Planordners werden entschlüsselt ...</translation>
    </message>
    <message>
        <source>The plan folder is no longer encrypted.</source>
        <translation>Der Planordner ist nicht mehr verschlüsselt.</translation>
    </message>
    <message>
        <source>The password was changed.</source>
        <translation>Das Passwort wurde geändert.</translation>
    </message>
</context>
<context>
    <name>dayloom::cli</name>
    <message>
        <source>Usage: dayloom-cli [--plan-folder DIR] encrypt --password-stdin [--strength interactive|moderate|sensitive]
       dayloom-cli [--plan-folder DIR] decrypt --password-stdin
       dayloom-cli [--plan-folder DIR] change-password [--strength interactive|moderate|sensitive]
</source>
        <translation>Aufruf: dayloom-cli [--plan-folder ORDNER] encrypt --password-stdin [--strength interactive|moderate|sensitive]
        dayloom-cli [--plan-folder ORDNER] decrypt --password-stdin
        dayloom-cli [--plan-folder ORDNER] change-password [--strength interactive|moderate|sensitive]
</translation>
    </message>
    <message>
        <source>No plan folder at %1</source>
        <translation>Kein Planordner unter %1</translation>
    </message>
    <message>
        <source>New password: </source>
        <translation>Neues Passwort: </translation>
    </message>
    <message>
        <source>No password on stdin.</source>
        <translation>Kein Passwort auf stdin.</translation>
    </message>
    <message>
        <source>The new password is empty.</source>
        <translation>Das neue Passwort ist leer.</translation>
    </message>
    <message>
        <source>encrypt reads the password from stdin: give --password-stdin</source>
        <translation>encrypt liest das Passwort von stdin: Geben Sie --password-stdin an</translation>
    </message>
    <message>
        <source>Encrypting</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>The plan folder already had a keyring: the rest of its pages were encrypted with its key.</source>
        <translation>Der Planordner hatte bereits einen Schlüsselbund: Die übrigen Seiten wurden mit dessen Schlüssel verschlüsselt.</translation>
    </message>
    <message>
        <source>Recovery key: </source>
        <translation>Wiederherstellungsschlüssel: </translation>
    </message>
    <message>
        <source>Keep it somewhere safe: it unlocks the plan folder if the password is forgotten.</source>
        <translation>Bewahren Sie ihn an einem sicheren Ort auf: Er entsperrt den Planordner, falls das Passwort vergessen wird.</translation>
    </message>
    <message numerus="yes">
        <source>Encrypted %n page(s).</source>
        <translation>
            <numerusform>%n Seite verschlüsselt.</numerusform>
            <numerusform>%n Seiten verschlüsselt.</numerusform>
        </translation>
    </message>
    <message>
        <source>decrypt reads the password from stdin: give --password-stdin</source>
        <translation>decrypt liest das Passwort von stdin: Geben Sie --password-stdin an</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Passwort: </translation>
    </message>
    <message>
        <source>Decrypting</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message numerus="yes">
        <source>Decrypted %n page(s).</source>
        <translation>
            <numerusform>%n Seite entschlüsselt.</numerusform>
            <numerusform>%n Seiten entschlüsselt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No password on stdin: give the old and the new password on two lines.</source>
        <translation>Kein Passwort auf stdin: Geben Sie das alte und das neue Passwort in zwei Zeilen an.</translation>
    </message>
    <message>
        <source>Password changed; the pages are as they were.</source>
        <translation>Passwort geändert; die Seiten sind unverändert.</translation>
    </message>
    <message>
        <source>Usage: dayloom-cli [--plan-folder DIR] export [--format text|markdown|csv|html|json|ics] [--from DATE] [--to DATE]
                   [--kind KIND]... [--output FILE|DIR] [--force] [--password-stdin]
</source>
        <translation>Aufruf: dayloom-cli [--plan-folder ORDNER] export [--format text|markdown|csv|html|json|ics] [--from DATUM] [--to DATUM]
                    [--kind ART]... [--output DATEI|ORDNER] [--force] [--password-stdin]
</translation>
    </message>
    <message>
        <source>Output already exists. Use --force to overwrite it.</source>
        <translation>Die Ausgabe ist bereits vorhanden. Verwenden Sie --force, um sie zu überschreiben.</translation>
    </message>
    <message>
        <source>Not an export format: %1</source>
        <translation>Kein Exportformat: %1</translation>
    </message>
    <message>
        <source>Not a date: %1 (use YYYY-MM-DD or YYYYMMDD)</source>
        <translation>Kein Datum: %1 (JJJJ-MM-TT oder JJJJMMTT verwenden)</translation>
    </message>
    <message>
        <source>Not a kind of page: %1</source>
        <translation>Keine Seitenart: %1</translation>
    </message>
    <message>
        <source>The text export takes every page: --from, --to and --kind need another --format.</source>
        <translation>Der Textexport nimmt alle Seiten: --from, --to und --kind brauchen ein anderes --format.</translation>
    </message>
    <message>
        <source>The export is not encrypted: whoever can read %1 can read these pages.</source>
        <translation>Der Export ist nicht verschlüsselt: Wer %1 lesen kann, kann diese Seiten lesen.</translation>
    </message>
    <message>
        <source>The plan folder is encrypted: its encrypted pages are left out; give the password with --password-stdin</source>
        <translation>Der Planordner ist verschlüsselt: Seine verschlüsselten Seiten werden ausgelassen; geben Sie das Passwort mit --password-stdin an</translation>
    </message>
    <message>
        <source>Usage: dayloom-cli [--plan-folder DIR] find TEXT [--snippets] [--ignore-accents] [--password-stdin]</source>
        <translation>Aufruf: dayloom-cli [--plan-folder ORDNER] find TEXT [--snippets] [--ignore-accents] [--password-stdin]</translation>
    </message>
    <message>
        <source>%1 encrypted pages not searched; give the password with --password-stdin</source>
        <translation>%1 verschlüsselte Seiten nicht durchsucht; geben Sie das Passwort mit --password-stdin an</translation>
    </message>
    <message>
        <source>%1 encrypted pages not searched: damaged or sealed with another key</source>
        <translation>%1 verschlüsselte Seiten nicht durchsucht: beschädigt oder mit einem anderen Schlüssel versiegelt</translation>
    </message>
    <message>
        <source>Kinds of page (KIND), with their menu captions:</source>
        <translation>Seitenarten (ART) mit ihren Namen im Menü:</translation>
    </message>
    <message>
        <source>%1, by date</source>
        <comment>a kind of page</comment>
        <translation>%1, nach Datum</translation>
    </message>
    <message>
        <source>DATE: YYYY-MM-DD or YYYYMMDD; for a weekly, quarterly or yearly kind, any day of the
period. Without DATE, today.</source>
        <translation>DATUM: JJJJ-MM-TT oder JJJJMMTT; bei einer Art je Woche, Quartal oder Jahr ein beliebiger Tag
des Zeitraums. Ohne DATUM: heute.</translation>
    </message>
    <message>
        <source>usage: dayloom-cli list KIND   (KIND: dailydiary, weeklydiary, weeklyschedule, quarterlyplanner or yearplanner)</source>
        <translation>Aufruf: dayloom-cli list ART   (ART: dailydiary, weeklydiary, weeklyschedule, quarterlyplanner oder yearplanner)</translation>
    </message>
    <message>
        <source>Usage:
  dayloom-cli [--plan-folder DIR] show FILE [--tsv] [--password-stdin]
  dayloom-cli [--plan-folder DIR] show KIND [DATE] [--tsv] [--password-stdin]
  dayloom-cli [--plan-folder DIR] list KIND
  dayloom-cli [--plan-folder DIR] find TEXT [--snippets] [--ignore-accents] [--password-stdin]
  dayloom-cli [--plan-folder DIR] export [--format text|markdown|csv|html|json|ics]
              [--from DATE] [--to DATE] [--kind KIND]... [--output FILE|DIR] [--force] [--password-stdin]
  dayloom-cli [--plan-folder DIR] encrypt --password-stdin [--strength interactive|moderate|sensitive]
  dayloom-cli [--plan-folder DIR] decrypt --password-stdin
  dayloom-cli [--plan-folder DIR] change-password [--strength interactive|moderate|sensitive]
  dayloom-cli --help | --version
</source>
        <translation>Aufruf:
  dayloom-cli [--plan-folder ORDNER] show DATEI [--tsv] [--password-stdin]
  dayloom-cli [--plan-folder ORDNER] show ART [DATUM] [--tsv] [--password-stdin]
  dayloom-cli [--plan-folder ORDNER] list ART
  dayloom-cli [--plan-folder ORDNER] find TEXT [--snippets] [--ignore-accents] [--password-stdin]
  dayloom-cli [--plan-folder ORDNER] export [--format text|markdown|csv|html|json|ics]
              [--from DATUM] [--to DATUM] [--kind ART]... [--output DATEI|ORDNER] [--force] [--password-stdin]
  dayloom-cli [--plan-folder ORDNER] encrypt --password-stdin [--strength interactive|moderate|sensitive]
  dayloom-cli [--plan-folder ORDNER] decrypt --password-stdin
  dayloom-cli [--plan-folder ORDNER] change-password [--strength interactive|moderate|sensitive]
  dayloom-cli --help | --version
</translation>
    </message>
    <message>
        <source>Encryption of the plan folder:
  encrypt          encrypts every page with a new key kept in &quot;dayloom.keyring&quot;, sealed with the
                   password; prints the recovery key once. Stopped midway, run it again to finish.
  decrypt          gives every page back as it was and removes the keyring.
  change-password  reads the old and the new password, one a line; only the keyring changes.
  --password-stdin reads the password from the first line of stdin (only its line end is taken
                   off); show, find and export then read encrypted pages too. The recovery key
                   may stand in for the password. On a terminal the password is not echoed.
  --strength       how hard the password is made to guess (default moderate); sensitive takes
                   a gigabyte of memory and seconds to open.
  An export is never encrypted.
</source>
        <translation>Verschlüsselung des Planordners:
  encrypt          verschlüsselt alle Seiten mit neuem Schlüssel in „dayloom.keyring“, vom Passwort
                   versiegelt; zeigt einmal den Wiederherstellungsschlüssel. Nach Abbruch wiederholen.
  decrypt          stellt jede Seite wieder her, wie sie war, und entfernt den Schlüsselbund.
  change-password  liest altes und neues Passwort, je eines pro Zeile; ändert nur den Schlüsselbund.
  --password-stdin liest das Passwort aus der ersten Zeile von stdin (nur das Zeilenende fällt weg);
                   show, find und export lesen dann auch verschlüsselte Seiten. Statt des Passworts
                   geht auch der Wiederherstellungsschlüssel. Am Terminal erscheint das Passwort nicht.
  --strength       wie schwer das Passwort zu erraten ist (Standard: moderate); sensitive braucht
                   ein Gigabyte Speicher und Sekunden zum Öffnen.
  Ein Export ist nie verschlüsselt.
</translation>
    </message>
    <message>
        <source>Manual: %1</source>
        <translation>Handbuch: %1</translation>
    </message>
    <message>
        <source>--strength takes interactive, moderate or sensitive</source>
        <translation>--strength erwartet interactive, moderate oder sensitive</translation>
    </message>
    <message>
        <source>usage: dayloom-cli show FILE|KIND [DATE] [--tsv] [--password-stdin]</source>
        <translation>Aufruf: dayloom-cli show DATEI|ART [DATUM] [--tsv] [--password-stdin]</translation>
    </message>
    <message>
        <source>Give the password with --password-stdin.</source>
        <translation>Geben Sie das Passwort mit --password-stdin an.</translation>
    </message>
    <message>
        <source>Not a kind of page or a file: %1</source>
        <translation>Weder eine Seitenart noch eine Datei: %1</translation>
    </message>
    <message>
        <source>usage: dayloom-cli show FILE|KIND [DATE] [--tsv]</source>
        <translation>Aufruf: dayloom-cli show DATEI|ART [DATUM] [--tsv]</translation>
    </message>
</context>
</TS>
