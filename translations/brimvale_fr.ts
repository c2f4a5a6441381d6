<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AttemptCounts</name>
    <message>
        <source>1 move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no best yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 with help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: fails: %2, %3, %4, %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: passes: %2, %3, %4, %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <comment>%n level</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <comment>%n warning</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>%n note</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Try &apos;brimvale-check --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no level-set file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: error: cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;brimvale --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brimvale, a tile puzzle game: walk to the exit of every level of a level set.
With FILE the game starts on that level set instead of asking for one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start on level N, or on the level named NAME, as Password would.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the game to SCRIPT as it is played, a script that brimvale-script replays to the same board (for a bug report).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play SCRIPT back in the window at its own pace; a key pressed meanwhile stops it and hands the game to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the board at zoom N (1 to 6) in this game, without remembering it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the level set PATH in the game&apos;s messages (the level editor plays a copy of the file it edits).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started by the level editor: each line on standard input, ZOOM, LEVEL, SHOWN-AS and FILE between tabs, plays another level in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play without the records: nothing is read from them or written to them, and the game does not continue where it was left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A level-set file to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one level-set file at most, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--replay plays a whole recorded game: it takes no FILE and no --level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 6, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--record would write over the script that --replay plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--record would write over the level set it plays</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>CREDITS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Brimvale team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic Design:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits Design:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Idea:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Thanks to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone who played these levels, and everyone who builds level sets of their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for playing Brimvale! Get a level-set editor, build level sets of your own and send them in, so that other players can enjoy them too.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreditsWindow</name>
    <message>
        <source>THE END</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brimvale Credits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Web Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts a link on the clipboard that opens the set, at the level shown, in the browser version of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Link &amp;Address...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copied cells become the brush&apos;s stamp: click where they go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mirror Left to Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror &amp;Top to Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;otate Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Anticloc&amp;kwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stamp &amp;Brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paints the stamp, the tile chosen or a block captured with the right button, on every cell the mouse drags over; Shift+click draws a straight line from the last cell painted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the objects away; with the floor shown alone, puts grass back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;ucket Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills the cells joined to the one clicked that look the same, inside the selection when there is one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape &amp;Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills the rectangle dragged out with the stamp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rectangle Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects a rectangle to cut, copy, clear or turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Same Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects every cell that looks like the one clicked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;icker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the tile of the cell clicked, then paints with the brush. The right button picks with any tool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Duplicate Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play in Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level is played in the board itself, by the game&apos;s rules; Escape returns to editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test-Play in the Game Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game plays this level, unsaved edits and all, in one window of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prove (F6): the solver searches for a shortest win of this level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel Proof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Pro&amp;of...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The largest zoom at which the whole board is in view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Both Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;loor Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Objects over Dimmed Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Brimvale Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Brimvale Editor %1&lt;/b&gt;&lt;p&gt;Makes and changes Brimvale level sets: paint the tiles, name the levels, play them and prove them.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot;: Backspace takes a move back, Shift+Backspace rewinds, Escape returns to editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world waits: a key goes on from here; Ctrl+Y redoes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Link Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address where the browser version of the game is served:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http:// or https://).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link to level %1 &quot;%2&quot;, with the whole set in it (%3 characters), is on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the tile under the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture the cells as the brush&apos;s stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A straight line from the last cell painted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test-Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 opened in the game, with the edits not yet saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 opened in the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play in Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Back to editing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileControl</name>
    <message>
        <source>File Changed on Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program has changed &quot;%1&quot; since the editor last read or saved it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload it, and lose the edits not yet saved, or keep editing yours?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload it, or keep the levels shown?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save over the other program&apos;s changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Over Them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unsaved edits could not be kept for recovery: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new level set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Unsaved Edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor ended before the edits to %1 were saved. They were kept at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover them? They open as unsaved edits; the file itself is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard Them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindingsPanel</name>
    <message>
        <source>Severity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Brimvale: Password Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a password here. If the name matches the name of a level, you will move to that level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are amazing! You have beaten all of the levels in %1!!!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excuse me, but I believe you&apos;re dead...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You beat the level! Cool!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re the master of Brimvale!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have finished Brimvale! Wow!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brimvale!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Brimvale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brimvale version %1
Made by the Brimvale team.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brimvale Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyAction</name>
    <message>
        <source>Move left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire the gun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set off a bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed 100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed 75 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed 50 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Floors Under Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume 25 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume 50 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume 75 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume 100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>There is no such action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already the key for “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>New Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the new key for “%1”.
Escape: no new key.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>&amp;Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All to &amp;Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Moves:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a layout for the four moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys of the chosen action:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Brimvale speaks %1 from its next start. The level editor does too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Language (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelListDialog</name>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not reached yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Unsolved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels not yet reached are locked: win the levels before them, or type their password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not played yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 has the same name, so its password, and this list, lead there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelSet</name>
    <message>
        <source>it holds NUL bytes, so it is not plain text (level sets are saved as UTF-8 or Windows-1252)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not one row of its levels is 30 digits, so nothing in it is a board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; could not be found. Please choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; is a folder or a device, not a file. Please choose a level-set file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; could not be read. Please choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Brimvale level set: %2. Please choose a level-set file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; ends inside a quoted text: the double quote opened on line %2 is never closed. Please choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; holds no whole level: a level takes 32 items (a message, a name and 30 rows). Please choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; holds more than 100 levels. Only the first 100 will be played.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot write the recording to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PadButtons</name>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamepad Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gamepad Buttons...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayInPlace</name>
    <message>
        <source>Level %1 has no character (no &quot;16&quot;, &quot;18&quot; or &quot;99&quot; on its objects): there would be nobody to move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 has the same name as level %2, so the game&apos;s Password leads to level %2. Rename it to play it here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy to play could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game would not open the set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The credits roll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game ended.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerOptions</name>
    <message>
        <source>Spee&amp;d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Floors &amp;Under Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour &amp;Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProofPanel</name>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at 1 tick a move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1 ticks a move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bound of %1 was reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bound of %1 MB of memory was reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its time ran out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solved in %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a win in %1 %2, not proven shortest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no solution %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gave up %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wins under %1 of %2 random seeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding: the proof saved as %1 takes %2, %3 % more than this shortest win, so the level can be won without the way it was made for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1, “%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be proved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the route found does not win when it is replayed, so it is not offered (a fault of the solver): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, every random draw 0 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random enemies and cannons: under random draws the route %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, every random draw 0: no way of playing wins it (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 after %3: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No win takes %1 or fewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world ticks and hold ticks after each key of a proof: 3, about four keys a second, is a person&apos;s pace; 1 is frame-exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prove &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prove every level of the set in turn, and list the answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins under seeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved proof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prove (F6) searches for a shortest win of the level shown, at the pace chosen beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board at the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board after move %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 wins: the board before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proving level %1, “%2” %3...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · no win in under %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a move below to see the board after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set has changed since: prove the level again (F6).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proving all %1 levels %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 % longer: a finding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not proven shortest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gave up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 levels proved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prove All was cancelled after %1 of %2 levels; %3 solved %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every level proved %1: %2 of %3 solved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProofRunner</name>
    <message>
        <source>The copy to prove could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProveControl</name>
    <message>
        <source>its saved proof %1 takes %2 moves %3, %4 % more than a shortest win (%5 moves): the level can be won without the way it was made for</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsDesk</name>
    <message>
        <source>Open Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No level sets played yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brimvale: Records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundMenu</name>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>This level set has no level &quot;%1&quot;: it has %2 levels, numbered from 1. Play starts at level 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 has the same name as level %2, so Password leads to level %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusStrip</name>
    <message>
        <source>Level %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TakeBackControls</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;wind (hold)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused: press a key to go on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestPlay</name>
    <message>
        <source>The game would not open the set: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 has no character (no &quot;16&quot;, &quot;18&quot; or &quot;99&quot; on its objects): there would be nobody to move. Put a Character Start on the board first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game, brimvale, is neither beside the editor nor on the PATH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy to play could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TilePalette</name>
    <message>
        <source>Erases the object of a cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search tiles: name, help text or code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Painting: &lt;b&gt;%1&lt;/b&gt; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TileTexts</name>
    <message>
        <source>no object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing: the row ends before this column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;, not a tile code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tiles</name>
    <message>
        <source>Enemy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nonsolid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movable obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor types (cont.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemies (cont.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Objects (cont.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannon [right]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a cannon. It randomly shoots cannonballs, which are deadly to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannon [left]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannon [up]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannon [down]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannonball [right]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a cannonball. They move at a constant speed, and can destroy many things.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannonball [left]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannonball [up]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannonball [down]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random-Movement Enemy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a random movement enemy. It will hurt you if you touch it, so try to get it trapped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seeker Enemy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a seeker enemy. It will try to move toward you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stone Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a wall. You can&apos;t walk through it or remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deep hole acts like a standard wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water also acts like a wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brick Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A brick wall is just like a stone one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lava seems dangerous, but is similar to a stone wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is your starting point. Press an arrow key to move off of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the exit. The object of every level is to get here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is your character. You can move around using the arrow keys; be careful not to get hurt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a block. It acts like a wall but can be destroyed by an explosion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Rock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a small rock. It is exactly like a block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is grass. You can walk on it, no matter what.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a switch. It comes in three colors: red, blue, and purple.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Hold Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a hold switch. It comes in five colors and is similar to a switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Hold Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple Hold Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Hold Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Green Hold Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messagebox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a message square. Step on it once to view the level message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crate [on grass]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a crate. You can push it around to open and block passages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a switch laser. Step on the similarly colored switch to deactivate it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Hold Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a hold switch laser. You need to hold the hold switch down to permanently deactivate this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Hold Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple Hold Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Hold Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Green Hold Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannon Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a cannon target. It can only be destroyed by cannonballs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falling Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A falling floor will turn into a hole if anything (including you) steps on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you push a crate onto this square, it can&apos;t be pushed off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fake Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fake floor is dangerous only to you - enemies can walk over it freely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icy Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can slide on the icy floor until there is normal ground or a solid object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Credits Token only appears on the last level. Step on it to view the game&apos;s credits!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-Character Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not allowed to walk on this floor, but enemies can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-Enemy Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>But this floor allows you, and not enemies, to move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step through this pipe and exit out the other side. You can only do this, though, if it is unblocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal &amp; Vertical Pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UL Pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some pipes can be curved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UR Pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DR Pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DL Pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DL/UR Pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DR/UL Pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is an arrow. You can only step off this space in the indicated direction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These North/South and East/West arrows allow two directions of movement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UL Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other arrows allow you to move only up and left, for example.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UR Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DR Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DL Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ULd/DRd Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These very strange arrows let you move diagonally! Press up, for example, to go up and left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URd/DLd Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If anything steps on this mine, it will be destroyed with an explosion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemy Mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This acts like a normal mine, but you are safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Truck (facing right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A right truck will follow a wall on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Truck (facing left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Truck (facing up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Truck (facing down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Truck (facing right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Truck (facing left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The left truck follows the left wall instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Truck (facing up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Truck (facing down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a bomb enemy. It behaves exactly like the random movement enemy but will explode if trapped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra Random-Movement Enemy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ultra-random movement enemy can move either adjacent or diagonal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjacent Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any crate or animate object will disappear into this hole if it is right next to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a gun. Pick it up, and then later use the Space bar to shoot four cannonballs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a bomb. Pick it up, and then later use the Enter key to create explosions around you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a shield. If you have one, you will be immune to one enemy hit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock (down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a rock. It usually falls downward, but watch out for other directions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock (up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock (left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock (right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can hold many keys. They come in blue, red, and purple.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Keydoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Keydoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a key to unlock a keydoor. You only lose one key when you do this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple Keydoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character, with Shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is what you look like when you have a shield.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolControl</name>
    <message>
        <source>The stamp is the %1 × %2 block: click to place it; X, Y and Z turn it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to pick: the cell holds %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 × %2 cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click where the copied cells go; X, Y and Z turn them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowReplay</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the script decides no more random draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the replay of %1 stopped (%2); the game is yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a key was pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a click</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
