<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pictures</name>
    <message>
        <source>The name can not contain &quot;/&quot; or &quot;\&quot; or be &quot;.&quot; or &quot;..&quot;</source>
        <translation>Der Name darf weder „/“ noch „\“ enthalten und nicht „.“ oder „..“ sein</translation>
    </message>
    <message>
        <source>Can not create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Enter the name of background image</source>
        <translation>Geben Sie den Namen des Hintergrundbildes ein</translation>
    </message>
    <message>
        <source>Background image with this name aleady exists. Please enter different name.</source>
        <translation>Ein Hintergrundbild mit diesem Namen gibt es bereits. Bitte geben Sie einen anderen Namen ein.</translation>
    </message>
    <message>
        <source>Enter the name of the card back</source>
        <translation>Geben Sie den Namen der Kartenrückseite ein</translation>
    </message>
    <message>
        <source>Card back with this name aleady exists. Please enter different name.</source>
        <translation>Eine Kartenrückseite mit diesem Namen gibt es bereits. Bitte geben Sie einen anderen Namen ein.</translation>
    </message>
    <message>
        <source>Can not open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a picture</source>
        <translation>Die Datei %1 ist zu groß für ein Bild</translation>
    </message>
    <message>
        <source>Can not read file %1</source>
        <translation>Die Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels)</source>
        <translation>Das Bild ist zu groß (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: %2</source>
        <translation>Das Bild %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a picture</source>
        <translation>Die Datei %1 ist kein Bild</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Move to empty column...</source>
        <translation>In leere Spalte verschieben...</translation>
    </message>
    <message>
        <source>Move &amp;column</source>
        <translation>&amp;Spalte verschieben</translation>
    </message>
    <message>
        <source>Move &amp;single card</source>
        <translation>&amp;Einzelne Karte verschieben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>J</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>D</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>A data file was damaged; what could be read of it is kept:</source>
        <translation>Eine Datendatei war beschädigt; was sich lesen ließ, bleibt erhalten:</translation>
    </message>
    <message>
        <source>Some data files were damaged; what could be read of them is kept:</source>
        <translation>Einige Datendateien waren beschädigt; was sich lesen ließ, bleibt erhalten:</translation>
    </message>
    <message>
        <source>(no copy could be made)</source>
        <translation>(es konnte keine Kopie angelegt werden)</translation>
    </message>
    <message>
        <source>copy of the damaged file:</source>
        <translation>Kopie der beschädigten Datei:</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Folgende Datei kann nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Cannot open saved game</source>
        <translation>Das gespeicherte Spiel kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Played Sequences</source>
        <translation>Gespielte Serien</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Verloren:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Your Score: </source>
        <translation>Ihre Punkte: </translation>
    </message>
    <message>
        <source>Your Best Score:</source>
        <translation>Ihre höchste Punktzahl:</translation>
    </message>
    <message>
        <source>Best Score:</source>
        <translation>Höchste Punktzahl:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Your Time:</source>
        <translation>Ihre Zeit:</translation>
    </message>
    <message>
        <source>Your Best Time:</source>
        <translation>Ihre Bestzeit:</translation>
    </message>
    <message>
        <source>Best Time:</source>
        <translation>Bestzeit:</translation>
    </message>
    <message>
        <source>Current Sequence State: </source>
        <translation>Stand der aktuellen Serie: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next Game</source>
        <translation>Nächstes Spiel</translation>
    </message>
    <message>
        <source>Congratulations: all games are won!</source>
        <translation>Herzlichen Glückwunsch: Alle Spiele sind gewonnen!</translation>
    </message>
    <message>
        <source>Some games are lost</source>
        <translation>Einige Spiele sind verloren</translation>
    </message>
    <message>
        <source>Log file was corrupted. All log records were lost.</source>
        <translation>Die Protokolldatei war beschädigt. Alle Protokolleinträge sind verloren.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
    <message>
        <source>Odds of Winning - %1%</source>
        <translation>Gewinnchancen - %1%</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 Siege</translation>
    </message>
    <message>
        <source>%1 losses</source>
        <translation>%1 Niederlagen</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Aktuell:</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Gesamtpunktzahl</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Durchschnittliche Punktzahl</translation>
    </message>
    <message>
        <source>Win Ratio</source>
        <translation>Gewinnquote</translation>
    </message>
    <message>
        <source>Longest Winning Streak</source>
        <translation>Längste Gewinnserie</translation>
    </message>
    <message>
        <source>The smallest number of winning moves</source>
        <translation>Kleinste Zahl der Züge zum Sieg</translation>
    </message>
    <message>
        <source>Status: %1   Shuffle: %2   Score: %3   Started: %4   Time: %5   Moves: %6</source>
        <translation>Status: %1   Mischung: %2   Punkte: %3   Begonnen: %4   Zeit: %5   Züge: %6</translation>
    </message>
    <message>
        <source>Your Best Time</source>
        <translation>Ihre Bestzeit</translation>
    </message>
    <message>
        <source>Best Win Ratio</source>
        <translation>Beste Gewinnquote</translation>
    </message>
    <message>
        <source>Your Longest Winning Streak</source>
        <translation>Ihre längste Gewinnserie</translation>
    </message>
    <message>
        <source>Error:Unable to read statistics.</source>
        <translation>Fehler: Die Statistik kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Sounds</name>
    <message>
        <source>Game Events</source>
        <translation>Game Events</translation>
    </message>
    <message>
        <source>Card Move</source>
        <translation>Karte bewegen</translation>
    </message>
    <message>
        <source>Card Flip</source>
        <translation>Karte umdrehen</translation>
    </message>
    <message>
        <source>Turn Stock Card</source>
        <translation>Talonkarte aufdecken</translation>
    </message>
    <message>
        <source>Start Card Dragging</source>
        <translation>Karte aufnehmen</translation>
    </message>
    <message>
        <source>Recollect a Deck</source>
        <translation>Talon einsammeln</translation>
    </message>
    <message>
        <source>Turn a Deck</source>
        <translation>Talon umdrehen</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Game is Won</source>
        <translation>Spiel gewonnen</translation>
    </message>
    <message>
        <source>You Are Stuck</source>
        <translation>Sie stecken fest</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Kein</translation>
    </message>
    <message>
        <source>Standard Sound</source>
        <translation>Standardklang</translation>
    </message>
    <message>
        <source>is too large to be a sound effect (more than %1 MB).</source>
        <translation>ist zu groß für einen Klangeffekt (mehr als %1 MB).</translation>
    </message>
    <message>
        <source>is not a WAVE sound file.</source>
        <translation>ist keine WAVE-Klangdatei.</translation>
    </message>
    <message>
        <source>is damaged: its format header is cut short.</source>
        <translation>ist beschädigt: Der Formatkopf ist abgeschnitten.</translation>
    </message>
    <message>
        <source>uses a sound format Quillon cannot play.</source>
        <translation>verwendet ein Klangformat, das Quillon nicht abspielen kann.</translation>
    </message>
    <message>
        <source>uses a sound format Quillon cannot play (only PCM and float sounds play).</source>
        <translation>verwendet ein Klangformat, das Quillon nicht abspielen kann (nur PCM- und Gleitkommaklänge werden abgespielt).</translation>
    </message>
    <message>
        <source>has %1 channels; only mono and stereo sounds play.</source>
        <translation>hat %1 Kanäle; nur Mono- und Stereoklänge werden abgespielt.</translation>
    </message>
    <message>
        <source>has a sample rate of %1 Hz; 8000 to 96000 Hz play.</source>
        <translation>hat eine Abtastrate von %1 Hz; abgespielt werden 8000 bis 96000 Hz.</translation>
    </message>
    <message>
        <source>is damaged: its format header does not add up.</source>
        <translation>ist beschädigt: Der Formatkopf ist widersprüchlich.</translation>
    </message>
    <message>
        <source>is damaged: it has no format header before its sound data.</source>
        <translation>ist beschädigt: Vor den Klangdaten fehlt der Formatkopf.</translation>
    </message>
    <message>
        <source>is damaged: its sound data is cut short.</source>
        <translation>ist beschädigt: Die Klangdaten sind abgeschnitten.</translation>
    </message>
    <message>
        <source>holds no sound.</source>
        <translation>enthält keinen Klang.</translation>
    </message>
    <message>
        <source>is damaged: it holds no sound data.</source>
        <translation>ist beschädigt: Es enthält keine Klangdaten.</translation>
    </message>
    <message>
        <source>is damaged: it has no format header.</source>
        <translation>ist beschädigt: Der Formatkopf fehlt.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Select Solitaire</source>
        <translation>Patience wählen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Show Next Move</source>
        <translation>Nächsten Zug zeigen</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Automatisch spielen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Spiel wiederholen</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>quillon::BackgroundNameDialog</name>
    <message>
        <source>The name of background image</source>
        <translation>Name des Hintergrundbildes</translation>
    </message>
    <message>
        <source>Specify the name of background image</source>
        <translation>Geben Sie den Namen des Hintergrundbildes an</translation>
    </message>
</context>
<context>
    <name>quillon::BackgroundPage</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsie</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Geldgrün</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Fenstertext</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Eingabefeld</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Markierter Text</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Set Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Select a picture</source>
        <translation>Wählen Sie ein Bild</translation>
    </message>
    <message>
        <source>Add Background...</source>
        <translation>Hintergrund hinzufügen...</translation>
    </message>
    <message>
        <source>Select a color</source>
        <translation>Wählen Sie eine Farbe</translation>
    </message>
    <message>
        <source>Fade background</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Select random background</source>
        <translation>Zufälliger Hintergrund</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Can not open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Hintergrund hinzufügen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete background &apos;%1&apos;?</source>
        <translation>Möchten Sie den Hintergrund „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Can not delete file %1</source>
        <translation>Die Datei %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Delete custom background</source>
        <translation>Eigenen Hintergrund löschen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>quillon::CardBackMaker</name>
    <message>
        <source>Make custom card back</source>
        <translation>Eigene Kartenrückseite erstellen</translation>
    </message>
    <message>
        <source>Zoom
In</source>
        <translation>Ver-
größern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom
Out</source>
        <translation>Ver-
kleinern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Best fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>&amp;Hide Border</source>
        <translation>&amp;Rand ausblenden</translation>
    </message>
    <message>
        <source>Card back name:</source>
        <translation>Name der Rückseite:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>quillon::CardBacksPage</name>
    <message>
        <source>Card Backs</source>
        <translation>Kartenrückseiten</translation>
    </message>
    <message>
        <source>Hide border</source>
        <translation>Rand ausblenden</translation>
    </message>
    <message>
        <source>Select random card back</source>
        <translation>Zufällige Kartenrückseite</translation>
    </message>
    <message>
        <source>Add Card Back...</source>
        <translation>Rückseite hinzufügen...</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Card set back</source>
        <translation>Rückseite des Kartensatzes</translation>
    </message>
    <message>
        <source>Add Card Back</source>
        <translation>Rückseite hinzufügen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete card back &apos;%1&apos;?</source>
        <translation>Möchten Sie die Rückseite „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Can not delete file %1</source>
        <translation>Die Datei %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Delete custom card back</source>
        <translation>Eigene Rückseite löschen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>quillon::CardSetsPage</name>
    <message>
        <source>&lt;Default&gt;</source>
        <translation>&lt;Standard&gt;</translation>
    </message>
    <message>
        <source>Card Sets</source>
        <translation>Kartensätze</translation>
    </message>
    <message>
        <source>Scalable Cards</source>
        <translation>Skalierbare Karten</translation>
    </message>
    <message>
        <source>Fixed Size Cards</source>
        <translation>Karten fester Größe</translation>
    </message>
    <message>
        <source>Select random card set</source>
        <translation>Zufälliger Kartensatz</translation>
    </message>
    <message>
        <source>Card Size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <source>Small size</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Normal size</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large size</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Automatic card sizing</source>
        <translation>Automatische Kartengröße</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Card resizing &amp;quality</source>
        <translation>&amp;Qualität der Größenänderung</translation>
    </message>
    <message>
        <source>Normal (Fast)</source>
        <translation>Normal (schnell)</translation>
    </message>
    <message>
        <source>High (Slow)</source>
        <translation>Hoch (langsam)</translation>
    </message>
    <message>
        <source>Remove selected card set</source>
        <translation>Gewählten Kartensatz entfernen</translation>
    </message>
    <message>
        <source>Card sets for random selection</source>
        <translation>Kartensätze für die Zufallsauswahl</translation>
    </message>
    <message>
        <source>You are going to permanently remove &apos;%1&apos; card set</source>
        <translation>Sie sind dabei, den Kartensatz „%1“ endgültig zu entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; card set is used by other application or you do not have permissions to delete this file</source>
        <translation>Der Kartensatz „%1“ wird von einem anderen Programm verwendet, oder Sie dürfen diese Datei nicht löschen</translation>
    </message>
</context>
<context>
    <name>quillon::CommentDialog</name>
    <message>
        <source>Comment this game</source>
        <translation>Dieses Spiel kommentieren</translation>
    </message>
</context>
<context>
    <name>quillon::CustomizationDetailsDialog</name>
    <message>
        <source>The game is based on:</source>
        <translation>Das Spiel beruht auf:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Customized&lt;/b&gt;</source>
        <translation>&lt;b&gt;Angepasst&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default&lt;/b&gt;</source>
        <translation>&lt;b&gt;Standard&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Original rules</source>
        <translation>Ursprüngliche Regeln</translation>
    </message>
</context>
<context>
    <name>quillon::CustomizeSoundsDialog</name>
    <message>
        <source>Customize Sounds</source>
        <translation>Klänge anpassen</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Ereignisse:</translation>
    </message>
    <message>
        <source>Sound &amp;Attached:</source>
        <translation>Zugeordneter &amp;Klang:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Sounds (*.wav)</source>
        <translation>Klänge (*.wav)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; %2
The sound stays as it was.</source>
        <translation>Die Datei „%1“ %2
Der Klang bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>quillon::FavoritesPage</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Spiele:</translation>
    </message>
    <message>
        <source>Favorites:</source>
        <translation>Favoriten:</translation>
    </message>
    <message>
        <source>Add &gt;</source>
        <translation>Hinzufügen &gt;</translation>
    </message>
    <message>
        <source>&lt; Remove</source>
        <translation>&lt; Entfernen</translation>
    </message>
</context>
<context>
    <name>quillon::HelpBook</name>
    <message>
        <source>The help is missing: %1 cannot be read.</source>
        <translation>Die Hilfe fehlt: %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The help contents %1 are damaged (line %2: %3).</source>
        <translation>Das Inhaltsverzeichnis der Hilfe %1 ist beschädigt (Zeile %2: %3).</translation>
    </message>
</context>
<context>
    <name>quillon::HelpBrowser</name>
    <message>
        <source>This page of the help is missing.</source>
        <translation>Diese Seite der Hilfe fehlt.</translation>
    </message>
</context>
<context>
    <name>quillon::HelpWindow</name>
    <message>
        <source>Quillon Help</source>
        <translation>Quillon-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Words to find</source>
        <translation>Gesuchte Wörter</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No page holds all of these words.</source>
        <translation>Keine Seite enthält alle diese Wörter.</translation>
    </message>
</context>
<context>
    <name>quillon::InterfacePage</name>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Use large toolbar buttons</source>
        <translation>Große Schaltflächen</translation>
    </message>
    <message>
        <source>Use flat toolbar buttons</source>
        <translation>Flache Schaltflächen</translation>
    </message>
    <message>
        <source>Show tool tips</source>
        <translation>QuickInfos anzeigen</translation>
    </message>
    <message>
        <source>Lock toolbar</source>
        <translation>Symbolleiste fixieren</translation>
    </message>
    <message>
        <source>Toolbar style:</source>
        <translation>Stil der Symbolleiste:</translation>
    </message>
    <message>
        <source>Office Look</source>
        <translation>Office-Stil</translation>
    </message>
    <message>
        <source>Windows Classic</source>
        <translation>Windows klassisch</translation>
    </message>
    <message>
        <source>Old Style</source>
        <translation>Alter Stil</translation>
    </message>
    <message>
        <source>Customize toolbar...</source>
        <translation>Symbolleiste anpassen...</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Office XP style</source>
        <translation>Office-XP-Stil</translation>
    </message>
    <message>
        <source>Show icons in menu</source>
        <translation>Symbole in Menüs</translation>
    </message>
    <message>
        <source>Hide &apos;Sequence&apos; menu</source>
        <translation>Menü „Serie“ ausblenden</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Minimize to Taskbar Tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Minimize on &amp;Escape</source>
        <translation>Mit &amp;Esc minimieren</translation>
    </message>
    <message>
        <source>Restore the window position at start</source>
        <translation>Fensterposition beim Start wiederherstellen</translation>
    </message>
    <message>
        <source>Visual style</source>
        <translation>Darstellungsstil</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>A new style is used from the next start.</source>
        <translation>Ein neuer Stil gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Show icon on the Desktop</source>
        <translation>Symbol auf dem Desktop</translation>
    </message>
    <message>
        <source>Include icon in the start menu</source>
        <translation>Symbol im Startmenü</translation>
    </message>
</context>
<context>
    <name>quillon::LayoutPage</name>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Game layout</source>
        <translation>Spielanordnung</translation>
    </message>
    <message>
        <source>Alter game layout to fit the game window</source>
        <translation>Anordnung an das Fenster anpassen</translation>
    </message>
    <message>
        <source>Spread cards</source>
        <translation>Karten verteilen</translation>
    </message>
    <message>
        <source>Center layout</source>
        <translation>Spiel zentrieren</translation>
    </message>
    <message>
        <source>Shrink long tableau piles</source>
        <translation>Lange Stapel zusammenschieben</translation>
    </message>
    <message>
        <source>Display scroll bars</source>
        <translation>Bildlaufleisten anzeigen</translation>
    </message>
    <message>
        <source>Cards overlapping</source>
        <translation>Überlappung der Karten</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Decreased</source>
        <translation>Verringert</translation>
    </message>
    <message>
        <source>Piles</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Show empty tableau piles</source>
        <translation>Leere Stapel anzeigen</translation>
    </message>
    <message>
        <source>Highlight completed foundations</source>
        <translation>Volle Ablagestapel hervorheben</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Show card building tips</source>
        <translation>Hinweise zum Anlegen anzeigen</translation>
    </message>
    <message>
        <source>Show pile info</source>
        <translation>Stapelinfo anzeigen</translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation>Uhr anzeigen</translation>
    </message>
    <message>
        <source>Show Game Status Indicator</source>
        <translation>Spielstatusanzeige</translation>
    </message>
    <message>
        <source>Card shadow</source>
        <translation>Kartenschatten</translation>
    </message>
    <message>
        <source>Blurred</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>No shadow</source>
        <translation>Kein Schatten</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Animate card flipping</source>
        <translation>Umdrehen der Karten animieren</translation>
    </message>
    <message>
        <source>Enhanced animation</source>
        <translation>Erweiterte Animation</translation>
    </message>
    <message>
        <source>Mouse highlight</source>
        <translation>Hervorhebung unter der Maus</translation>
    </message>
</context>
<context>
    <name>quillon::OptionsPage</name>
    <message>
        <source>All (*.bmp *.jpg *.jpeg);;Bitmaps (*.bmp);;JPEG (*.jpg *.jpeg)</source>
        <translation>Alle (*.bmp *.jpg *.jpeg);;Bitmaps (*.bmp);;JPEG (*.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>quillon::PicturePropertiesDialog</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Abmessungen:</translation>
    </message>
</context>
<context>
    <name>quillon::PreferencesPage</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Undo/Redo</source>
        <translation>Rückgängig/Wiederholen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>One move</source>
        <translation>Ein Zug</translation>
    </message>
    <message>
        <source>Multi-level</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Card movement</source>
        <translation>Kartenbewegung</translation>
    </message>
    <message>
        <source>Drag-and-drop</source>
        <translation>Ziehen und Ablegen</translation>
    </message>
    <message>
        <source>Point-and-click</source>
        <translation>Zeigen und Klicken</translation>
    </message>
    <message>
        <source>Drag-and-drop and point-and-click</source>
        <translation>Ziehen und Ablegen, Zeigen und Klicken</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animationsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Dragged cards</source>
        <translation>Gezogene Karten</translation>
    </message>
    <message>
        <source>Point-and-click and autoplay</source>
        <translation>Zeigen und Klicken, automatisches Spiel</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Ctrl + Right Click</source>
        <translation>Strg + Rechtsklick</translation>
    </message>
    <message>
        <source>Autoplay a card:</source>
        <translation>Karte automatisch spielen:</translation>
    </message>
    <message>
        <source>Foundations only</source>
        <translation>Nur Ablagestapel</translation>
    </message>
    <message>
        <source>Foundations and tableau piles</source>
        <translation>Ablagestapel und Tableau</translation>
    </message>
    <message>
        <source>Double-click moves cards to:</source>
        <translation>Doppelklick legt Karten auf:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Display messages on illegal move</source>
        <translation>Meldung bei unerlaubtem Zug</translation>
    </message>
    <message>
        <source>Show &quot;You Are Stuck&quot; warning</source>
        <translation>Hinweis „Sie stecken fest“ anzeigen</translation>
    </message>
    <message>
        <source>Confirm new game</source>
        <translation>Neues Spiel bestätigen</translation>
    </message>
    <message>
        <source>Confirm on exit</source>
        <translation>Beenden bestätigen</translation>
    </message>
    <message>
        <source>Save game on exit</source>
        <translation>Spiel beim Beenden speichern</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Automatisch spielen</translation>
    </message>
    <message>
        <source>Always autoplay initial cards on foundations</source>
        <translation>Startkarten immer automatisch auf die Ablagestapel legen</translation>
    </message>
    <message>
        <source>Autoplay pause: make manual choice where more than one build option</source>
        <translation>Pause im automatischen Spiel: selbst wählen, wenn mehrere Züge möglich sind</translation>
    </message>
    <message>
        <source>Set AutoPlay for all games</source>
        <translation>Automatisches Spiel für alle Spiele</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Auto create when the game is started</source>
        <translation>Beim Spielbeginn automatisch setzen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>Klänge abspielen</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
</context>
<context>
    <name>quillon::RuleEditorDialog</name>
    <message>
        <source>The name of the new game</source>
        <translation>Name des neuen Spiels</translation>
    </message>
    <message>
        <source> Deal / Redeal </source>
        <translation> Austeilen / Neuverteilen </translation>
    </message>
    <message>
        <source>Number of redeals</source>
        <translation>Anzahl der Neuverteilungen</translation>
    </message>
    <message>
        <source>Stock click</source>
        <translation>Klick auf den Talon</translation>
    </message>
    <message>
        <source> Tableaus </source>
        <translation> Tableau </translation>
    </message>
    <message>
        <source>Building direction</source>
        <translation>Legerichtung</translation>
    </message>
    <message>
        <source>Building method</source>
        <translation>Legeweise</translation>
    </message>
    <message>
        <source>Group moves</source>
        <translation>Gruppenzüge</translation>
    </message>
    <message>
        <source>Filling empty piles</source>
        <translation>Füllen leerer Stapel</translation>
    </message>
    <message>
        <source> Foundations </source>
        <translation> Ablagestapel </translation>
    </message>
    <message>
        <source>Playing cards back to tableaus</source>
        <translation>Karten zurück ins Tableau spielen</translation>
    </message>
</context>
<context>
    <name>quillon::SelectShuffleDialog</name>
    <message>
        <source>Select Shuffle</source>
        <translation>Mischung wählen</translation>
    </message>
    <message>
        <source>Game number:</source>
        <translation>Spielnummer:</translation>
    </message>
</context>
<context>
    <name>quillon::StatisticsPage</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Collect statistics</source>
        <translation>Statistik führen</translation>
    </message>
    <message>
        <source>Clear Statistics...</source>
        <translation>Statistik löschen...</translation>
    </message>
    <message>
        <source>Game log</source>
        <translation>Spielprotokoll</translation>
    </message>
    <message>
        <source>Games in the log:</source>
        <translation>Spiele im Protokoll:</translation>
    </message>
    <message>
        <source>Recently played games</source>
        <translation>Zuletzt gespielte Spiele</translation>
    </message>
    <message>
        <source>Clear the list of recently played games</source>
        <translation>Liste der zuletzt gespielten Spiele leeren</translation>
    </message>
</context>
<context>
    <name>quillon::TCStatF</name>
    <message>
        <source>Clear statistics</source>
        <translation>Statistik löschen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Game Sequence</source>
        <translation>Spielserie</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>for selected sequences</source>
        <translation>für die gewählten Serien</translation>
    </message>
    <message>
        <source>for selected games</source>
        <translation>für die gewählten Spiele</translation>
    </message>
    <message>
        <source>for all sequences</source>
        <translation>für alle Serien</translation>
    </message>
    <message>
        <source>for all games</source>
        <translation>für alle Spiele</translation>
    </message>
    <message>
        <source>Clear log records</source>
        <translation>Protokolleinträge löschen</translation>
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
        <source>Are you sure you want to clear all statistics for player &apos;%1&apos;?</source>
        <translation>Möchten Sie wirklich die gesamte Statistik des Spielers „%1“ löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear statistics for selected game(s) for player &apos;%1&apos;?</source>
        <translation>Möchten Sie wirklich die Statistik der gewählten Spiele des Spielers „%1“ löschen?</translation>
    </message>
    <message>
        <source>Clear Statistics</source>
        <translation>Statistik löschen</translation>
    </message>
</context>
<context>
    <name>quillon::TCustDlg</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Customize toolbar</source>
        <translation>Symbolleiste anpassen</translation>
    </message>
    <message>
        <source>Available buttons:</source>
        <translation>Verfügbare Schaltflächen:</translation>
    </message>
    <message>
        <source>Toolbar buttons:</source>
        <translation>Schaltflächen der Symbolleiste:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>You have &quot;Show Next Move&quot; button included into toolbar. It will disable your statistics. Your current statistics will remain. But no new values will be added to your statistics if you have this button in the toolbar. Remove it to enable statistics.</source>
        <translation>Sie haben die Schaltfläche „Nächsten Zug zeigen“ in die Symbolleiste aufgenommen. Damit wird Ihre Statistik abgeschaltet: Die bisherige Statistik bleibt erhalten, aber solange diese Schaltfläche in der Symbolleiste ist, kommen keine neuen Werte hinzu. Entfernen Sie sie, um die Statistik wieder einzuschalten.</translation>
    </message>
    <message>
        <source>&quot;Show Next Move&quot; button was removed from the %1 toolbar. Your statistics are now enabled. </source>
        <translation>Die Schaltfläche „Nächsten Zug zeigen“ wurde aus der Symbolleiste von %1 entfernt. Ihre Statistik ist wieder eingeschaltet.</translation>
    </message>
</context>
<context>
    <name>quillon::TGameDlg</name>
    <message>
        <source>Won:</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Win ratio:</source>
        <translation>Gewinnquote:</translation>
    </message>
    <message>
        <source>Average win ratio:</source>
        <translation>Durchschnittliche Gewinnquote:</translation>
    </message>
    <message>
        <source>Select Solitaire</source>
        <translation>Patience wählen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Odds of Winning</source>
        <translation>Gewinnchancen</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Kartenspiele</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Automatisches Spiel</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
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
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;Delete from Favorites</source>
        <translation>Aus den Favoriten &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear the list of recently played games</source>
        <translation>Liste der zuletzt gespielten Spiele &amp;leeren</translation>
    </message>
    <message>
        <source>Delete &amp;Game</source>
        <translation>Spiel &amp;löschen</translation>
    </message>
</context>
<context>
    <name>quillon::THiscoreForm</name>
    <message>
        <source>Game Sequence</source>
        <translation>Spielserie</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Current Session</source>
        <translation>Aktuelle Sitzung</translation>
    </message>
    <message>
        <source>By Best Time</source>
        <translation>Nach Bestzeit</translation>
    </message>
    <message>
        <source>By Total Score</source>
        <translation>Nach Gesamtpunktzahl</translation>
    </message>
    <message>
        <source>By Average Score</source>
        <translation>Nach Durchschnittspunktzahl</translation>
    </message>
    <message>
        <source>By W/L Ratio</source>
        <translation>Nach Gewinnquote</translation>
    </message>
    <message>
        <source>By the longest winning streak</source>
        <translation>Nach längster Gewinnserie</translation>
    </message>
    <message>
        <source>By the smallest number of winning moves</source>
        <translation>Nach wenigsten Zügen zum Sieg</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Hi-Scores for game sequence &apos;%1&apos;</source>
        <translation>Bestenliste für die Serie „%1“</translation>
    </message>
    <message>
        <source>Hi-Scores for game &apos;%1&apos;</source>
        <translation>Bestenliste für das Spiel „%1“</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Odds of Winning</source>
        <translation>Gewinnchancen</translation>
    </message>
</context>
<context>
    <name>quillon::TLogView</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Click appropriate column header button to sort</source>
        <translation>Zum Sortieren auf einen Spaltenkopf klicken</translation>
    </message>
    <message>
        <source>Filter log records</source>
        <translation>Protokoll filtern</translation>
    </message>
    <message>
        <source>All records</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Current Session</source>
        <translation>Aktuelle Sitzung</translation>
    </message>
    <message>
        <source>Lost games</source>
        <translation>Verlorene Spiele</translation>
    </message>
    <message>
        <source>Won games</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Score &amp;History...</source>
        <translation>Punkte&amp;verlauf...</translation>
    </message>
    <message>
        <source>Log for player &apos;%1&apos;</source>
        <translation>Protokoll des Spielers „%1“</translation>
    </message>
</context>
<context>
    <name>quillon::TMainToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
</context>
<context>
    <name>quillon::TMain_F</name>
    <message>
        <source>Saved games (*.tolvar);;All files (*)</source>
        <translation>Gespeicherte Spiele (*.tolvar);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spieler: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Redeals: Unlimited</source>
        <translation>Neuverteilungen: unbegrenzt</translation>
    </message>
    <message>
        <source>Redeals: %1</source>
        <translation>Neuverteilungen: %1</translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Punkte: </translation>
    </message>
    <message>
        <source> You Are Stuck</source>
        <translation> Sie stecken fest</translation>
    </message>
    <message>
        <source>Paused </source>
        <translation>Pause </translation>
    </message>
    <message>
        <source>No rules are available for this game.</source>
        <translation>Für dieses Spiel gibt es keine Regeln.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Hilfe zu %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Spiel angehalten</translation>
    </message>
    <message>
        <source>Cannot open saved game %1: the file is damaged.</source>
        <translation>Das gespeicherte Spiel %1 kann nicht geöffnet werden: Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1</source>
        <translation>Das Spiel kann nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Do you want to exit %1?</source>
        <translation>Möchten Sie %1 beenden?</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Quit Anyway</source>
        <translation>&amp;Trotzdem beenden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Spiel &amp;wiederholen</translation>
    </message>
    <message>
        <source>Select Shu&amp;ffle</source>
        <translation>&amp;Mischung wählen</translation>
    </message>
    <message>
        <source>&amp;Select Solitaire...</source>
        <translation>&amp;Patience wählen...</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>Spiel &amp;öffnen...</translation>
    </message>
    <message>
        <source>Sa&amp;ve Game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Add to &amp;Favorites</source>
        <translation>Zu &amp;Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Recently Played &amp;Games</source>
        <translation>&amp;Zuletzt gespielte Spiele</translation>
    </message>
    <message>
        <source>Rando&amp;m Game</source>
        <translation>Zu&amp;fälliges Spiel</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pielen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Show Next &amp;Move</source>
        <translation>Nächsten &amp;Zug zeigen</translation>
    </message>
    <message>
        <source>&amp;Autoplay</source>
        <translation>A&amp;utomatisch spielen</translation>
    </message>
    <message>
        <source>Collect to Foundations</source>
        <translation>Auf die Ablagestapel legen</translation>
    </message>
    <message>
        <source>Play Sound </source>
        <translation>Klänge abspielen </translation>
    </message>
    <message>
        <source>&amp;Create Bookmark</source>
        <translation>&amp;Lesezeichen setzen</translation>
    </message>
    <message>
        <source>Re&amp;store Bookmark</source>
        <translation>Zum Lesezeichen &amp;zurück</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Detailed Statistics...</source>
        <translation>&amp;Detaillierte Statistik...</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Manage Sequences...</source>
        <translation>Serien verwalten...</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistik...</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>Protokoll...</translation>
    </message>
    <message>
        <source>Hi-Scores...</source>
        <translation>Bestenliste...</translation>
    </message>
    <message>
        <source>Score History...</source>
        <translation>Punkteverlauf...</translation>
    </message>
    <message>
        <source>Current State...</source>
        <translation>Aktueller Stand...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Modify Rules...</source>
        <translation>Regeln ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Card &amp;Size</source>
        <translation>Karten&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Klein</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Groß</translation>
    </message>
    <message>
        <source>Increase CardSize</source>
        <translation>Karten vergrößern</translation>
    </message>
    <message>
        <source>Decrease CardSize</source>
        <translation>Karten verkleinern</translation>
    </message>
    <message>
        <source>NVidia</source>
        <translation>NVidia</translation>
    </message>
    <message>
        <source>NVIDIA mode is ON. Please restart TOLVAR Solitaire Collection</source>
        <translation>Der NVIDIA-Modus ist eingeschaltet. Bitte starten Sie TOLVAR Solitaire Collection neu</translation>
    </message>
    <message>
        <source>NVIDIA mode is OFF. Please restart TOLVAR Solitaire Collection</source>
        <translation>Der NVIDIA-Modus ist ausgeschaltet. Bitte starten Sie TOLVAR Solitaire Collection neu</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>GameHelp</source>
        <translation>Spielhilfe</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>&amp;Schnellstart</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>&amp;How To...</source>
        <translation>&amp;Wie geht das...</translation>
    </message>
    <message>
        <source>How To</source>
        <translation>Wie geht das</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A solitaire collection.</source>
        <translation>Eine Sammlung von Patiencen.</translation>
    </message>
    <message>
        <source>Deal a new game</source>
        <translation>Neues Spiel austeilen</translation>
    </message>
    <message>
        <source>Play the same deal again</source>
        <translation>Dasselbe Spiel noch einmal spielen</translation>
    </message>
    <message>
        <source>Choose the game to play</source>
        <translation>Das zu spielende Spiel wählen</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Ein gespeichertes Spiel öffnen</translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>Das Spiel speichern</translation>
    </message>
    <message>
        <source>Leave Quillon</source>
        <translation>Quillon beenden</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translation>Den letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translation>Den zurückgenommenen Zug wiederholen</translation>
    </message>
    <message>
        <source>Show a possible move</source>
        <translation>Einen möglichen Zug zeigen</translation>
    </message>
    <message>
        <source>Move cards to the foundations automatically</source>
        <translation>Karten automatisch auf die Ablagestapel legen</translation>
    </message>
    <message>
        <source>Change the options</source>
        <translation>Die Optionen ändern</translation>
    </message>
    <message>
        <source>The rules of the game</source>
        <translation>Die Spielregeln</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Select Style</source>
        <translation>Stil wählen</translation>
    </message>
    <message>
        <source>For the language change to take effect, the %1 must be restarted. Click OK to restart %1.</source>
        <translation>Damit die neue Sprache wirksam wird, muss %1 neu gestartet werden. Klicken Sie auf OK, um %1 neu zu starten.</translation>
    </message>
    <message>
        <source>Use flat toolbar buttons</source>
        <translation>Flache Schaltflächen</translation>
    </message>
    <message>
        <source>Use large toolbar buttons</source>
        <translation>Große Schaltflächen</translation>
    </message>
    <message>
        <source>Toolbar style</source>
        <translation>Stil der Symbolleiste</translation>
    </message>
    <message>
        <source>Office Look</source>
        <translation>Office-Stil</translation>
    </message>
    <message>
        <source>Windows Classic</source>
        <translation>Windows klassisch</translation>
    </message>
    <message>
        <source>Old Style</source>
        <translation>Alter Stil</translation>
    </message>
    <message>
        <source>&amp;Old-style toolbar</source>
        <translation>Symbolleiste im &amp;alten Stil</translation>
    </message>
    <message>
        <source>&amp;Show tool tips</source>
        <translation>&amp;QuickInfos anzeigen</translation>
    </message>
    <message>
        <source>Lock toolbar</source>
        <translation>Symbolleiste fixieren</translation>
    </message>
    <message>
        <source>&amp;Customize toolbar...</source>
        <translation>Symbolleiste &amp;anpassen...</translation>
    </message>
</context>
<context>
    <name>quillon::TOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>quillon::TStatForm</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>W/L Ratio</source>
        <translation>Gewinnquote</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Not Played</source>
        <translation>Nicht gespielt</translation>
    </message>
    <message>
        <source>Not won</source>
        <translation>Nicht gewonnen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Current session</source>
        <translation>Aktuelle Sitzung</translation>
    </message>
    <message>
        <source>Game Sequence</source>
        <translation>Spielserie</translation>
    </message>
    <message>
        <source>Click appropriate column header button to sort</source>
        <translation>Zum Sortieren auf einen Spaltenkopf klicken</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Details...</translation>
    </message>
    <message>
        <source>&amp;Hi-Scores...</source>
        <translation>&amp;Bestenliste...</translation>
    </message>
    <message>
        <source>&amp;Log...</source>
        <translation>&amp;Protokoll...</translation>
    </message>
    <message>
        <source>&amp;Score History...</source>
        <translation>&amp;Punkteverlauf...</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>Play selected game</source>
        <translation>Gewähltes Spiel spielen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Statistics disabled. Check &quot;Collect Statistics&quot; option on Miscellaneous tab of Options dialog to enable statistics.</source>
        <translation>Statistik abgeschaltet. Aktivieren Sie „Statistik führen“ auf der Seite Statistik der Optionen, um sie einzuschalten.</translation>
    </message>
    <message>
        <source>You have &quot;Show Next Move&quot; button included in the toolbar. It disables your statistics. Remove this button from the toolbar to enable statistics again.</source>
        <translation>Die Schaltfläche „Nächsten Zug zeigen“ ist in der Symbolleiste. Sie schaltet Ihre Statistik ab. Entfernen Sie sie aus der Symbolleiste, um die Statistik wieder einzuschalten.</translation>
    </message>
    <message>
        <source>Show &amp;Graph</source>
        <translation>&amp;Diagramm anzeigen</translation>
    </message>
    <message>
        <source>Statistics for player &apos;%1&apos;</source>
        <translation>Statistik des Spielers „%1“</translation>
    </message>
</context>
<context>
    <name>quillon::TWinDlg</name>
    <message>
        <source>Congratulations - You Won!!!</source>
        <translation>Herzlichen Glückwunsch – Sie haben gewonnen!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Your time:</source>
        <translation>Ihre Zeit:</translation>
    </message>
    <message>
        <source>Your best time:</source>
        <translation>Ihre Bestzeit:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Bestzeit:</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Verloren:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Best win ratio:</source>
        <translation>Beste Gewinnquote:</translation>
    </message>
    <message>
        <source>Streaks</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Winning streak length:</source>
        <translation>Aktuelle Gewinnserie:</translation>
    </message>
    <message>
        <source>Your longest winning streak:</source>
        <translation>Ihre längste Gewinnserie:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Längste Gewinnserie:</translation>
    </message>
    <message>
        <source>Statistics disabled</source>
        <translation>Statistik abgeschaltet</translation>
    </message>
    <message>
        <source>More information...</source>
        <translation>Weitere Informationen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Select Solitaire...</source>
        <translation>Patience wählen...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>quillon::TdgGraph</name>
    <message>
        <source>Score History</source>
        <translation>Punkteverlauf</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Game Sequence</source>
        <translation>Spielserie</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Current session</source>
        <translation>Aktuelle Sitzung</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Die letzten</translation>
    </message>
    <message>
        <source>games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>&amp;Show score values</source>
        <translation>&amp;Punktwerte anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;average score value</source>
        <translation>&amp;Durchschnitt anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Trend Curve</source>
        <translation>&amp;Trendkurve anzeigen</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
</context>
<context>
    <name>quillon::TdlgDetailedStatistics</name>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Win ratio</source>
        <translation>Gewinnquote</translation>
    </message>
    <message>
        <source>Average odds of winning</source>
        <translation>Durchschnittliche Gewinnchance</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Durchschnittliche Punktzahl</translation>
    </message>
    <message>
        <source>Max winning streak</source>
        <translation>Längste Gewinnserie</translation>
    </message>
    <message>
        <source>Max losing streak</source>
        <translation>Längste Verlustserie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>The smallest number of winning moves</source>
        <translation>Kleinste Zahl der Züge zum Sieg</translation>
    </message>
    <message>
        <source>The max number of winning moves</source>
        <translation>Höchste Zahl der Züge zum Sieg</translation>
    </message>
    <message>
        <source>The average number of winning moves</source>
        <translation>Durchschnittliche Zahl der Züge zum Sieg</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Current session</source>
        <translation>Aktuelle Sitzung</translation>
    </message>
    <message>
        <source>Played Games</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Streaks</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Detailed Statistics for &apos;%1&apos;</source>
        <translation>Detaillierte Statistik für „%1“</translation>
    </message>
</context>
<context>
    <name>quillon::TdlgGameLog</name>
    <message>
        <source>Co&amp;mment...</source>
        <translation>&amp;Kommentar...</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Nachspielen</translation>
    </message>
    <message>
        <source>Game #</source>
        <translation>Spiel Nr.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>quillon::TdlgManageSequences</name>
    <message>
        <source>Manage Sequences</source>
        <translation>Serien verwalten</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistik...</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>Protokoll...</translation>
    </message>
    <message>
        <source>This sequence cannot be played here: %1 is not available in %2.</source>
        <translation>Diese Serie kann hier nicht gespielt werden: %1 ist in %2 nicht verfügbar.</translation>
    </message>
    <message>
        <source>This sequence cannot be played here: %1 are not available in %2.</source>
        <translation>Diese Serie kann hier nicht gespielt werden: %1 sind in %2 nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>quillon::TdlgSequenceCreate</name>
    <message>
        <source>Create game sequence</source>
        <translation>Spielserie erstellen</translation>
    </message>
    <message>
        <source>Sequence Name:</source>
        <translation>Name der Serie:</translation>
    </message>
    <message>
        <source>All games:</source>
        <translation>Alle Spiele:</translation>
    </message>
    <message>
        <source>Selected games:</source>
        <translation>Gewählte Spiele:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You must add at least one game to the Game Sequence</source>
        <translation>Fügen Sie der Spielserie mindestens ein Spiel hinzu</translation>
    </message>
    <message>
        <source>Game sequence with this name (&quot;%1&quot;) already exists. Please choose different name for the game sequence.</source>
        <translation>Eine Spielserie mit diesem Namen („%1“) gibt es bereits. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>quillon::TdlgSequenceLog</name>
    <message>
        <source>Game #</source>
        <translation>Spiel Nr.</translation>
    </message>
    <message>
        <source>Game Sequence</source>
        <translation>Spielserie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>quillon::TdlgSequenceState</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Game #</source>
        <translation>Spiel Nr.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Your Score</source>
        <translation>Ihre Punkte</translation>
    </message>
    <message>
        <source>Maximum Score</source>
        <translation>Höchstpunktzahl</translation>
    </message>
</context>
<context>
    <name>quillon::TdlgUnfinishedSequence</name>
    <message>
        <source>You have the unfinished sequence of games.</source>
        <translation>Sie haben eine unvollendete Spielserie.</translation>
    </message>
    <message>
        <source>Select the action you want to perform:</source>
        <translation>Wählen Sie, was Sie tun möchten:</translation>
    </message>
    <message>
        <source>Play the next game in this sequence</source>
        <translation>Das nächste Spiel der Serie spielen</translation>
    </message>
    <message>
        <source>Finish this sequence</source>
        <translation>Diese Serie beenden</translation>
    </message>
    <message>
        <source>Exit the sequence</source>
        <translation>Serie verlassen</translation>
    </message>
    <message>
        <source>Continue playing the current game</source>
        <translation>Das aktuelle Spiel weiterspielen</translation>
    </message>
    <message>
        <source>Unfinished game sequence: %1</source>
        <translation>Unvollendete Spielserie: %1</translation>
    </message>
</context>
<context>
    <name>quillon::TstatGraph</name>
    <message>
        <source>Win/Loss graph for %1</source>
        <translation>Gewinne und Verluste für %1</translation>
    </message>
</context>
</TS>
