<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AttemptCounts</name>
    <message>
        <source>1 move</source>
        <translation>1 Zug</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 Züge</translation>
    </message>
    <message>
        <source>no best yet</source>
        <translation>noch kein Rekord</translation>
    </message>
    <message>
        <source>best %1 %2</source>
        <translation>Rekord %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 with help</source>
        <translation>%1 %2 mit Hilfe</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>Rekord %1</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Usage: brimvale-check [--werror] FILE...
Checks Brimvale level-set files exactly as the game reads them and reports
each finding with its place, one line each:

  FILE:LINE:COL: error: level 3 &quot;Crate Lane&quot;, object row 5, column 7: &quot;7x&quot; is not a tile code

then a summary line per file. Errors are faults that keep a level from
playing as its author meant, warnings are most likely mistakes, notes are
unusual but legal and never fail a check. Rows and columns count from 0,
file lines and columns from 1. A FILE of - is read from standard input.

Options:
  --werror    count warnings as errors
  --help      show this help and exit
  --version   show the version and exit

Exit status: 0 when no file has an error, 1 when one has, 2 when a file
cannot be read or the command line is wrong.
</source>
        <translation>Aufruf: brimvale-check [--werror] DATEI...
Prüft Brimvale-Levelsammlungen genau so, wie das Spiel sie liest, und meldet
jeden Befund mit seiner Stelle, eine Zeile je Befund:

  DATEI:ZEILE:SPALTE: Fehler: Level 3 „Crate Lane“, Objektzeile 5, Spalte 7: „7x“ ist kein Kachelcode

danach eine Zusammenfassung je Datei. Fehler verhindern, dass ein Level so
spielt, wie sein Autor es meinte; Warnungen sind höchstwahrscheinlich
Versehen; Hinweise sind ungewöhnlich, aber erlaubt, und lassen eine Prüfung
nie scheitern. Zeilen und Spalten des Spielfelds zählen ab 0, Zeilen und
Spalten der Datei ab 1. Eine DATEI „-“ wird von der Standardeingabe gelesen.

Optionen:
  --werror    Warnungen als Fehler zählen
  --help      diese Hilfe zeigen und beenden
  --version   die Version zeigen und beenden

Rückgabewert: 0, wenn keine Datei einen Fehler hat, 1, wenn eine einen hat,
2, wenn eine Datei nicht gelesen werden kann oder die Befehlszeile falsch ist.
</translation>
    </message>
    <message>
        <source>%1: fails: %2, %3, %4, %5</source>
        <translation>%1: nicht bestanden: %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: passes: %2, %3, %4, %5</source>
        <translation>%1: bestanden: %2, %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <comment>%n level</comment>
        <translation>
            <numerusform>%n Level</numerusform>
            <numerusform>%n Level</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <comment>%n warning</comment>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>%n note</comment>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message>
        <source>Try &apos;brimvale-check --help&apos; for more information.</source>
        <translation>„brimvale-check --help“ zeigt mehr.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>no level-set file given</source>
        <translation>keine Levelsammlung angegeben</translation>
    </message>
    <message>
        <source>%1: error: cannot be read: %2</source>
        <translation>%1: Fehler: kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;, floor row %3, column %4</source>
        <translation>Level %1 „%2“, Bodenzeile %3, Spalte %4</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;, object row %3, column %4</source>
        <translation>Level %1 „%2“, Objektzeile %3, Spalte %4</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;, floor row %3</source>
        <translation>Level %1 „%2“, Bodenzeile %3</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;, object row %3</source>
        <translation>Level %1 „%2“, Objektzeile %3</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;, column %3</source>
        <translation>Level %1 „%2“, Spalte %3</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;</source>
        <translation>Level %1 „%2“</translation>
    </message>
    <message>
        <source>%1 (%2 cells; this is the first)</source>
        <translation>%1 (%2 Felder; dies ist das erste)</translation>
    </message>
    <message>
        <source>the game ignores &quot;%1&quot; after the closing quote</source>
        <translation>das Spiel übergeht „%1“ nach dem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>the level has no name: its caption is blank and only an empty password leads to it</source>
        <translation>das Level hat keinen Namen: seine Titelleiste ist leer, und nur ein leeres Passwort führt hin</translation>
    </message>
    <message>
        <source>level %1 has the same name, so the password leads only to level %1</source>
        <translation>Level %1 hat denselben Namen, also führt das Passwort nur zu Level %1</translation>
    </message>
    <message>
        <source>the name begins with a space, which the password must hold too</source>
        <translation>der Name beginnt mit einem Leerzeichen, das auch das Passwort enthalten muss</translation>
    </message>
    <message>
        <source>the name ends with a space, which the password must hold too</source>
        <translation>der Name endet mit einem Leerzeichen, das auch das Passwort enthalten muss</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tile code</source>
        <translation>„%1“ ist kein Kachelcode</translation>
    </message>
    <message>
        <source>the row has %1 characters, not 30</source>
        <translation>die Zeile hat %1 Zeichen statt 30</translation>
    </message>
    <message>
        <source>%1: the game ignores those after the 30th</source>
        <translation>%1: das Spiel übergeht alle nach dem 30.</translation>
    </message>
    <message>
        <source>%1: column 14 is incomplete</source>
        <translation>%1: Spalte 14 ist unvollständig</translation>
    </message>
    <message>
        <source>%1: columns %2 to 14 are incomplete</source>
        <translation>%1: die Spalten %2 bis 14 sind unvollständig</translation>
    </message>
    <message>
        <source>no character: the object layer holds no start &quot;16&quot; (nor &quot;18&quot; or &quot;99&quot;), so the arrow keys move nothing</source>
        <translation>keine Spielfigur: die Objektebene hat kein Startfeld „16“ (auch kein „18“ oder „99“), die Pfeiltasten bewegen also nichts</translation>
    </message>
    <message>
        <source>%1 characters on the board: every arrow key moves each of them</source>
        <translation>%1 Spielfiguren auf dem Feld: jede Pfeiltaste bewegt jede von ihnen</translation>
    </message>
    <message>
        <source>the character begins as &quot;%1&quot;, not on a start square &quot;16&quot;</source>
        <translation>die Spielfigur beginnt als „%1“, nicht auf einem Startfeld „16“</translation>
    </message>
    <message>
        <source>no exit &quot;17&quot; and no credits token &quot;45&quot;: the level cannot be won</source>
        <translation>kein Ausgang „17“ und keine Abspann-Marke „45“: das Level ist nicht zu gewinnen</translation>
    </message>
    <message>
        <source>the credits token &quot;45&quot; does nothing here: only the game&apos;s own set, a file named &quot;Brimvale.txt&quot;, has credits</source>
        <translation>die Abspann-Marke „45“ bewirkt hier nichts: nur die eigene Sammlung des Spiels, eine Datei namens „Brimvale.txt“, hat einen Abspann</translation>
    </message>
    <message>
        <source>the credits token ends the game before the last level</source>
        <translation>die Abspann-Marke beendet das Spiel vor dem letzten Level</translation>
    </message>
    <message>
        <source>the level message can never be read: the floor has no message square &quot;30&quot;</source>
        <translation>die Levelnachricht ist nie zu lesen: der Boden hat kein Nachrichtenfeld „30“</translation>
    </message>
    <message>
        <source>this message square shows an empty message: the level has none</source>
        <translation>dieses Nachrichtenfeld zeigt eine leere Nachricht: das Level hat keine</translation>
    </message>
    <message>
        <source>&quot;00&quot; is no floor tile: the cell shows black wherever no object stands on it</source>
        <translation>„00“ ist keine Bodenkachel: das Feld ist schwarz, wo kein Objekt darauf steht</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2 is a floor tile, here on the object layer</source>
        <translation>„%1“ %2 ist eine Bodenkachel, hier auf der Objektebene</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2 is an object tile, here on the floor layer</source>
        <translation>„%1“ %2 ist eine Objektkachel, hier auf der Bodenebene</translation>
    </message>
    <message>
        <source>%1 (and %2 more on this line)</source>
        <translation>%1 (und %2 weitere in dieser Zeile)</translation>
    </message>
    <message>
        <source>the control character %1 is not text</source>
        <translation>das Steuerzeichen %1 ist kein Text</translation>
    </message>
    <message>
        <source>the file holds %1 levels; the game plays the first 100 and drops level 101</source>
        <translation>die Datei enthält %1 Level; das Spiel spielt die ersten 100 und lässt Level 101 weg</translation>
    </message>
    <message>
        <source>the file holds %1 levels; the game plays the first 100 and drops levels 101 to %1</source>
        <translation>die Datei enthält %1 Level; das Spiel spielt die ersten 100 und lässt die Level 101 bis %1 weg</translation>
    </message>
    <message numerus="yes">
        <source>%n items with nothing in them after the last level (blank lines at the end?): the game ignores them</source>
        <comment>%n item with nothing in it after the last level (blank lines at the end?): the game ignores it</comment>
        <translation>
            <numerusform>%n leerer Eintrag nach dem letzten Level (Leerzeilen am Ende?): das Spiel übergeht ihn</numerusform>
            <numerusform>%n leere Einträge nach dem letzten Level (Leerzeilen am Ende?): das Spiel übergeht sie</numerusform>
        </translation>
    </message>
    <message>
        <source>the last level is incomplete: %1 left over after level %2 (a level takes 32); the game ignores them</source>
        <translation>das letzte Level ist unvollständig: %1 übrig nach Level %2 (ein Level hat 32); das Spiel übergeht sie</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <comment>%n item</comment>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is not a Brimvale level set: %1</source>
        <translation>die Datei ist keine Brimvale-Levelsammlung: %1</translation>
    </message>
    <message>
        <source>this double quote is never closed, so the game refuses the file</source>
        <translation>dieses Anführungszeichen wird nie geschlossen, also lehnt das Spiel die Datei ab</translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n items and no whole level (a level takes 32), so the game refuses it</source>
        <comment>the file holds %n item and no whole level (a level takes 32), so the game refuses it</comment>
        <translation>
            <numerusform>die Datei enthält %n Eintrag und kein ganzes Level (ein Level hat 32), also lehnt das Spiel sie ab</numerusform>
            <numerusform>die Datei enthält %n Einträge und kein ganzes Level (ein Level hat 32), also lehnt das Spiel sie ab</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is not UTF-8: the game reads it as Windows-1252</source>
        <translation>die Datei ist nicht UTF-8: das Spiel liest sie als Windows-1252</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>a folder or a device, not a file</source>
        <translation>ein Ordner oder ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>this quoted text runs over the end of its line to the double quote at %1: the game keeps the line end in it</source>
        <translation>dieser Text in Anführungszeichen reicht über das Zeilenende bis zum Anführungszeichen in %1: das Spiel behält den Zeilenumbruch darin</translation>
    </message>
    <message>
        <source>this double quote is closed only by the one at %1, past the end of its line: its closing quote is most likely lost, and every item after it has moved (%2, %3 and %4 after it follow from it)</source>
        <translation>dieses Anführungszeichen wird erst von dem in %1 geschlossen, hinter dem Ende seiner Zeile: sein schließendes Anführungszeichen fehlt wohl, und jeder Eintrag danach ist verrutscht (%2, %3 und %4 danach folgen daraus)</translation>
    </message>
    <message>
        <source>this double quote is closed only by the one at %1, which opens the next item: its closing quote is most likely lost, and every item after it has moved (%2, %3 and %4 after it follow from it)</source>
        <translation>dieses Anführungszeichen wird erst von dem in %1 geschlossen, das den nächsten Eintrag öffnet: sein schließendes Anführungszeichen fehlt wohl, und jeder Eintrag danach ist verrutscht (%2, %3 und %4 danach folgen daraus)</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <comment>%n warning</comment>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>%n note</comment>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;brimvale --help&apos;.</source>
        <translation>„brimvale --help“ zeigt mehr.</translation>
    </message>
    <message>
        <source>Brimvale, a tile puzzle game: walk to the exit of every level of a level set.
With FILE the game starts on that level set instead of asking for one.</source>
        <translation>Brimvale, ein Kachel-Rätselspiel: Lauf zum Ausgang jedes Levels einer Levelsammlung.
Mit FILE beginnt das Spiel mit dieser Levelsammlung, statt nach einer zu fragen.</translation>
    </message>
    <message>
        <source>Start on level N, or on the level named NAME, as Password would.</source>
        <translation>Auf Level N oder auf dem Level namens NAME beginnen, wie das Passwort es täte.</translation>
    </message>
    <message>
        <source>Write the game to SCRIPT as it is played, a script that brimvale-script replays to the same board (for a bug report).</source>
        <translation>Das Spiel beim Spielen in SCRIPT aufzeichnen, ein Skript, das brimvale-script bis zum selben Spielfeld abspielt (für einen Fehlerbericht).</translation>
    </message>
    <message>
        <source>Play SCRIPT back in the window at its own pace; a key pressed meanwhile stops it and hands the game to you.</source>
        <translation>SCRIPT im Fenster in seinem eigenen Tempo abspielen; eine Taste dabei hält es an und übergibt dir das Spiel.</translation>
    </message>
    <message>
        <source>Show the board at zoom N (1 to 6) in this game, without remembering it.</source>
        <translation>Das Spielfeld in diesem Spiel mit Zoom N (1 bis 6) zeigen, ohne ihn zu merken.</translation>
    </message>
    <message>
        <source>Name the level set PATH in the game&apos;s messages (the level editor plays a copy of the file it edits).</source>
        <translation>Die Levelsammlung in den Meldungen des Spiels PATH nennen (der Level-Editor spielt eine Kopie der Datei, die er bearbeitet).</translation>
    </message>
    <message>
        <source>Started by the level editor: each line on standard input, ZOOM, LEVEL, SHOWN-AS and FILE between tabs, plays another level in this window.</source>
        <translation>Vom Level-Editor gestartet: jede Zeile der Standardeingabe, ZOOM, LEVEL, SHOWN-AS und FILE durch Tabulatoren getrennt, spielt ein weiteres Level in diesem Fenster.</translation>
    </message>
    <message>
        <source>Play without the records: nothing is read from them or written to them, and the game does not continue where it was left.</source>
        <translation>Ohne die Aufzeichnungen spielen: nichts wird aus ihnen gelesen oder in sie geschrieben, und das Spiel macht nicht dort weiter, wo es verlassen wurde.</translation>
    </message>
    <message>
        <source>A level-set file to play.</source>
        <translation>Eine Levelsammlung zum Spielen.</translation>
    </message>
    <message>
        <source>one level-set file at most, not %1</source>
        <translation>höchstens eine Levelsammlung, nicht %1</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--replay plays a whole recorded game: it takes no FILE and no --level</source>
        <translation>--replay spielt ein ganzes aufgezeichnetes Spiel: es nimmt keine DATEI und kein --level</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 6, not &apos;%1&apos;</source>
        <translation>--zoom nimmt eine ganze Zahl von 1 bis 6, nicht „%1“</translation>
    </message>
    <message>
        <source>--record would write over the script that --replay plays</source>
        <translation>--record würde das Skript überschreiben, das --replay abspielt</translation>
    </message>
    <message>
        <source>--record would write over the level set it plays</source>
        <translation>--record würde die Levelsammlung überschreiben, die es spielt</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>CREDITS:</source>
        <translation>ABSPANN:</translation>
    </message>
    <message>
        <source>Programming:</source>
        <translation>Programmierung:</translation>
    </message>
    <message>
        <source>The Brimvale team</source>
        <translation>Das Brimvale-Team</translation>
    </message>
    <message>
        <source>Graphic Design:</source>
        <translation>Grafik:</translation>
    </message>
    <message>
        <source>Credits Design:</source>
        <translation>Gestaltung des Abspanns:</translation>
    </message>
    <message>
        <source>Original Idea:</source>
        <translation>Ursprüngliche Idee:</translation>
    </message>
    <message>
        <source>Distribution:</source>
        <translation>Vertrieb:</translation>
    </message>
    <message>
        <source>Special Thanks to:</source>
        <translation>Besonderer Dank an:</translation>
    </message>
    <message>
        <source>Everyone who played these levels, and everyone who builds level sets of their own.</source>
        <translation>Alle, die diese Level gespielt haben, und alle, die eigene Levelsammlungen bauen.</translation>
    </message>
    <message>
        <source>Thanks for playing Brimvale! Get a level-set editor, build level sets of your own and send them in, so that other players can enjoy them too.</source>
        <translation>Danke, dass du Brimvale gespielt hast! Hol dir einen Level-Editor, bau eigene Levelsammlungen und schick sie ein, damit auch andere Spieler Freude daran haben.</translation>
    </message>
</context>
<context>
    <name>CreditsWindow</name>
    <message>
        <source>THE END</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Brimvale Credits</source>
        <translation>Brimvale – Abspann</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Makes and changes Brimvale level sets: paint both layers of every level with the game&apos;s tiles, name the levels, try them in the game and let the solver prove them.</source>
        <translation>Erstellt und ändert Brimvale-Levelsammlungen: Bemale beide Ebenen jedes Levels mit den Kacheln des Spiels, benenne die Level, probiere sie im Spiel aus und lass den Löser sie beweisen.</translation>
    </message>
    <message>
        <source>The level set to open (a new one if none).</source>
        <translation>Die zu öffnende Levelsammlung (eine neue, wenn keine angegeben ist).</translation>
    </message>
    <message>
        <source>one level set at a time</source>
        <translation>immer nur eine Levelsammlung</translation>
    </message>
    <message>
        <source>Brimvale Editor</source>
        <translation>Brimvale-Editor</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Copy &amp;Web Link</source>
        <translation>&amp;Weblink kopieren</translation>
    </message>
    <message>
        <source>Puts a link on the clipboard that opens the set, at the level shown, in the browser version of the game</source>
        <translation>Legt einen Link in die Zwischenablage, der die Sammlung beim gezeigten Level in der Browser-Version des Spiels öffnet</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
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
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>The copied cells become the brush&apos;s stamp: click where they go.</source>
        <translation>Die kopierten Felder werden zum Stempel des Pinsels: Klicke, wohin sie kommen.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <source>&amp;Mirror Left to Right</source>
        <translation>&amp;Spiegeln links–rechts</translation>
    </message>
    <message>
        <source>R&amp;otate Clockwise</source>
        <translation>Im Uhrzeigersinn &amp;drehen</translation>
    </message>
    <message>
        <source>Rotate Anticloc&amp;kwise</source>
        <translation>&amp;Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Stamp &amp;Brush</source>
        <translation>Stempel&amp;pinsel</translation>
    </message>
    <message>
        <source>Paints the stamp, the tile chosen or a block captured with the right button, on every cell the mouse drags over; Shift+click draws a straight line from the last cell painted.</source>
        <translation>Malt den Stempel – die gewählte Kachel oder einen mit der rechten Maustaste aufgenommenen Block – auf jedes Feld, über das die Maus zieht; Umschalt+Klick zieht eine gerade Linie vom zuletzt bemalten Feld.</translation>
    </message>
    <message>
        <source>&amp;Eraser</source>
        <translation>&amp;Radierer</translation>
    </message>
    <message>
        <source>Takes the objects away; with the floor shown alone, puts grass back.</source>
        <translation>Nimmt die Objekte weg; ist nur der Boden zu sehen, legt er wieder Gras.</translation>
    </message>
    <message>
        <source>B&amp;ucket Fill</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>Fills the cells joined to the one clicked that look the same, inside the selection when there is one.</source>
        <translation>Füllt die mit dem angeklickten Feld verbundenen Felder, die gleich aussehen, innerhalb der Auswahl, wenn es eine gibt.</translation>
    </message>
    <message>
        <source>Shape &amp;Fill</source>
        <translation>Rech&amp;teck füllen</translation>
    </message>
    <message>
        <source>Fills the rectangle dragged out with the stamp.</source>
        <translation>Füllt das aufgezogene Rechteck mit dem Stempel.</translation>
    </message>
    <message>
        <source>&amp;Rectangle Select</source>
        <translation>Rechteck aus&amp;wählen</translation>
    </message>
    <message>
        <source>Selects a rectangle to cut, copy, clear or turn.</source>
        <translation>Wählt ein Rechteck zum Ausschneiden, Kopieren, Leeren oder Drehen aus.</translation>
    </message>
    <message>
        <source>&amp;Select Same Tile</source>
        <translation>&amp;Gleiche Kacheln auswählen</translation>
    </message>
    <message>
        <source>Selects every cell that looks like the one clicked.</source>
        <translation>Wählt jedes Feld aus, das aussieht wie das angeklickte.</translation>
    </message>
    <message>
        <source>P&amp;icker</source>
        <translation>P&amp;ipette</translation>
    </message>
    <message>
        <source>Takes the tile of the cell clicked, then paints with the brush. The right button picks with any tool.</source>
        <translation>Nimmt die Kachel des angeklickten Felds und malt dann mit dem Pinsel. Die rechte Maustaste nimmt mit jedem Werkzeug auf.</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>Level &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Duplicate Level</source>
        <translation>Level &amp;verdoppeln</translation>
    </message>
    <message>
        <source>De&amp;lete Level</source>
        <translation>Level &amp;löschen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Play in Place</source>
        <translation>Vor Ort &amp;spielen</translation>
    </message>
    <message>
        <source>The level is played in the board itself, by the game&apos;s rules; Escape returns to editing</source>
        <translation>Das Level wird im Spielfeld selbst gespielt, nach den Regeln des Spiels; Escape kehrt zum Bearbeiten zurück</translation>
    </message>
    <message>
        <source>&amp;Test-Play in the Game Window</source>
        <translation>&amp;Probespiel im Spielfenster</translation>
    </message>
    <message>
        <source>The game plays this level, unsaved edits and all, in one window of its own</source>
        <translation>Das Spiel spielt dieses Level samt ungespeicherter Änderungen in einem eigenen Fenster</translation>
    </message>
    <message>
        <source>Pro&amp;ve</source>
        <translation>&amp;Beweisen</translation>
    </message>
    <message>
        <source>&amp;Cancel Proof</source>
        <translation>Beweis &amp;abbrechen</translation>
    </message>
    <message>
        <source>Save Pro&amp;of...</source>
        <translation>Beweis spei&amp;chern...</translation>
    </message>
    <message>
        <source>&amp;Next Level</source>
        <translation>&amp;Nächstes Level</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>The largest zoom at which the whole board is in view</source>
        <translation>Der größte Zoom, bei dem das ganze Spielfeld zu sehen ist</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>&amp;Both Layers</source>
        <translation>&amp;Beide Ebenen</translation>
    </message>
    <message>
        <source>F&amp;loor Only</source>
        <translation>Nur Bo&amp;den</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>About Brimvale Editor</source>
        <translation>Über den Brimvale-Editor</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brimvale Editor %1&lt;/b&gt;&lt;p&gt;Makes and changes Brimvale level sets: paint the tiles, name the levels, play them and prove them.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Brimvale-Editor %1&lt;/b&gt;&lt;p&gt;Erstellt und ändert Brimvale-Levelsammlungen: Kacheln malen, Level benennen, spielen und beweisen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Beweis</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot;: Backspace takes a move back, Shift+Backspace rewinds, Escape returns to editing.</source>
        <translation>„%1“ wird gespielt: Rücktaste nimmt einen Zug zurück, Umschalt+Rücktaste spult zurück, Escape kehrt zum Bearbeiten zurück.</translation>
    </message>
    <message>
        <source>The world waits: a key goes on from here; Ctrl+Y redoes.</source>
        <translation>Die Welt wartet: eine Taste spielt von hier weiter; Strg+Y stellt wieder her.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Web Link Address</source>
        <translation>Weblink-Adresse</translation>
    </message>
    <message>
        <source>The address where the browser version of the game is served:</source>
        <translation>Die Adresse, unter der die Browser-Version des Spiels bereitsteht:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http:// or https://).</source>
        <translation>„%1“ ist keine Webadresse (http:// oder https://).</translation>
    </message>
    <message>
        <source>A link to level %1 &quot;%2&quot;, with the whole set in it (%3 characters), is on the clipboard.</source>
        <translation>Ein Link zu Level %1 „%2“ samt der ganzen Sammlung (%3 Zeichen) liegt in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Pick the tile under the mouse</source>
        <translation>Die Kachel unter der Maus aufnehmen</translation>
    </message>
    <message>
        <source>Right-drag</source>
        <translation>Rechts ziehen</translation>
    </message>
    <message>
        <source>Capture the cells as the brush&apos;s stamp</source>
        <translation>Die Felder als Stempel des Pinsels aufnehmen</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation>Umschalt+Klick</translation>
    </message>
    <message>
        <source>A straight line from the last cell painted</source>
        <translation>Eine gerade Linie vom zuletzt bemalten Feld</translation>
    </message>
    <message>
        <source>Ctrl+wheel</source>
        <translation>Strg+Mausrad</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Findings (%1)</source>
        <translation>Befunde (%1)</translation>
    </message>
    <message>
        <source>Test-Play</source>
        <translation>Probespiel</translation>
    </message>
    <message>
        <source>Level %1 opened in the game, with the edits not yet saved.</source>
        <translation>Level %1 im Spiel geöffnet, mit den noch nicht gespeicherten Änderungen.</translation>
    </message>
    <message>
        <source>Level %1 opened in the game.</source>
        <translation>Level %1 im Spiel geöffnet.</translation>
    </message>
    <message>
        <source>Play in Place</source>
        <translation>Vor Ort spielen</translation>
    </message>
    <message>
        <source>Back to editing.</source>
        <translation>Zurück beim Bearbeiten.</translation>
    </message>
    <message>
        <source>%1 Back to editing.</source>
        <translation>%1 Zurück beim Bearbeiten.</translation>
    </message>
    <message>
        <source>Web Link A&amp;ddress...</source>
        <translation>Web&amp;link-Adresse...</translation>
    </message>
    <message>
        <source>Mirror Top to &amp;Bottom</source>
        <translation>Spiegeln &amp;oben–unten</translation>
    </message>
    <message>
        <source>P&amp;revious Level</source>
        <translation>Vo&amp;riges Level</translation>
    </message>
    <message>
        <source>Objects over &amp;Dimmed Floor</source>
        <translation>Ob&amp;jekte über gedimmtem Boden</translation>
    </message>
    <message>
        <source>The solver searches for a shortest win of this level</source>
        <translation>Der Löser sucht einen kürzesten Sieg in diesem Level</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Zoom %1×</source>
        <translation>Zoom %1×</translation>
    </message>
    <message>
        <source>Row %1, column %2 · floor %3 · object %4</source>
        <translation>Zeile %1, Spalte %2 · Boden %3 · Objekt %4</translation>
    </message>
    <message>
        <source>%1[*] — Brimvale Editor</source>
        <translation>%1[*] – Brimvale-Editor</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>FileControl</name>
    <message>
        <source>File Changed on Disk</source>
        <translation>Datei auf der Platte geändert</translation>
    </message>
    <message>
        <source>Another program has changed &quot;%1&quot; since the editor last read or saved it.</source>
        <translation>Ein anderes Programm hat „%1“ geändert, seit der Editor sie zuletzt gelesen oder gespeichert hat.</translation>
    </message>
    <message>
        <source>Reload it, and lose the edits not yet saved, or keep editing yours?</source>
        <translation>Neu laden und die ungespeicherten Änderungen verlieren, oder mit deinen weiterarbeiten?</translation>
    </message>
    <message>
        <source>Reload it, or keep the levels shown?</source>
        <translation>Neu laden, oder die gezeigten Level behalten?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>Save over the other program&apos;s changes?</source>
        <translation>Über die Änderungen des anderen Programms speichern?</translation>
    </message>
    <message>
        <source>&amp;Save Over Them</source>
        <translation>&amp;Darüber speichern</translation>
    </message>
    <message>
        <source>The unsaved edits could not be kept for recovery: %1</source>
        <translation>Die ungespeicherten Änderungen konnten nicht zur Wiederherstellung gesichert werden: %1</translation>
    </message>
    <message>
        <source>a new level set</source>
        <translation>eine neue Levelsammlung</translation>
    </message>
    <message>
        <source>Recover Unsaved Edits</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>The editor ended before the edits to %1 were saved. They were kept at %2.</source>
        <translation>Der Editor wurde beendet, bevor die Änderungen an %1 gespeichert waren. Sie wurden in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Recover them? They open as unsaved edits; the file itself is as it was.</source>
        <translation>Wiederherstellen? Sie öffnen sich als ungespeicherte Änderungen; die Datei selbst ist unverändert.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard Them</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>Level sets (*.txt);;All files (*)</source>
        <translation>Levelsammlungen (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Level Set</source>
        <translation>Levelsammlung öffnen</translation>
    </message>
    <message>
        <source>Save Level Set As</source>
        <translation>Levelsammlung speichern unter</translation>
    </message>
    <message>
        <source>Untitled.txt</source>
        <translation>Unbenannt.txt</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; has changes that are not saved.</source>
        <translation>Die Levelsammlung „%1“ hat Änderungen, die nicht gespeichert sind.</translation>
    </message>
    <message>
        <source>Save them before going on?</source>
        <translation>Vorher speichern?</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>Too Many Levels</source>
        <translation>Zu viele Level</translation>
    </message>
    <message>
        <source>Saving keeps only these 100.</source>
        <translation>Beim Speichern bleiben nur diese 100.</translation>
    </message>
    <message>
        <source>Cannot Save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>The level set could not be saved as &quot;%1&quot;: %2.

Nothing was written, and your edits are kept.</source>
        <translation>Die Levelsammlung konnte nicht als „%1“ gespeichert werden: %2.

Es wurde nichts geschrieben, und deine Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Saved in UTF-8: a name or message no longer fits Windows-1252.</source>
        <translation>In UTF-8 gespeichert: ein Name oder eine Nachricht passt nicht mehr in Windows-1252.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>File Removed from Disk</source>
        <translation>Datei von der Platte entfernt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer on disk: another program has removed or renamed it.</source>
        <translation>„%1“ ist nicht mehr auf der Platte: ein anderes Programm hat die Datei entfernt oder umbenannt.</translation>
    </message>
    <message>
        <source>The levels shown are kept as unsaved edits: save them to write the file again.</source>
        <translation>Die gezeigten Level bleiben als ungespeicherte Änderungen erhalten: speichere sie, um die Datei wieder zu schreiben.</translation>
    </message>
</context>
<context>
    <name>FindingsPanel</name>
    <message>
        <source>Severity</source>
        <translation>Schwere</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>no errors</source>
        <translation>keine Fehler</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>no warnings</source>
        <translation>keine Warnungen</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>keine Hinweise</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 Hinweis</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 Hinweise</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Brimvale: Password Entry</source>
        <translation>Brimvale: Passwort eingeben</translation>
    </message>
    <message>
        <source>Enter a password here. If the name matches the name of a level, you will move to that level.</source>
        <translation>Gib hier ein Passwort ein. Stimmt es mit dem Namen eines Levels überein, geht es zu diesem Level.</translation>
    </message>
    <message>
        <source>You are amazing! You have beaten all of the levels in %1!!!!!</source>
        <translation>Unglaublich! Du hast alle Level in %1 geschafft!!!!!</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>Excuse me, but I believe you&apos;re dead...</source>
        <translation>Verzeihung, aber ich glaube, du bist tot...</translation>
    </message>
    <message>
        <source>You beat the level! Cool!</source>
        <translation>Level geschafft! Cool!</translation>
    </message>
    <message>
        <source>You&apos;re the master of Brimvale!</source>
        <translation>Du bist der Meister von Brimvale!</translation>
    </message>
    <message>
        <source>You have finished Brimvale! Wow!</source>
        <translation>Du hast Brimvale durchgespielt! Wow!</translation>
    </message>
    <message>
        <source>Brimvale!</source>
        <translation>Brimvale!</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>About Brimvale</source>
        <translation>Über Brimvale</translation>
    </message>
    <message>
        <source>Brimvale version %1
Made by the Brimvale team.</source>
        <translation>Brimvale Version %1
Gemacht vom Brimvale-Team.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brimvale Help</source>
        <translation>Brimvale-Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HintControls</name>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Warn When a Level Can No Longer Be Won</source>
        <translation>&amp;Warnen, wenn ein Level nicht mehr zu gewinnen ist</translation>
    </message>
    <message>
        <source>No hints on this level: %1</source>
        <translation>Keine Tipps in diesem Level: %1</translation>
    </message>
    <message>
        <source>Looking for a hint...</source>
        <translation>Suche einen Tipp...</translation>
    </message>
    <message>
        <source>No hint found in %1 s</source>
        <translation>Kein Tipp in %1 s gefunden</translation>
    </message>
    <message>
        <source>No hint found: the search ran out of room</source>
        <translation>Kein Tipp gefunden: der Suche ging der Platz aus</translation>
    </message>
    <message>
        <source>No hint found: %1</source>
        <translation>Kein Tipp gefunden: %1</translation>
    </message>
    <message>
        <source>No hint: no way to win was found while the random enemies stand still</source>
        <translation>Kein Tipp: solange die Zufallsgegner stillstehen, fand sich kein Weg zum Sieg</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>up</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>down</source>
        <translation>runter</translation>
    </message>
    <message>
        <source>fire (%1)</source>
        <translation>schießen (%1)</translation>
    </message>
    <message>
        <source>set off a bomb (%1)</source>
        <translation>eine Bombe zünden (%1)</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>warten</translation>
    </message>
    <message>
        <source>1 move to the win.</source>
        <translation>1 Zug bis zum Sieg.</translation>
    </message>
    <message>
        <source>%1 moves to the win.</source>
        <translation>%1 Züge bis zum Sieg.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Tipp: %1.</translation>
    </message>
    <message>
        <source>Hint: the next %1 moves: %2.</source>
        <translation>Tipp: die nächsten %1 Züge: %2.</translation>
    </message>
    <message>
        <source>The whole way: 1 move.</source>
        <translation>Der ganze Weg: 1 Zug.</translation>
    </message>
    <message>
        <source>The whole way: %1 moves.</source>
        <translation>Der ganze Weg: %1 Züge.</translation>
    </message>
    <message>
        <source>Any key stops the preview.</source>
        <translation>Jede Taste beendet die Vorschau.</translation>
    </message>
    <message>
        <source>It needs quick keys: one at every tick.</source>
        <translation>Dafür braucht es schnelle Tasten: eine bei jedem Takt.</translation>
    </message>
    <message>
        <source>Random enemies may spoil it.</source>
        <translation>Zufallsgegner können ihn vereiteln.</translation>
    </message>
    <message>
        <source>This level can no longer be won: press Backspace to take moves back, or R to restart</source>
        <translation>Dieses Level ist nicht mehr zu gewinnen: Rücktaste nimmt Züge zurück, R beginnt neu</translation>
    </message>
    <message>
        <source>the solver cannot play it</source>
        <translation>der Löser kann es nicht spielen</translation>
    </message>
    <message>
        <source>No hint: no way to win was found at one key a tick; quicker keys may still win</source>
        <translation>Kein Tipp: bei einer Taste je Takt fand sich kein Weg zum Sieg; mit schnelleren Tasten ist er vielleicht noch zu gewinnen</translation>
    </message>
</context>
<context>
    <name>KeyAction</name>
    <message>
        <source>Move left</source>
        <translation>Nach links gehen</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts gehen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben gehen</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten gehen</translation>
    </message>
    <message>
        <source>Fire the gun</source>
        <translation>Mit der Pistole schießen</translation>
    </message>
    <message>
        <source>Set off a bomb</source>
        <translation>Eine Bombe zünden</translation>
    </message>
    <message>
        <source>Restart the level</source>
        <translation>Level neu beginnen</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Brimvale</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Speed 100 %</source>
        <translation>Tempo 100 %</translation>
    </message>
    <message>
        <source>Speed 75 %</source>
        <translation>Tempo 75 %</translation>
    </message>
    <message>
        <source>Speed 50 %</source>
        <translation>Tempo 50 %</translation>
    </message>
    <message>
        <source>Show Floors Under Objects</source>
        <translation>Boden unter Objekten zeigen</translation>
    </message>
    <message>
        <source>Colour Marks</source>
        <translation>Farbmarken</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Tasten...</translation>
    </message>
    <message>
        <source>Volume 25 %</source>
        <translation>Lautstärke 25 %</translation>
    </message>
    <message>
        <source>Volume 50 %</source>
        <translation>Lautstärke 50 %</translation>
    </message>
    <message>
        <source>Volume 75 %</source>
        <translation>Lautstärke 75 %</translation>
    </message>
    <message>
        <source>Volume 100 %</source>
        <translation>Lautstärke 100 %</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Levels...</source>
        <translation>Level...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Rewind (hold)</source>
        <translation>Zurückspulen (halten)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Gamepad Buttons...</source>
        <translation>Gamepad-Tasten...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Warn When a Level Can No Longer Be Won</source>
        <translation>Warnen, wenn ein Level nicht mehr zu gewinnen ist</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>There is no such action.</source>
        <translation>Diese Aktion gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is already the key for “%2”.</source>
        <translation>%1 ist schon die Taste für „%2“.</translation>
    </message>
    <message>
        <source>Press a single key, with or without Ctrl, Shift or Alt.</source>
        <translation>Drück eine einzelne Taste, mit oder ohne Strg, Umschalt oder Alt.</translation>
    </message>
    <message>
        <source>Shift, Ctrl and Alt go with another key.</source>
        <translation>Umschalt, Strg und Alt gehören zu einer anderen Taste.</translation>
    </message>
    <message>
        <source>Escape is kept for leaving full screen and closing boxes.</source>
        <translation>Escape bleibt dem Verlassen des Vollbilds und dem Schließen von Fenstern vorbehalten.</translation>
    </message>
    <message>
        <source>Alt and a letter open the menus.</source>
        <translation>Alt und ein Buchstabe öffnen die Menüs.</translation>
    </message>
    <message>
        <source>W A S D and the arrows</source>
        <translation>W A S D und die Pfeiltasten</translation>
    </message>
    <message>
        <source>H J K L and the arrows</source>
        <translation>H J K L und die Pfeiltasten</translation>
    </message>
    <message>
        <source>The keypad&apos;s 8 4 6 2 and the arrows</source>
        <translation>8 4 6 2 des Ziffernblocks und die Pfeiltasten</translation>
    </message>
    <message>
        <source>The arrows alone</source>
        <translation>Nur die Pfeiltasten</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>New Key</source>
        <translation>Neue Taste</translation>
    </message>
    <message>
        <source>Press the new key for “%1”.
Escape: no new key.</source>
        <translation>Drück die neue Taste für „%1“.
Escape: keine neue Taste.</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Add Key...</source>
        <translation>Taste &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove Key</source>
        <translation>Taste &amp;entfernen</translation>
    </message>
    <message>
        <source>Reset All to &amp;Defaults</source>
        <translation>Alle auf &amp;Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>&amp;Moves:</source>
        <translation>&amp;Bewegen:</translation>
    </message>
    <message>
        <source>Choose a layout for the four moves</source>
        <translation>Wähle eine Belegung für die vier Richtungen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Keys of the chosen action:</source>
        <translation>Tasten der gewählten Aktion:</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Brimvale speaks %1 from its next start. The level editor does too.</source>
        <translation>Brimvale spricht ab dem nächsten Start %1. Der Level-Editor auch.</translation>
    </message>
    <message>
        <source>&amp;System Language (%1)</source>
        <translation>&amp;Systemsprache (%1)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Spr&amp;ache</translation>
    </message>
</context>
<context>
    <name>LevelList</name>
    <message>
        <source>%1 (%2 with help)</source>
        <translation>%1 (%2 mit Hilfe)</translation>
    </message>
    <message>
        <source>%1 with help</source>
        <translation>%1 mit Hilfe</translation>
    </message>
    <message>
        <source>Reached %1 · attempts %2 · deaths %3</source>
        <translation>Erreicht am %1 · Versuche %2 · Tode %3</translation>
    </message>
    <message>
        <source> · solved %1 · wins %2</source>
        <translation> · gelöst am %1 · Siege %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3 solved</source>
        <translation>%1: %2 von %3 gelöst</translation>
    </message>
</context>
<context>
    <name>LevelListDialog</name>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Best moves</source>
        <translation>Wenigste Züge</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Beste Zeit</translation>
    </message>
    <message>
        <source>Not reached yet</source>
        <translation>Noch nicht erreicht</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Next Unsolved</source>
        <translation>Nächstes ungelöstes</translation>
    </message>
    <message>
        <source>Watch Best</source>
        <translation>Rekord ansehen</translation>
    </message>
    <message>
        <source>Levels not yet reached are locked: win the levels before them, or type their password.</source>
        <translation>Noch nicht erreichte Level sind gesperrt: Gewinne die Level davor oder gib ihr Passwort ein.</translation>
    </message>
    <message>
        <source>Not played yet.</source>
        <translation>Noch nicht gespielt.</translation>
    </message>
    <message>
        <source>Level %1 has the same name, so its password, and this list, lead there.</source>
        <translation>Level %1 hat denselben Namen, also führen sein Passwort und diese Liste dorthin.</translation>
    </message>
</context>
<context>
    <name>LevelSet</name>
    <message>
        <source>it holds NUL bytes, so it is not plain text (level sets are saved as UTF-8 or Windows-1252)</source>
        <translation>sie enthält NUL-Bytes, ist also kein reiner Text (Levelsammlungen werden als UTF-8 oder Windows-1252 gespeichert)</translation>
    </message>
    <message>
        <source>not one row of its levels is 30 digits, so nothing in it is a board</source>
        <translation>keine Zeile ihrer Level hat 30 Ziffern, also ist nichts darin ein Spielfeld</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; could not be found. Please choose another file.</source>
        <translation>Die Levelsammlung „%1“ wurde nicht gefunden. Bitte wähle eine andere Datei.</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; is a folder or a device, not a file. Please choose a level-set file.</source>
        <translation>Die Levelsammlung „%1“ ist ein Ordner oder ein Gerät, keine Datei. Bitte wähle eine Levelsammlung.</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; could not be read. Please choose another file.</source>
        <translation>Die Levelsammlung „%1“ konnte nicht gelesen werden. Bitte wähle eine andere Datei.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Brimvale level set: %2. Please choose a level-set file.</source>
        <translation>Die Datei „%1“ ist keine Brimvale-Levelsammlung: %2. Bitte wähle eine Levelsammlung.</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; ends inside a quoted text: the double quote opened on line %2 is never closed. Please choose another file.</source>
        <translation>Die Levelsammlung „%1“ endet in einem Text in Anführungszeichen: das Anführungszeichen in Zeile %2 wird nie geschlossen. Bitte wähle eine andere Datei.</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; holds no whole level: a level takes 32 items (a message, a name and 30 rows). Please choose another file.</source>
        <translation>Die Levelsammlung „%1“ enthält kein ganzes Level: ein Level hat 32 Einträge (eine Nachricht, einen Namen und 30 Zeilen). Bitte wähle eine andere Datei.</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; could not be read.</source>
        <translation>Die Levelsammlung „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; holds more than 100 levels. Only the first 100 will be played.</source>
        <translation>Die Levelsammlung „%1“ enthält mehr als 100 Level. Nur die ersten 100 werden gespielt.</translation>
    </message>
</context>
<context>
    <name>LevelTexts</name>
    <message>
        <source>The window caption while the level is played, and its password</source>
        <translation>Die Titelleiste, während das Level gespielt wird, und sein Passwort</translation>
    </message>
    <message>
        <source>Shown once, when the player first steps on a message square</source>
        <translation>Wird einmal gezeigt, wenn die Spielfigur zum ersten Mal ein Nachrichtenfeld betritt</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Nachricht:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Brimvale</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
</context>
<context>
    <name>PadButtons</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Linke Schultertaste</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Rechte Schultertaste</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Gamepad Buttons</source>
        <translation>Gamepad-Tasten</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nichts)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Gamepad Buttons...</source>
        <translation>&amp;Gamepad-Tasten...</translation>
    </message>
</context>
<context>
    <name>PauseControl</name>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>PlayInPlace</name>
    <message>
        <source>The copy to play could not be written: %1</source>
        <translation>Die Kopie zum Spielen konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The game would not open the set.</source>
        <translation>Das Spiel würde die Sammlung nicht öffnen.</translation>
    </message>
    <message>
        <source>Level won.</source>
        <translation>Level geschafft.</translation>
    </message>
    <message>
        <source>The credits roll.</source>
        <translation>Der Abspann läuft.</translation>
    </message>
    <message>
        <source>The game ended.</source>
        <translation>Das Spiel ist zu Ende.</translation>
    </message>
</context>
<context>
    <name>PlayRefusal</name>
    <message>
        <source>Level %1 has no character (no &quot;16&quot;, &quot;18&quot; or &quot;99&quot; on its objects): there would be nobody to move. Put a Character Start on the board first.</source>
        <translation>Level %1 hat keine Spielfigur (kein „16“, „18“ oder „99“ auf der Objektebene): es gäbe niemanden zu bewegen. Setze zuerst ein Startfeld aufs Spielfeld.</translation>
    </message>
    <message>
        <source>Level %1 has the same name as level %2, so the game&apos;s Password leads to level %2. Rename it to play it.</source>
        <translation>Level %1 hat denselben Namen wie Level %2, also führt das Passwort des Spiels zu Level %2. Benenne es um, um es zu spielen.</translation>
    </message>
</context>
<context>
    <name>PlayerOptions</name>
    <message>
        <source>Spee&amp;d</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>Show Floors &amp;Under Objects</source>
        <translation>&amp;Boden unter Objekten zeigen</translation>
    </message>
    <message>
        <source>Colour &amp;Marks</source>
        <translation>&amp;Farbmarken</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Tasten...</translation>
    </message>
</context>
<context>
    <name>ProofPanel</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 Zug</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 Züge</translation>
    </message>
    <message>
        <source>at 1 tick a move</source>
        <translation>mit 1 Takt je Zug</translation>
    </message>
    <message>
        <source>at %1 ticks a move</source>
        <translation>mit %1 Takten je Zug</translation>
    </message>
    <message>
        <source>1 position</source>
        <translation>1 Stellung</translation>
    </message>
    <message>
        <source>%1 positions</source>
        <translation>%1 Stellungen</translation>
    </message>
    <message>
        <source>the bound of %1 was reached</source>
        <translation>die Grenze von %1 wurde erreicht</translation>
    </message>
    <message>
        <source>the bound of %1 MB of memory was reached</source>
        <translation>die Speichergrenze von %1 MB wurde erreicht</translation>
    </message>
    <message>
        <source>its time ran out</source>
        <translation>die Zeit lief ab</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>cancelled: %1</source>
        <translation>abgebrochen: %1</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>sie hielt an</translation>
    </message>
    <message>
        <source>solved in %1 %2</source>
        <translation>gelöst: %1 %2</translation>
    </message>
    <message>
        <source>a win in %1 %2, not proven shortest</source>
        <translation>ein Sieg: %1 %2, nicht als kürzester bewiesen</translation>
    </message>
    <message>
        <source>no solution %1</source>
        <translation>keine Lösung %1</translation>
    </message>
    <message>
        <source>gave up %1</source>
        <translation>aufgegeben %1</translation>
    </message>
    <message>
        <source>wins under %1 of %2 random seeds</source>
        <translation>gewinnt unter %1 von %2 Zufalls-Startwerten</translation>
    </message>
    <message>
        <source>Finding: the proof saved as %1 takes %2, %3 % more than this shortest win, so the level can be won without the way it was made for.</source>
        <translation>Befund: der als %1 gespeicherte Beweis braucht %2, %3 % mehr als dieser kürzeste Sieg, also lässt sich das Level gewinnen, ohne den Weg zu gehen, für den es gemacht wurde.</translation>
    </message>
    <message>
        <source>Level %1, “%2”</source>
        <translation>Level %1, „%2“</translation>
    </message>
    <message>
        <source>%1 cannot be proved: %2</source>
        <translation>%1 lässt sich nicht beweisen: %2</translation>
    </message>
    <message>
        <source>%1: the route found does not win when it is replayed, so it is not offered (a fault of the solver): %2</source>
        <translation>%1: der gefundene Weg gewinnt beim Nachspielen nicht, also wird er nicht angeboten (ein Fehler des Lösers): %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2, every random draw 0 (%3).</source>
        <translation>%1: %2, jeder Zufallswert 0 (%3).</translation>
    </message>
    <message>
        <source>Random enemies and cannons: under random draws the route %1.</source>
        <translation>Zufallsgegner und Kanonen: der Weg %1.</translation>
    </message>
    <message>
        <source>%1: %2, every random draw 0: no way of playing wins it (%3).</source>
        <translation>%1: %2, jeder Zufallswert 0: keine Spielweise gewinnt es (%3).</translation>
    </message>
    <message>
        <source>%1: %2 after %3: %4.</source>
        <translation>%1: %2 nach %3: %4.</translation>
    </message>
    <message>
        <source>No win takes %1 or fewer.</source>
        <translation>Kein Sieg braucht %1 oder weniger.</translation>
    </message>
    <message>
        <source>The world ticks and hold ticks after each key of a proof: 3, about four keys a second, is a person&apos;s pace; 1 is frame-exact</source>
        <translation>Die Welt- und Haltetakte nach jeder Taste eines Beweises: 3, etwa vier Tasten pro Sekunde, ist das Tempo eines Menschen; 1 ist bildgenau</translation>
    </message>
    <message>
        <source>Prove &amp;All</source>
        <translation>&amp;Alle beweisen</translation>
    </message>
    <message>
        <source>Prove every level of the set in turn, and list the answers</source>
        <translation>Jedes Level der Sammlung nacheinander beweisen und die Antworten auflisten</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Stellungen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Wins under seeds</source>
        <translation>Siege mit Startwerten</translation>
    </message>
    <message>
        <source>Saved proof</source>
        <translation>Gespeicherter Beweis</translation>
    </message>
    <message>
        <source>Prove (F6) searches for a shortest win of the level shown, at the pace chosen beside it.</source>
        <translation>Beweisen (F6) sucht einen kürzesten Sieg im gezeigten Level, im daneben gewählten Tempo.</translation>
    </message>
    <message>
        <source>The board at the start</source>
        <translation>Das Spielfeld am Anfang</translation>
    </message>
    <message>
        <source>The board after move %1 of %2</source>
        <translation>Das Spielfeld nach Zug %1 von %2</translation>
    </message>
    <message>
        <source>Move %1 wins: the board before it</source>
        <translation>Zug %1 gewinnt: das Spielfeld davor</translation>
    </message>
    <message>
        <source>Proving level %1, “%2” %3...</source>
        <translation>Beweise Level %1, „%2“ %3...</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Beginne</translation>
    </message>
    <message>
        <source>%1 · no win in under %2 · %3</source>
        <translation>%1 · kein Sieg unter %2 · %3</translation>
    </message>
    <message>
        <source>Choose a move below to see the board after it.</source>
        <translation>Wähle unten einen Zug, um das Spielfeld danach zu sehen.</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>%1 %2: wins</source>
        <translation>%1 %2: gewinnt</translation>
    </message>
    <message>
        <source>The set has changed since: prove the level again (F6).</source>
        <translation>Die Sammlung hat sich seitdem geändert: beweise das Level neu (F6).</translation>
    </message>
    <message>
        <source>Proving all %1 levels %2...</source>
        <translation>Beweise alle %1 Level %2...</translation>
    </message>
    <message>
        <source>%1, %2 % longer: a finding</source>
        <translation>%1, %2 % länger: ein Befund</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>%1, not proven shortest</source>
        <translation>%1, nicht als kürzester bewiesen</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>keine Lösung</translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>aufgegeben</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2 levels proved</source>
        <translation>%1 von %2 Level bewiesen</translation>
    </message>
    <message>
        <source>Prove All was cancelled after %1 of %2 levels; %3 solved %4.</source>
        <translation>Alle beweisen wurde nach %1 von %2 Level abgebrochen; %3 gelöst %4.</translation>
    </message>
    <message>
        <source>Every level proved %1: %2 of %3 solved.</source>
        <translation>Jedes Level bewiesen %1: %2 von %3 gelöst.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>up</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>down</source>
        <translation>runter</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>warten</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ProofRunner</name>
    <message>
        <source>The copy to prove could not be written: %1</source>
        <translation>Die Kopie zum Beweisen konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>ProveControl</name>
    <message>
        <source>its saved proof %1 takes %2 moves %3, %4 % more than a shortest win (%5 moves): the level can be won without the way it was made for</source>
        <translation>sein gespeicherter Beweis %1 braucht %2 Züge %3, %4 % mehr als ein kürzester Sieg (%5 Züge): das Level lässt sich gewinnen, ohne den Weg zu gehen, für den es gemacht wurde</translation>
    </message>
    <message>
        <source>Save Proof</source>
        <translation>Beweis speichern</translation>
    </message>
    <message>
        <source>Scripts (*.script);;All files (*)</source>
        <translation>Skripte (*.script);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>by the designer</source>
        <translation>vom Gestalter</translation>
    </message>
    <message>
        <source>the set was edited while it ran</source>
        <translation>die Sammlung wurde während der Suche geändert</translation>
    </message>
    <message>
        <source>The proof plays the level set&apos;s file as it is on disk. Save the set first?</source>
        <translation>Der Beweis spielt die Datei der Levelsammlung, wie sie auf der Platte liegt. Erst die Sammlung speichern?</translation>
    </message>
    <message>
        <source>The proof would write over the level set %1: choose another name.</source>
        <translation>Der Beweis würde die Levelsammlung %1 überschreiben: wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>The proof %1 does not replay: %2</source>
        <translation>Der Beweis %1 spielt sich nicht nach: %2</translation>
    </message>
    <message>
        <source>Proof saved to %1, and replayed: it wins.</source>
        <translation>Beweis in %1 gespeichert und nachgespielt: er gewinnt.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Your records in %1 could not be read (%2). They are left as they are, and nothing is recorded in this game.</source>
        <translation>Deine Aufzeichnungen in %1 konnten nicht gelesen werden (%2). Sie bleiben, wie sie sind, und in diesem Spiel wird nichts aufgezeichnet.</translation>
    </message>
    <message>
        <source>Your records in %1 could not be read (%2) nor be kept aside (%3). They are left as they are, and nothing is recorded in this game.</source>
        <translation>Deine Aufzeichnungen in %1 konnten weder gelesen werden (%2) noch beiseitegelegt (%3). Sie bleiben, wie sie sind, und in diesem Spiel wird nichts aufgezeichnet.</translation>
    </message>
    <message>
        <source>Your records could not be read (%1). They are kept as %2 in %3, and new records begin.</source>
        <translation>Deine Aufzeichnungen konnten nicht gelesen werden (%1). Sie liegen als %2 in %3, und neue Aufzeichnungen beginnen.</translation>
    </message>
    <message>
        <source>Brimvale could not save your records in %1 (%2). Play goes on; what you play now may not be remembered.</source>
        <translation>Brimvale konnte deine Aufzeichnungen nicht in %1 speichern (%2). Das Spiel geht weiter; was du jetzt spielst, bleibt vielleicht nicht in Erinnerung.</translation>
    </message>
    <message>
        <source>Your records in %1 were written by a later version of Brimvale (%2). They are left as they are, and nothing is recorded in this game.</source>
        <translation>Deine Aufzeichnungen in %1 stammen von einer neueren Version von Brimvale (%2). Sie bleiben, wie sie sind, und in diesem Spiel wird nichts aufgezeichnet.</translation>
    </message>
    <message>
        <source>a backslash ends the text</source>
        <translation>ein Backslash beendet den Text</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>unbekannte Escape-Folge \%1</translation>
    </message>
    <message>
        <source>%1 is not a whole number from 0 to %2: %3</source>
        <translation>%1 ist keine ganze Zahl von 0 bis %2: %3</translation>
    </message>
    <message>
        <source>not a digest of 64 lower-case hexadecimal digits: %1</source>
        <translation>kein Digest aus 64 kleingeschriebenen Hexadezimalziffern: %1</translation>
    </message>
    <message>
        <source>not a time such as 2026-12-31T16:40:00Z: %1</source>
        <translation>keine Zeitangabe wie 2026-12-31T16:40:00Z: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; outside a set or level block</source>
        <translation>„%1“ außerhalb eines set- oder level-Blocks</translation>
    </message>
    <message>
        <source>set %1 twice</source>
        <translation>set %1 doppelt</translation>
    </message>
    <message>
        <source>more than %1 sets</source>
        <translation>mehr als %1 Sammlungen</translation>
    </message>
    <message>
        <source>level %1 twice</source>
        <translation>level %1 doppelt</translation>
    </message>
    <message>
        <source>at needs N keys B R P</source>
        <translation>at braucht N keys B R P</translation>
    </message>
    <message>
        <source>the level</source>
        <translation>das Level</translation>
    </message>
    <message>
        <source>at names a level from 1</source>
        <translation>at nennt ein Level ab 1</translation>
    </message>
    <message>
        <source>a count of keys</source>
        <translation>eine Anzahl Schlüssel</translation>
    </message>
    <message>
        <source>a set&apos;s levels are numbered 1, 2, ... in order</source>
        <translation>die Level einer Sammlung sind der Reihe nach 1, 2, ... nummeriert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a set</source>
        <translation>„%1“ ist keine Zeile einer Sammlung</translation>
    </message>
    <message>
        <source>&apos;%1&apos; twice in one level</source>
        <translation>„%1“ doppelt in einem Level</translation>
    </message>
    <message>
        <source>attempts</source>
        <translation>die Versuche</translation>
    </message>
    <message>
        <source>deaths</source>
        <translation>die Tode</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>die Siege</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a level</source>
        <translation>„%1“ ist keine Zeile eines Levels</translation>
    </message>
    <message>
        <source>best needs AID MEASURE moves= ticks= help= won= [run=]</source>
        <translation>best braucht AID MEASURE moves= ticks= help= won= [run=]</translation>
    </message>
    <message>
        <source>best is &apos;unaided&apos; or &apos;allowed&apos;, not %1</source>
        <translation>best ist „unaided“ oder „allowed“, nicht %1</translation>
    </message>
    <message>
        <source>best is by &apos;moves&apos; or &apos;time&apos;, not %1</source>
        <translation>best ist nach „moves“ oder „time“, nicht %1</translation>
    </message>
    <message>
        <source>two bests of one kind</source>
        <translation>zwei Rekorde derselben Art</translation>
    </message>
    <message>
        <source>expected %1...</source>
        <translation>%1... erwartet</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>die Züge</translation>
    </message>
    <message>
        <source>ticks</source>
        <translation>die Takte</translation>
    </message>
    <message>
        <source>unknown help: %1</source>
        <translation>unbekannte Hilfe: %1</translation>
    </message>
    <message>
        <source>not a best run&apos;s name: %1</source>
        <translation>kein Name einer besten Runde: %1</translation>
    </message>
    <message>
        <source>an unaided best that took help</source>
        <translation>ein Rekord ohne Hilfe, der Hilfe nahm</translation>
    </message>
    <message>
        <source>a NUL byte</source>
        <translation>ein NUL-Byte</translation>
    </message>
    <message>
        <source>not a records file of Brimvale</source>
        <translation>keine Aufzeichnungsdatei von Brimvale</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>die Version</translation>
    </message>
    <message>
        <source>written in version %1 of the records, which this Brimvale cannot read</source>
        <translation>in Version %1 der Aufzeichnungen geschrieben, die dieses Brimvale nicht lesen kann</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Another Brimvale is keeping your records, so what you play in this game is not recorded.</source>
        <translation>Ein anderes Brimvale führt gerade deine Aufzeichnungen; was du in diesem Spiel spielst, wird nicht aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>RecordsDesk</name>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Levels...</source>
        <translation>Level...</translation>
    </message>
    <message>
        <source>No level sets played yet</source>
        <translation>Noch keine Levelsammlungen gespielt</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 von %2 gelöst</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>Brimvale: Records</source>
        <translation>Brimvale: Aufzeichnungen</translation>
    </message>
</context>
<context>
    <name>ScratchCopies</name>
    <message>
        <source>no temporary folder: %1</source>
        <translation>kein temporärer Ordner: %1</translation>
    </message>
</context>
<context>
    <name>SolveCommand</name>
    <message>
        <source>Usage: brimvale-solve FILE LEVEL [OPTION]...
  or:  brimvale-solve FILE --name NAME [OPTION]...
  or:  brimvale-solve FILE --all [--out-dir DIR] [OPTION]...
  or:  brimvale-solve --from SCRIPT [OPTION]...
</source>
        <translation>Aufruf: brimvale-solve DATEI LEVEL [OPTION]...
  oder: brimvale-solve DATEI --name NAME [OPTION]...
  oder: brimvale-solve DATEI --all [--out-dir ORDNER] [OPTION]...
  oder: brimvale-solve --from SKRIPT [OPTION]...
</translation>
    </message>
    <message>
        <source>Finds a shortest way to win a level of a level set, through the game&apos;s own
rules, from the level as a proof enters it (the set opened, the level reached
by its name, every random draw 0). A move is one of left, right, up, down,
space, enter or a wait, then K world ticks and K hold-switch ticks: 3 by
default, about four keys a second, the pace a person plays at. The route found
is replayed as brimvale-script replays a proof before it is reported, and on a
level with random enemies or cannons it is tried under random seeds too.

  FILE                 the level-set file
  LEVEL                a level number, or a level name
  --name NAME          the level of that name, even when NAME is a number
  --all                every level of the set, one line each
  --out-dir DIR        with --all: write each proof as DIR/level_NN.script where
                       none is yet, and compare with the proofs already there
  --from SCRIPT        search on from where a brimvale-script script ends: its
                       level, board, keys and items as the script leaves them
  --ticks-per-key K    world ticks and hold ticks after each key (default 3;
                       1 for a frame-exact proof)
  --seeds N            random seeds to try a route under (default 20; 0: none)
  --search METHOD      informed (default): a shortest win, the most promising
                       positions first; breadth-first: a shortest win, every
                       position of each length in turn (for checking); quick:
                       a win, found sooner, not proven shortest
  --max-states N       give up after N positions (default: no bound)
  --max-memory MB      give up when the search holds more (default 2048; 0: no bound)
  --max-seconds S      give up after S seconds (with --all: for each level)
  --threads T          threads for one search (default: one per core)
  --out SCRIPT         write the route as a brimvale-script proof
  --quiet              no progress on standard error
  --help, --version

The last line of standard output is one of:
  solved in N moves at K ticks a move (S states, T s)              exit status 0
  a win in N moves at K ticks a move, not proven shortest (...)    exit status 0
  no solution at K ticks a move: ... (T s)                         exit status 1
  gave up after S states at K ticks a move (T s)                   exit status 3
With --all it counts the levels (N solved, N with no solution, N given up, N
shortcuts), and the exit status is 2 when a level could not be searched, else 1
when one has no solution, else 3 when one was given up, else 0.
Exit status 2: the command line, the file or the level cannot be used;
exit status 4: a fault of the solver (a route found did not win when replayed).
Ctrl+C stops the search; it then gives up. A second Ctrl+C ends it at once.
</source>
        <translation>Findet einen kürzesten Weg, ein Level einer Levelsammlung zu gewinnen, nach den
Regeln des Spiels, vom Level an, wie ein Beweis es betritt (die Sammlung
geöffnet, das Level über seinen Namen erreicht, jeder Zufallswert 0). Ein Zug
ist links, rechts, hoch, runter, Leertaste, Eingabe oder Warten, danach K
Welttakte und K Halteschalter-Takte: 3 als Vorgabe, etwa vier Tasten pro
Sekunde, das Tempo, in dem ein Mensch spielt. Der gefundene Weg wird
nachgespielt, wie brimvale-script einen Beweis nachspielt, bevor er gemeldet
wird, und in einem Level mit Zufallsgegnern oder Kanonen auch mit
Zufalls-Startwerten erprobt.

  DATEI                die Levelsammlung
  LEVEL                eine Levelnummer oder ein Levelname
  --name NAME          das Level dieses Namens, auch wenn NAME eine Zahl ist
  --all                jedes Level der Sammlung, eine Zeile je Level
  --out-dir ORDNER     mit --all: jeden Beweis als ORDNER/level_NN.script
                       schreiben, wo noch keiner ist, und mit den Beweisen
                       vergleichen, die schon dort sind
  --from SKRIPT        von dort weitersuchen, wo ein brimvale-script-Skript
                       endet: sein Level, Spielfeld, Schlüssel und Gegenstände,
                       wie das Skript sie hinterlässt
  --ticks-per-key K    Welt- und Haltetakte nach jeder Taste (Vorgabe 3;
                       1 für einen bildgenauen Beweis)
  --seeds N            Zufalls-Startwerte, unter denen ein Weg erprobt wird
                       (Vorgabe 20; 0: keine)
  --search METHODE     informed (Vorgabe): ein kürzester Sieg, die
                       aussichtsreichsten Stellungen zuerst; breadth-first: ein
                       kürzester Sieg, jede Stellung jeder Länge der Reihe nach
                       (zur Kontrolle); quick: ein Sieg, schneller gefunden,
                       nicht als kürzester bewiesen
  --max-states N       nach N Stellungen aufgeben (Vorgabe: keine Grenze)
  --max-memory MB      aufgeben, wenn die Suche mehr belegt (Vorgabe 2048;
                       0: keine Grenze)
  --max-seconds S      nach S Sekunden aufgeben (mit --all: je Level)
  --threads T          Threads für eine Suche (Vorgabe: einer je Kern)
  --out SKRIPT         den Weg als brimvale-script-Beweis schreiben
  --quiet              kein Fortschritt auf der Standardfehlerausgabe
  --help, --version

Die letzte Zeile der Standardausgabe ist eine von:
  gelöst in N Zügen mit K Takten je Zug (S Zustände, T s)        Rückgabewert 0
  ein Sieg in N Zügen mit K Takten je Zug, nicht als kürzester
  bewiesen (...)                                                 Rückgabewert 0
  keine Lösung mit K Takten je Zug: ... (T s)                    Rückgabewert 1
  aufgegeben nach S Zuständen mit K Takten je Zug (T s)          Rückgabewert 3
Mit --all zählt sie die Level (N gelöst, N ohne Lösung, N aufgegeben, N
Abkürzungen), und der Rückgabewert ist 2, wenn ein Level nicht durchsucht werden
konnte, sonst 1, wenn eines keine Lösung hat, sonst 3, wenn eines aufgegeben
wurde, sonst 0.
Rückgabewert 2: die Befehlszeile, die Datei oder das Level ist nicht brauchbar;
Rückgabewert 4: ein Fehler des Lösers (ein gefundener Weg gewann beim
Nachspielen nicht).
Strg+C hält die Suche an; sie gibt dann auf. Ein zweites Strg+C beendet sie
sofort.
</translation>
    </message>
    <message>
        <source>%1 needs a whole number %2..%3, not &apos;%4&apos;</source>
        <translation>%1 braucht eine ganze Zahl %2..%3, nicht „%4“</translation>
    </message>
    <message>
        <source>%1 needs a number of seconds above 0, not &apos;%2&apos;</source>
        <translation>%1 braucht eine Zahl von Sekunden über 0, nicht „%2“</translation>
    </message>
    <message>
        <source>--search needs informed, breadth-first or quick, not &apos;%1&apos;</source>
        <translation>--search braucht informed, breadth-first oder quick, nicht „%1“</translation>
    </message>
    <message>
        <source>informed search</source>
        <translation>informierte Suche</translation>
    </message>
    <message>
        <source>breadth-first search</source>
        <translation>Breitensuche</translation>
    </message>
    <message>
        <source>quick search (not proven shortest)</source>
        <translation>schnelle Suche (nicht als kürzeste bewiesen)</translation>
    </message>
    <message>
        <source>%1: there is no folder %2</source>
        <translation>%1: es gibt keinen Ordner %2</translation>
    </message>
    <message>
        <source>%1: %2 is a folder</source>
        <translation>%1: %2 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 would write over the level set %2</source>
        <translation>%1 würde die Levelsammlung %2 überschreiben</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--out needs a file name</source>
        <translation>--out braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--out-dir needs a folder</source>
        <translation>--out-dir braucht einen Ordner</translation>
    </message>
    <message>
        <source>--from needs a script</source>
        <translation>--from braucht ein Skript</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>--from takes the level set and the level from its script: no FILE, LEVEL, --name or --all</source>
        <translation>--from nimmt die Levelsammlung und das Level aus seinem Skript: kein DATEI, LEVEL, --name oder --all</translation>
    </message>
    <message>
        <source>FILE and LEVEL are needed</source>
        <translation>DATEI und LEVEL werden gebraucht</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>zu viele Argumente</translation>
    </message>
    <message>
        <source>give one of LEVEL, --name and --all</source>
        <translation>gib eines von LEVEL, --name und --all an</translation>
    </message>
    <message>
        <source>--out-dir goes with --all; --out names the proof of one level</source>
        <translation>--out-dir gehört zu --all; --out benennt den Beweis eines Levels</translation>
    </message>
    <message>
        <source>--out names the proof of one level; --all writes into --out-dir</source>
        <translation>--out benennt den Beweis eines Levels; --all schreibt in --out-dir</translation>
    </message>
    <message>
        <source>--out with --from names a file in the script&apos;s folder, where the script&apos;s paths lead</source>
        <translation>--out mit --from benennt eine Datei im Ordner des Skripts, wohin die Pfade des Skripts führen</translation>
    </message>
    <message>
        <source>--out-dir: there is no folder %1</source>
        <translation>--out-dir: es gibt keinen Ordner %1</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>depth %1, no win under %2 moves: %3 states, %4 expanded, %5 expanded/s, %6, %7 s</source>
        <translation>Tiefe %1, kein Sieg unter %2 Zügen: %3 Zustände, %4 erweitert, %5 erweitert/s, %6, %7 s</translation>
    </message>
    <message>
        <source>the bound of %1 states was reached</source>
        <translation>die Grenze von %1 Zuständen wurde erreicht</translation>
    </message>
    <message>
        <source>the memory bound of %1 was reached</source>
        <translation>die Speichergrenze von %1 wurde erreicht</translation>
    </message>
    <message>
        <source>the time bound of %1 s was reached</source>
        <translation>die Zeitgrenze von %1 s wurde erreicht</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C</source>
        <translation>mit Strg+C angehalten</translation>
    </message>
    <message numerus="yes">
        <source>no win in %n moves or fewer</source>
        <comment>no win in %n move or fewer</comment>
        <translation>
            <numerusform>kein Sieg in %n Zug oder weniger</numerusform>
            <numerusform>kein Sieg in %n Zügen oder weniger</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n threads</source>
        <comment>%n thread</comment>
        <translation>
            <numerusform>%n Thread</numerusform>
            <numerusform>%n Threads</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot; of %3 in %4, from where %8 ends; a move is a key or a wait, then %5; %6, %7</source>
        <translation>Level %1 „%2“ von %3 in %4, ab dem Ende von %8; ein Zug ist eine Taste oder Warten, danach %5; %6, %7</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot; of %3 in %4; a move is a key or a wait, then %5; %6, %7</source>
        <translation>Level %1 „%2“ von %3 in %4; ein Zug ist eine Taste oder Warten, danach %5; %6, %7</translation>
    </message>
    <message>
        <source>the route found does not win when replayed, so it is not reported:</source>
        <translation>der gefundene Weg gewinnt beim Nachspielen nicht, also wird er nicht gemeldet:</translation>
    </message>
    <message>
        <source>route:%1</source>
        <translation>Weg:%1</translation>
    </message>
    <message>
        <source>proof: %1 (replayed: it wins)</source>
        <translation>Beweis: %1 (nachgespielt: er gewinnt)</translation>
    </message>
    <message>
        <source>random enemies: the route %1</source>
        <translation>Zufallsgegner: der Weg %1</translation>
    </message>
    <message>
        <source>peak memory %1 (the search&apos;s tables %2), %3 positions expanded</source>
        <translation>Speicherspitze %1 (die Tabellen der Suche %2), %3 Stellungen erweitert</translation>
    </message>
    <message numerus="yes">
        <source>%n levels in %1; a move is a key or a wait, then %2; %3, %4</source>
        <comment>%n level in %1; a move is a key or a wait, then %2; %3, %4</comment>
        <translation>
            <numerusform>%n Level in %1; ein Zug ist eine Taste oder Warten, danach %2; %3, %4</numerusform>
            <numerusform>%n Level in %1; ein Zug ist eine Taste oder Warten, danach %2; %3, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>its route does not win when replayed (a fault of the solver):</source>
        <translation>sein Weg gewinnt beim Nachspielen nicht (ein Fehler des Lösers):</translation>
    </message>
    <message>
        <source>no win in %1 moves or fewer</source>
        <translation>kein Sieg in %1 Zügen oder weniger</translation>
    </message>
    <message>
        <source>proof %1</source>
        <translation>Beweis %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>%1: %2 solved, %3 with no solution, %4 given up, %5 refused; %6</source>
        <translation>%1: %2 gelöst, %3 ohne Lösung, %4 aufgegeben, %5 abgelehnt; %6</translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <comment>%n level</comment>
        <translation>
            <numerusform>%n Level</numerusform>
            <numerusform>%n Level</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts</source>
        <comment>%n shortcut</comment>
        <translation>
            <numerusform>%n Abkürzung</numerusform>
            <numerusform>%n Abkürzungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Try &apos;brimvale-solve --help&apos; for the options.</source>
        <translation>„brimvale-solve --help“ zeigt die Optionen.</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message numerus="yes">
        <source>%n world ticks and %n hold ticks</source>
        <comment>%n world tick and %n hold tick</comment>
        <translation>
            <numerusform>%n Welttakt und %n Haltetakt</numerusform>
            <numerusform>%n Welttakte und %n Haltetakte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the file has changed since level %2 was entered</source>
        <translation>%1: die Datei hat sich geändert, seit Level %2 betreten wurde</translation>
    </message>
    <message>
        <source>the route found did not replay to the win</source>
        <translation>der gefundene Weg führte beim Nachspielen nicht zum Sieg</translation>
    </message>
    <message>
        <source>the level set changed on disk while the search ran</source>
        <translation>die Levelsammlung hat sich auf der Platte geändert, während die Suche lief</translation>
    </message>
    <message>
        <source>%1: the script could not be read</source>
        <translation>%1: das Skript konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: the script does not play through (exit status %2):
%3</source>
        <translation>%1: das Skript läuft nicht durch (Rückgabewert %2):
%3</translation>
    </message>
    <message>
        <source>%1: the script leaves no level in play</source>
        <translation>%1: das Skript hinterlässt kein Level im Spiel</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;</source>
        <translation>Level %1 „%2“</translation>
    </message>
    <message>
        <source>(and %1 more)</source>
        <translation>(und %1 weitere)</translation>
    </message>
    <message>
        <source>the level set checker finds errors in level %1 (brimvale-check lists them all):
%2</source>
        <translation>die Prüfung der Levelsammlung findet Fehler in Level %1 (brimvale-check listet sie alle):
%2</translation>
    </message>
    <message>
        <source>%1: the level set cannot be played</source>
        <translation>%1: die Levelsammlung lässt sich nicht spielen</translation>
    </message>
    <message numerus="yes">
        <source>%1: there is no level %2: the set has %n levels</source>
        <comment>%1: there is no level %2: the set has %n level</comment>
        <translation>
            <numerusform>%1: es gibt kein Level %2: die Sammlung hat %n Level</numerusform>
            <numerusform>%1: es gibt kein Level %2: die Sammlung hat %n Level</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no level is named &quot;%2&quot;</source>
        <translation>%1: kein Level heißt „%2“</translation>
    </message>
    <message>
        <source>%1: %2 has no character (no 16, 18 or 99 on its object layer): there is nobody to move</source>
        <translation>%1: %2 hat keine Spielfigur (kein 16, 18 oder 99 auf der Objektebene): es gibt niemanden zu bewegen</translation>
    </message>
    <message>
        <source>%1: %2 cannot be reached by its name: the password box goes to %3, which has the same name</source>
        <translation>%1: %2 ist über seinen Namen nicht zu erreichen: das Passwortfenster führt zu %3, das denselben Namen hat</translation>
    </message>
    <message numerus="yes">
        <source>shortcut: level %1 %2 wins in %n moves; its proof takes %3</source>
        <comment>shortcut: level %1 %2 wins in %n move; its proof takes %3</comment>
        <translation>
            <numerusform>Abkürzung: Level %1 %2 gewinnt in %n Zug; sein Beweis braucht %3</numerusform>
            <numerusform>Abkürzung: Level %1 %2 gewinnt in %n Zügen; sein Beweis braucht %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: level %2 could not be entered again: has the file changed?</source>
        <translation>%1: Level %2 konnte nicht wieder betreten werden: hat sich die Datei geändert?</translation>
    </message>
    <message>
        <source>the position to search from holds a tile code that level %1 never held</source>
        <translation>die Stellung, von der aus gesucht wird, enthält einen Kachelcode, den Level %1 nie hatte</translation>
    </message>
    <message numerus="yes">
        <source>at %n ticks a move</source>
        <comment>at %n tick a move</comment>
        <translation>
            <numerusform>mit %n Takt je Zug</numerusform>
            <numerusform>mit %n Takten je Zug</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>solved in %n moves %1 (%2 states, %3 s)</source>
        <comment>solved in %n move %1 (%2 states, %3 s)</comment>
        <translation>
            <numerusform>gelöst in %n Zug %1 (%2 Zustände, %3 s)</numerusform>
            <numerusform>gelöst in %n Zügen %1 (%2 Zustände, %3 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a win in %n moves %1, not proven shortest (%2 states, %3 s)</source>
        <comment>a win in %n move %1, not proven shortest (%2 states, %3 s)</comment>
        <translation>
            <numerusform>ein Sieg in %n Zug %1, nicht als kürzester bewiesen (%2 Zustände, %3 s)</numerusform>
            <numerusform>ein Sieg in %n Zügen %1, nicht als kürzester bewiesen (%2 Zustände, %3 s)</numerusform>
        </translation>
    </message>
    <message>
        <source>no solution %1: all %2 reachable states explored (%3 s)</source>
        <translation>keine Lösung %1: alle %2 erreichbaren Zustände durchsucht (%3 s)</translation>
    </message>
    <message>
        <source>no solution %1: %2 states explored, no other can ever win (%3 s)</source>
        <translation>keine Lösung %1: %2 Zustände durchsucht, kein weiterer kann je gewinnen (%3 s)</translation>
    </message>
    <message>
        <source>gave up after %1 states %2 (%3 s)</source>
        <translation>aufgegeben nach %1 Zuständen %2 (%3 s)</translation>
    </message>
    <message numerus="yes">
        <source>wins under %1 of %n random seeds</source>
        <comment>wins under %1 of %n random seed</comment>
        <translation>
            <numerusform>gewinnt unter %1 von %n Zufalls-Startwert</numerusform>
            <numerusform>gewinnt unter %1 von %n Zufalls-Startwerten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>To&amp;n</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Lautstärke</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>This level set has no level &quot;%1&quot;: it has %2 levels, numbered from 1. Play starts at level 1.</source>
        <translation>Diese Levelsammlung hat kein Level „%1“: sie hat %2 Level, ab 1 gezählt. Das Spiel beginnt bei Level 1.</translation>
    </message>
    <message>
        <source>Level %1 has the same name as level %2, so Password leads to level %2.</source>
        <translation>Level %1 hat denselben Namen wie Level %2, also führt das Passwort zu Level %2.</translation>
    </message>
</context>
<context>
    <name>StatusStrip</name>
    <message>
        <source>Level %1 of %2</source>
        <translation>Level %1 von %2</translation>
    </message>
</context>
<context>
    <name>TakeBackControls</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;wind (hold)</source>
        <translation>&amp;Zurückspulen (halten)</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Paused: press a key to go on</source>
        <translation>Angehalten: eine Taste spielt weiter</translation>
    </message>
</context>
<context>
    <name>TestPlay</name>
    <message>
        <source>The game would not open the set: %1</source>
        <translation>Das Spiel würde die Sammlung nicht öffnen: %1</translation>
    </message>
    <message>
        <source>The game, brimvale, is neither beside the editor nor on the PATH.</source>
        <translation>Das Spiel, brimvale, liegt weder neben dem Editor noch im PATH.</translation>
    </message>
    <message>
        <source>The copy to play could not be written: %1</source>
        <translation>Die Kopie zum Spielen konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>Das Spiel konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>TilePalette</name>
    <message>
        <source>Erases the object of a cell.</source>
        <translation>Löscht das Objekt eines Felds.</translation>
    </message>
    <message>
        <source>Search tiles: name, help text or code</source>
        <translation>Kacheln suchen: Name, Hilfetext oder Code</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Painting: &lt;b&gt;%1&lt;/b&gt; (%2)</source>
        <translation>Es wird gemalt: &lt;b&gt;%1&lt;/b&gt; (%2)</translation>
    </message>
</context>
<context>
    <name>TileTexts</name>
    <message>
        <source>no object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>nothing: the row ends before this column</source>
        <translation>nichts: die Zeile endet vor dieser Spalte</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, not a tile code</source>
        <translation>„%1“, kein Kachelcode</translation>
    </message>
</context>
<context>
    <name>Tiles</name>
    <message>
        <source>Enemy</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Nonsolid</source>
        <translation>Nicht fest</translation>
    </message>
    <message>
        <source>Movable obstacles</source>
        <translation>Bewegliche Hindernisse</translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation>Bodenarten</translation>
    </message>
    <message>
        <source>Floor types (cont.)</source>
        <translation>Bodenarten (Forts.)</translation>
    </message>
    <message>
        <source>Enemies (cont.)</source>
        <translation>Gegner (Forts.)</translation>
    </message>
    <message>
        <source>Solid Objects (cont.)</source>
        <translation>Feste Objekte (Forts.)</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Cannon [right]</source>
        <translation>Kanone [rechts]</translation>
    </message>
    <message>
        <source>This is a cannon. It randomly shoots cannonballs, which are deadly to you.</source>
        <translation>Das ist eine Kanone. Sie schießt zufällig Kanonenkugeln, die für dich tödlich sind.</translation>
    </message>
    <message>
        <source>Cannon [left]</source>
        <translation>Kanone [links]</translation>
    </message>
    <message>
        <source>Cannon [up]</source>
        <translation>Kanone [oben]</translation>
    </message>
    <message>
        <source>Cannon [down]</source>
        <translation>Kanone [unten]</translation>
    </message>
    <message>
        <source>Cannonball [right]</source>
        <translation>Kanonenkugel [rechts]</translation>
    </message>
    <message>
        <source>This is a cannonball. They move at a constant speed, and can destroy many things.</source>
        <translation>Das ist eine Kanonenkugel. Kugeln fliegen mit gleichbleibendem Tempo und können vieles zerstören.</translation>
    </message>
    <message>
        <source>Cannonball [left]</source>
        <translation>Kanonenkugel [links]</translation>
    </message>
    <message>
        <source>Cannonball [up]</source>
        <translation>Kanonenkugel [oben]</translation>
    </message>
    <message>
        <source>Cannonball [down]</source>
        <translation>Kanonenkugel [unten]</translation>
    </message>
    <message>
        <source>Random-Movement Enemy</source>
        <translation>Zufallsgegner</translation>
    </message>
    <message>
        <source>This is a random movement enemy. It will hurt you if you touch it, so try to get it trapped.</source>
        <translation>Das ist ein Zufallsgegner. Er verletzt dich, wenn du ihn berührst, also versuch, ihn einzusperren.</translation>
    </message>
    <message>
        <source>Seeker Enemy</source>
        <translation>Verfolger</translation>
    </message>
    <message>
        <source>This is a seeker enemy. It will try to move toward you.</source>
        <translation>Das ist ein Verfolger. Er versucht, zu dir zu kommen.</translation>
    </message>
    <message>
        <source>Stone Wall</source>
        <translation>Steinmauer</translation>
    </message>
    <message>
        <source>This is a wall. You can&apos;t walk through it or remove it.</source>
        <translation>Das ist eine Mauer. Du kannst nicht hindurchgehen und sie nicht entfernen.</translation>
    </message>
    <message>
        <source>Deep Hole</source>
        <translation>Tiefes Loch</translation>
    </message>
    <message>
        <source>The deep hole acts like a standard wall.</source>
        <translation>Das tiefe Loch wirkt wie eine gewöhnliche Mauer.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Water also acts like a wall.</source>
        <translation>Auch Wasser wirkt wie eine Mauer.</translation>
    </message>
    <message>
        <source>Brick Wall</source>
        <translation>Ziegelmauer</translation>
    </message>
    <message>
        <source>A brick wall is just like a stone one.</source>
        <translation>Eine Ziegelmauer ist genau wie eine aus Stein.</translation>
    </message>
    <message>
        <source>Lava</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>Lava seems dangerous, but is similar to a stone wall.</source>
        <translation>Lava wirkt gefährlich, ist aber wie eine Steinmauer.</translation>
    </message>
    <message>
        <source>Character Start</source>
        <translation>Startfeld</translation>
    </message>
    <message>
        <source>This is your starting point. Press an arrow key to move off of it.</source>
        <translation>Das ist dein Startpunkt. Drück eine Pfeiltaste, um ihn zu verlassen.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>This is the exit. The object of every level is to get here.</source>
        <translation>Das ist der Ausgang. In jedem Level ist es das Ziel, hierher zu kommen.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>This is your character. You can move around using the arrow keys; be careful not to get hurt.</source>
        <translation>Das ist deine Spielfigur. Du bewegst sie mit den Pfeiltasten; pass auf, dass sie sich nicht verletzt.</translation>
    </message>
    <message>
        <source>Face Block</source>
        <translation>Gesichtsblock</translation>
    </message>
    <message>
        <source>This is a block. It acts like a wall but can be destroyed by an explosion.</source>
        <translation>Das ist ein Block. Er wirkt wie eine Mauer, kann aber von einer Explosion zerstört werden.</translation>
    </message>
    <message>
        <source>Large Rock</source>
        <translation>Großer Felsen</translation>
    </message>
    <message>
        <source>This is a small rock. It is exactly like a block.</source>
        <translation>Das ist ein kleiner Felsen. Er ist genau wie ein Block.</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>This is grass. You can walk on it, no matter what.</source>
        <translation>Das ist Gras. Darauf kannst du immer gehen.</translation>
    </message>
    <message>
        <source>Red Switch</source>
        <translation>Roter Schalter</translation>
    </message>
    <message>
        <source>This is a switch. It comes in three colors: red, blue, and purple.</source>
        <translation>Das ist ein Schalter. Es gibt ihn in drei Farben: Rot, Blau und Lila.</translation>
    </message>
    <message>
        <source>Blue Switch</source>
        <translation>Blauer Schalter</translation>
    </message>
    <message>
        <source>Purple Switch</source>
        <translation>Lila Schalter</translation>
    </message>
    <message>
        <source>Red Hold Switch</source>
        <translation>Roter Halteschalter</translation>
    </message>
    <message>
        <source>This is a hold switch. It comes in five colors and is similar to a switch.</source>
        <translation>Das ist ein Halteschalter. Es gibt ihn in fünf Farben, und er ist einem Schalter ähnlich.</translation>
    </message>
    <message>
        <source>Blue Hold Switch</source>
        <translation>Blauer Halteschalter</translation>
    </message>
    <message>
        <source>Purple Hold Switch</source>
        <translation>Lila Halteschalter</translation>
    </message>
    <message>
        <source>Yellow Hold Switch</source>
        <translation>Gelber Halteschalter</translation>
    </message>
    <message>
        <source>Dark Green Hold Switch</source>
        <translation>Dunkelgrüner Halteschalter</translation>
    </message>
    <message>
        <source>Messagebox</source>
        <translation>Nachrichtenfeld</translation>
    </message>
    <message>
        <source>This is a message square. Step on it once to view the level message.</source>
        <translation>Das ist ein Nachrichtenfeld. Tritt einmal darauf, um die Levelnachricht zu lesen.</translation>
    </message>
    <message>
        <source>Crate [on grass]</source>
        <translation>Kiste [auf Gras]</translation>
    </message>
    <message>
        <source>This is a crate. You can push it around to open and block passages.</source>
        <translation>Das ist eine Kiste. Du kannst sie herumschieben, um Durchgänge zu öffnen und zu versperren.</translation>
    </message>
    <message>
        <source>Red Laser</source>
        <translation>Roter Laser</translation>
    </message>
    <message>
        <source>This is a switch laser. Step on the similarly colored switch to deactivate it.</source>
        <translation>Das ist ein Schalterlaser. Tritt auf den Schalter derselben Farbe, um ihn abzuschalten.</translation>
    </message>
    <message>
        <source>Blue Laser</source>
        <translation>Blauer Laser</translation>
    </message>
    <message>
        <source>Purple Laser</source>
        <translation>Lila Laser</translation>
    </message>
    <message>
        <source>Red Hold Laser</source>
        <translation>Roter Haltelaser</translation>
    </message>
    <message>
        <source>This is a hold switch laser. You need to hold the hold switch down to permanently deactivate this.</source>
        <translation>Das ist ein Haltelaser. Du musst den Halteschalter gedrückt halten, damit er dauerhaft aus bleibt.</translation>
    </message>
    <message>
        <source>Blue Hold Laser</source>
        <translation>Blauer Haltelaser</translation>
    </message>
    <message>
        <source>Purple Hold Laser</source>
        <translation>Lila Haltelaser</translation>
    </message>
    <message>
        <source>Yellow Hold Laser</source>
        <translation>Gelber Haltelaser</translation>
    </message>
    <message>
        <source>Dark Green Hold Laser</source>
        <translation>Dunkelgrüner Haltelaser</translation>
    </message>
    <message>
        <source>Cannon Target</source>
        <translation>Kanonenziel</translation>
    </message>
    <message>
        <source>This is a cannon target. It can only be destroyed by cannonballs.</source>
        <translation>Das ist ein Kanonenziel. Nur Kanonenkugeln können es zerstören.</translation>
    </message>
    <message>
        <source>Falling Floor</source>
        <translation>Bröckelboden</translation>
    </message>
    <message>
        <source>A falling floor will turn into a hole if anything (including you) steps on it.</source>
        <translation>Ein Bröckelboden wird zum Loch, wenn irgendetwas (auch du) darauf tritt.</translation>
    </message>
    <message>
        <source>Sticky Floor</source>
        <translation>Klebeboden</translation>
    </message>
    <message>
        <source>If you push a crate onto this square, it can&apos;t be pushed off.</source>
        <translation>Schiebst du eine Kiste auf dieses Feld, lässt sie sich nicht mehr herunterschieben.</translation>
    </message>
    <message>
        <source>Fake Floor</source>
        <translation>Scheinboden</translation>
    </message>
    <message>
        <source>The fake floor is dangerous only to you - enemies can walk over it freely.</source>
        <translation>Der Scheinboden ist nur für dich gefährlich – Gegner laufen frei darüber.</translation>
    </message>
    <message>
        <source>Icy Floor</source>
        <translation>Eisboden</translation>
    </message>
    <message>
        <source>You can slide on the icy floor until there is normal ground or a solid object.</source>
        <translation>Auf dem Eisboden rutschst du, bis normaler Boden oder ein festes Objekt kommt.</translation>
    </message>
    <message>
        <source>END</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>The Credits Token only appears on the last level. Step on it to view the game&apos;s credits!</source>
        <translation>Die Abspann-Marke gibt es nur im letzten Level. Tritt darauf, um den Abspann des Spiels zu sehen!</translation>
    </message>
    <message>
        <source>Anti-Character Floor</source>
        <translation>Figurensperre</translation>
    </message>
    <message>
        <source>You are not allowed to walk on this floor, but enemies can.</source>
        <translation>Auf diesem Boden darfst du nicht gehen, Gegner aber schon.</translation>
    </message>
    <message>
        <source>Anti-Enemy Floor</source>
        <translation>Gegnersperre</translation>
    </message>
    <message>
        <source>But this floor allows you, and not enemies, to move.</source>
        <translation>Dieser Boden dagegen lässt dich gehen, Gegner aber nicht.</translation>
    </message>
    <message>
        <source>Horizontal Pipe</source>
        <translation>Waagrechtes Rohr</translation>
    </message>
    <message>
        <source>Step through this pipe and exit out the other side. You can only do this, though, if it is unblocked.</source>
        <translation>Geh durch dieses Rohr und komm auf der anderen Seite heraus. Das geht aber nur, wenn es frei ist.</translation>
    </message>
    <message>
        <source>Vertical Pipe</source>
        <translation>Senkrechtes Rohr</translation>
    </message>
    <message>
        <source>Horizontal &amp; Vertical Pipe</source>
        <translation>Waagrechtes &amp; senkrechtes Rohr</translation>
    </message>
    <message>
        <source>UL Pipe</source>
        <translation>Rohr oben-links</translation>
    </message>
    <message>
        <source>Some pipes can be curved.</source>
        <translation>Manche Rohre sind gebogen.</translation>
    </message>
    <message>
        <source>UR Pipe</source>
        <translation>Rohr oben-rechts</translation>
    </message>
    <message>
        <source>DR Pipe</source>
        <translation>Rohr unten-rechts</translation>
    </message>
    <message>
        <source>DL Pipe</source>
        <translation>Rohr unten-links</translation>
    </message>
    <message>
        <source>DL/UR Pipe</source>
        <translation>Rohr unten-links/oben-rechts</translation>
    </message>
    <message>
        <source>DR/UL Pipe</source>
        <translation>Rohr unten-rechts/oben-links</translation>
    </message>
    <message>
        <source>U Arrow</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>This is an arrow. You can only step off this space in the indicated direction.</source>
        <translation>Das ist ein Pfeil. Du kannst dieses Feld nur in die angezeigte Richtung verlassen.</translation>
    </message>
    <message>
        <source>L Arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>R Arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>D Arrow</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>Horizontal Arrow</source>
        <translation>Waagrechter Pfeil</translation>
    </message>
    <message>
        <source>These North/South and East/West arrows allow two directions of movement.</source>
        <translation>Diese Nord-Süd- und Ost-West-Pfeile erlauben zwei Richtungen.</translation>
    </message>
    <message>
        <source>Vertical Arrow</source>
        <translation>Senkrechter Pfeil</translation>
    </message>
    <message>
        <source>UL Arrow</source>
        <translation>Pfeil oben-links</translation>
    </message>
    <message>
        <source>Other arrows allow you to move only up and left, for example.</source>
        <translation>Andere Pfeile lassen dich zum Beispiel nur nach oben und nach links gehen.</translation>
    </message>
    <message>
        <source>UR Arrow</source>
        <translation>Pfeil oben-rechts</translation>
    </message>
    <message>
        <source>DR Arrow</source>
        <translation>Pfeil unten-rechts</translation>
    </message>
    <message>
        <source>DL Arrow</source>
        <translation>Pfeil unten-links</translation>
    </message>
    <message>
        <source>ULd/DRd Arrow</source>
        <translation>Pfeil diagonal oben-links/unten-rechts</translation>
    </message>
    <message>
        <source>These very strange arrows let you move diagonally! Press up, for example, to go up and left.</source>
        <translation>Diese sehr seltsamen Pfeile lassen dich schräg gehen! Drück zum Beispiel hoch, um nach oben links zu gehen.</translation>
    </message>
    <message>
        <source>URd/DLd Arrow</source>
        <translation>Pfeil diagonal oben-rechts/unten-links</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Mine</translation>
    </message>
    <message>
        <source>If anything steps on this mine, it will be destroyed with an explosion.</source>
        <translation>Tritt irgendetwas auf diese Mine, wird es in einer Explosion zerstört.</translation>
    </message>
    <message>
        <source>Enemy Mine</source>
        <translation>Gegnermine</translation>
    </message>
    <message>
        <source>This acts like a normal mine, but you are safe.</source>
        <translation>Sie wirkt wie eine gewöhnliche Mine, aber du bist sicher.</translation>
    </message>
    <message>
        <source>Right Truck (facing right)</source>
        <translation>Rechtslaster (nach rechts)</translation>
    </message>
    <message>
        <source>A right truck will follow a wall on the right.</source>
        <translation>Ein Rechtslaster folgt einer Mauer zu seiner Rechten.</translation>
    </message>
    <message>
        <source>Right Truck (facing left)</source>
        <translation>Rechtslaster (nach links)</translation>
    </message>
    <message>
        <source>Right Truck (facing up)</source>
        <translation>Rechtslaster (nach oben)</translation>
    </message>
    <message>
        <source>Right Truck (facing down)</source>
        <translation>Rechtslaster (nach unten)</translation>
    </message>
    <message>
        <source>Left Truck (facing right)</source>
        <translation>Linkslaster (nach rechts)</translation>
    </message>
    <message>
        <source>Left Truck (facing left)</source>
        <translation>Linkslaster (nach links)</translation>
    </message>
    <message>
        <source>The left truck follows the left wall instead.</source>
        <translation>Der Linkslaster folgt dagegen der Mauer zu seiner Linken.</translation>
    </message>
    <message>
        <source>Left Truck (facing up)</source>
        <translation>Linkslaster (nach oben)</translation>
    </message>
    <message>
        <source>Left Truck (facing down)</source>
        <translation>Linkslaster (nach unten)</translation>
    </message>
    <message>
        <source>Random Bomb</source>
        <translation>Zufallsbombe</translation>
    </message>
    <message>
        <source>This is a bomb enemy. It behaves exactly like the random movement enemy but will explode if trapped.</source>
        <translation>Das ist ein Bombengegner. Er verhält sich genau wie der Zufallsgegner, explodiert aber, wenn er eingesperrt ist.</translation>
    </message>
    <message>
        <source>Ultra Random-Movement Enemy</source>
        <translation>Ultra-Zufallsgegner</translation>
    </message>
    <message>
        <source>An ultra-random movement enemy can move either adjacent or diagonal.</source>
        <translation>Ein Ultra-Zufallsgegner kann gerade oder schräg ziehen.</translation>
    </message>
    <message>
        <source>Horizontal Hole</source>
        <translation>Waagrechtes Loch</translation>
    </message>
    <message>
        <source>Vertical Hole</source>
        <translation>Senkrechtes Loch</translation>
    </message>
    <message>
        <source>Adjacent Hole</source>
        <translation>Nachbarloch</translation>
    </message>
    <message>
        <source>Any crate or animate object will disappear into this hole if it is right next to it.</source>
        <translation>Jede Kiste und jedes lebende Objekt verschwindet in diesem Loch, wenn es direkt daneben ist.</translation>
    </message>
    <message>
        <source>Diagonal Hole</source>
        <translation>Schräges Loch</translation>
    </message>
    <message>
        <source>Gun</source>
        <translation>Pistole</translation>
    </message>
    <message>
        <source>This is a gun. Pick it up, and then later use the Space bar to shoot four cannonballs.</source>
        <translation>Das ist eine Pistole. Heb sie auf und schieß später mit der Leertaste vier Kanonenkugeln ab.</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>This is a bomb. Pick it up, and then later use the Enter key to create explosions around you.</source>
        <translation>Das ist eine Bombe. Heb sie auf und löse später mit der Eingabetaste Explosionen um dich herum aus.</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>This is a shield. If you have one, you will be immune to one enemy hit.</source>
        <translation>Das ist ein Schild. Wenn du einen hast, übersteht du einen Treffer eines Gegners.</translation>
    </message>
    <message>
        <source>Rock (down)</source>
        <translation>Felsbrocken (runter)</translation>
    </message>
    <message>
        <source>This is a rock. It usually falls downward, but watch out for other directions.</source>
        <translation>Das ist ein Felsbrocken. Er fällt meist nach unten, aber achte auch auf andere Richtungen.</translation>
    </message>
    <message>
        <source>Rock (up)</source>
        <translation>Felsbrocken (hoch)</translation>
    </message>
    <message>
        <source>Rock (left)</source>
        <translation>Felsbrocken (links)</translation>
    </message>
    <message>
        <source>Rock (right)</source>
        <translation>Felsbrocken (rechts)</translation>
    </message>
    <message>
        <source>Blue Key</source>
        <translation>Blauer Schlüssel</translation>
    </message>
    <message>
        <source>Red Key</source>
        <translation>Roter Schlüssel</translation>
    </message>
    <message>
        <source>You can hold many keys. They come in blue, red, and purple.</source>
        <translation>Du kannst viele Schlüssel tragen. Es gibt sie in Blau, Rot und Lila.</translation>
    </message>
    <message>
        <source>Purple Key</source>
        <translation>Lila Schlüssel</translation>
    </message>
    <message>
        <source>Blue Keydoor</source>
        <translation>Blaue Schlüsseltür</translation>
    </message>
    <message>
        <source>Red Keydoor</source>
        <translation>Rote Schlüsseltür</translation>
    </message>
    <message>
        <source>Use a key to unlock a keydoor. You only lose one key when you do this.</source>
        <translation>Mit einem Schlüssel schließt du eine Schlüsseltür auf. Dabei verlierst du nur einen Schlüssel.</translation>
    </message>
    <message>
        <source>Purple Keydoor</source>
        <translation>Lila Schlüsseltür</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <source>Character, with Shield</source>
        <translation>Spielfigur mit Schild</translation>
    </message>
    <message>
        <source>This is what you look like when you have a shield.</source>
        <translation>So siehst du aus, wenn du einen Schild hast.</translation>
    </message>
</context>
<context>
    <name>ToolControl</name>
    <message>
        <source>The stamp is the %1 × %2 block: click to place it; X, Y and Z turn it.</source>
        <translation>Der Stempel ist der Block von %1 × %2: klicke, um ihn zu setzen; X, Y und Z drehen ihn.</translation>
    </message>
    <message>
        <source>Nothing to pick: the cell holds %1.</source>
        <translation>Nichts aufzunehmen: das Feld enthält %1.</translation>
    </message>
    <message>
        <source>Copied %1 × %2 cells.</source>
        <translation>%1 × %2 Felder kopiert.</translation>
    </message>
    <message>
        <source>Click where the copied cells go; X, Y and Z turn them.</source>
        <translation>Klicke, wohin die kopierten Felder kommen; X, Y und Z drehen sie.</translation>
    </message>
</context>
<context>
    <name>WindowReplay</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the script decides no more random draws</source>
        <translation>das Skript bestimmt keine weiteren Zufallswerte</translation>
    </message>
    <message>
        <source>the replay of %1 stopped (%2); the game is yours</source>
        <translation>das Nachspielen von %1 wurde angehalten (%2); das Spiel gehört dir</translation>
    </message>
    <message>
        <source>a key was pressed</source>
        <translation>eine Taste wurde gedrückt</translation>
    </message>
    <message>
        <source>a click</source>
        <translation>ein Klick</translation>
    </message>
</context>
</TS>
