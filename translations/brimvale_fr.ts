<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AttemptCounts</name>
    <message>
        <source>1 move</source>
        <translation>1 coup</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 coups</translation>
    </message>
    <message>
        <source>no best yet</source>
        <translation>aucun record</translation>
    </message>
    <message>
        <source>best %1 %2</source>
        <translation>record %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 with help</source>
        <translation>%1 %2 avec aide</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>record %1</translation>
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
        <translation>Usage&#xa0;: brimvale-check [--werror] FICHIER...
Vérifie des recueils de niveaux de Brimvale exactement comme le jeu les lit
et signale chaque constat avec sa place, une ligne par constat&#xa0;:

  FICHIER:LIGNE:COL: erreur: niveau 3 «&#xa0;Crate Lane&#xa0;», ligne d&apos;objets 5, colonne 7&#xa0;: «&#xa0;7x&#xa0;» n&apos;est pas un code de tuile

puis une ligne de bilan par fichier. Les erreurs empêchent un niveau de se
jouer comme son auteur l&apos;a voulu, les avertissements sont très probablement
des fautes, les remarques sont inhabituelles mais permises et ne font jamais
échouer une vérification. Les lignes et colonnes du plateau comptent à partir
de 0, celles du fichier à partir de 1. Un FICHIER «&#xa0;-&#xa0;» est lu sur l&apos;entrée
standard.

Options&#xa0;:
  --werror    compter les avertissements comme des erreurs
  --help      afficher cette aide et quitter
  --version   afficher la version et quitter

Code de sortie&#xa0;: 0 quand aucun fichier n&apos;a d&apos;erreur, 1 quand l&apos;un en a une,
2 quand un fichier ne peut pas être lu ou que la ligne de commande est fausse.
</translation>
    </message>
    <message>
        <source>%1: fails: %2, %3, %4, %5</source>
        <translation>%1: échec&#xa0;: %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: passes: %2, %3, %4, %5</source>
        <translation>%1: réussite&#xa0;: %2, %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <comment>%n level</comment>
        <translation>
            <numerusform>%n niveau</numerusform>
            <numerusform>%n niveaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <comment>%n warning</comment>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>%n note</comment>
        <translation>
            <numerusform>%n remarque</numerusform>
            <numerusform>%n remarques</numerusform>
        </translation>
    </message>
    <message>
        <source>Try &apos;brimvale-check --help&apos; for more information.</source>
        <translation>«&#xa0;brimvale-check --help&#xa0;» en dit plus.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no level-set file given</source>
        <translation>aucun recueil de niveaux donné</translation>
    </message>
    <message>
        <source>%1: error: cannot be read: %2</source>
        <translation>%1: erreur: lecture impossible&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>note</source>
        <translation>remarque</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;, floor row %3, column %4</source>
        <translation>niveau %1 «&#xa0;%2&#xa0;», ligne de sol %3, colonne %4</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;, object row %3, column %4</source>
        <translation>niveau %1 «&#xa0;%2&#xa0;», ligne d&apos;objets %3, colonne %4</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;, floor row %3</source>
        <translation>niveau %1 «&#xa0;%2&#xa0;», ligne de sol %3</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;, object row %3</source>
        <translation>niveau %1 «&#xa0;%2&#xa0;», ligne d&apos;objets %3</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;, column %3</source>
        <translation>niveau %1 «&#xa0;%2&#xa0;», colonne %3</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;</source>
        <translation>niveau %1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 (%2 cells; this is the first)</source>
        <translation>%1 (%2 cases&#xa0;; voici la première)</translation>
    </message>
    <message>
        <source>the game ignores &quot;%1&quot; after the closing quote</source>
        <translation>le jeu ignore «&#xa0;%1&#xa0;» après le guillemet fermant</translation>
    </message>
    <message>
        <source>the level has no name: its caption is blank and only an empty password leads to it</source>
        <translation>le niveau n&apos;a pas de nom&#xa0;: sa barre de titre est vide et seul un mot de passe vide y mène</translation>
    </message>
    <message>
        <source>level %1 has the same name, so the password leads only to level %1</source>
        <translation>le niveau %1 a le même nom, donc le mot de passe ne mène qu&apos;au niveau %1</translation>
    </message>
    <message>
        <source>the name begins with a space, which the password must hold too</source>
        <translation>le nom commence par une espace, que le mot de passe doit contenir aussi</translation>
    </message>
    <message>
        <source>the name ends with a space, which the password must hold too</source>
        <translation>le nom finit par une espace, que le mot de passe doit contenir aussi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tile code</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code de tuile</translation>
    </message>
    <message>
        <source>the row has %1 characters, not 30</source>
        <translation>la ligne a %1 caractères au lieu de 30</translation>
    </message>
    <message>
        <source>%1: the game ignores those after the 30th</source>
        <translation>%1&#xa0;: le jeu ignore ceux après le 30e</translation>
    </message>
    <message>
        <source>%1: column 14 is incomplete</source>
        <translation>%1&#xa0;: la colonne 14 est incomplète</translation>
    </message>
    <message>
        <source>%1: columns %2 to 14 are incomplete</source>
        <translation>%1&#xa0;: les colonnes %2 à 14 sont incomplètes</translation>
    </message>
    <message>
        <source>no character: the object layer holds no start &quot;16&quot; (nor &quot;18&quot; or &quot;99&quot;), so the arrow keys move nothing</source>
        <translation>pas de personnage&#xa0;: la couche des objets n&apos;a pas de case de départ «&#xa0;16&#xa0;» (ni «&#xa0;18&#xa0;» ni «&#xa0;99&#xa0;»), les flèches ne déplacent donc rien</translation>
    </message>
    <message>
        <source>%1 characters on the board: every arrow key moves each of them</source>
        <translation>%1 personnages sur le plateau&#xa0;: chaque flèche les déplace tous</translation>
    </message>
    <message>
        <source>the character begins as &quot;%1&quot;, not on a start square &quot;16&quot;</source>
        <translation>le personnage commence en «&#xa0;%1&#xa0;», pas sur une case de départ «&#xa0;16&#xa0;»</translation>
    </message>
    <message>
        <source>no exit &quot;17&quot; and no credits token &quot;45&quot;: the level cannot be won</source>
        <translation>pas de sortie «&#xa0;17&#xa0;» ni de jeton du générique «&#xa0;45&#xa0;»&#xa0;: le niveau ne peut pas être gagné</translation>
    </message>
    <message>
        <source>the credits token &quot;45&quot; does nothing here: only the game&apos;s own set, a file named &quot;Brimvale.txt&quot;, has credits</source>
        <translation>le jeton du générique «&#xa0;45&#xa0;» ne fait rien ici&#xa0;: seul le recueil du jeu lui-même, un fichier nommé «&#xa0;Brimvale.txt&#xa0;», a un générique</translation>
    </message>
    <message>
        <source>the credits token ends the game before the last level</source>
        <translation>le jeton du générique termine le jeu avant le dernier niveau</translation>
    </message>
    <message>
        <source>the level message can never be read: the floor has no message square &quot;30&quot;</source>
        <translation>le message du niveau ne peut jamais être lu&#xa0;: le sol n&apos;a pas de case de message «&#xa0;30&#xa0;»</translation>
    </message>
    <message>
        <source>this message square shows an empty message: the level has none</source>
        <translation>cette case de message affiche un message vide&#xa0;: le niveau n&apos;en a pas</translation>
    </message>
    <message>
        <source>&quot;00&quot; is no floor tile: the cell shows black wherever no object stands on it</source>
        <translation>«&#xa0;00&#xa0;» n&apos;est pas une tuile de sol&#xa0;: la case est noire partout où aucun objet ne s&apos;y trouve</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2 is a floor tile, here on the object layer</source>
        <translation>«&#xa0;%1&#xa0;» %2 est une tuile de sol, ici sur la couche des objets</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2 is an object tile, here on the floor layer</source>
        <translation>«&#xa0;%1&#xa0;» %2 est une tuile d&apos;objet, ici sur la couche du sol</translation>
    </message>
    <message>
        <source>%1 (and %2 more on this line)</source>
        <translation>%1 (et %2 de plus sur cette ligne)</translation>
    </message>
    <message>
        <source>the control character %1 is not text</source>
        <translation>le caractère de contrôle %1 n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>the file holds %1 levels; the game plays the first 100 and drops level 101</source>
        <translation>le fichier contient %1 niveaux&#xa0;; le jeu joue les 100 premiers et laisse de côté le niveau 101</translation>
    </message>
    <message>
        <source>the file holds %1 levels; the game plays the first 100 and drops levels 101 to %1</source>
        <translation>le fichier contient %1 niveaux&#xa0;; le jeu joue les 100 premiers et laisse de côté les niveaux 101 à %1</translation>
    </message>
    <message numerus="yes">
        <source>%n items with nothing in them after the last level (blank lines at the end?): the game ignores them</source>
        <comment>%n item with nothing in it after the last level (blank lines at the end?): the game ignores it</comment>
        <translation>
            <numerusform>%n élément vide après le dernier niveau (des lignes vides à la fin&#xa0;?)&#xa0;: le jeu l&apos;ignore</numerusform>
            <numerusform>%n éléments vides après le dernier niveau (des lignes vides à la fin&#xa0;?)&#xa0;: le jeu les ignore</numerusform>
        </translation>
    </message>
    <message>
        <source>the last level is incomplete: %1 left over after level %2 (a level takes 32); the game ignores them</source>
        <translation>le dernier niveau est incomplet&#xa0;: %1 en trop après le niveau %2 (un niveau en compte 32)&#xa0;; le jeu les ignore</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <comment>%n item</comment>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is not a Brimvale level set: %1</source>
        <translation>le fichier n&apos;est pas un recueil de niveaux de Brimvale&#xa0;: %1</translation>
    </message>
    <message>
        <source>this double quote is never closed, so the game refuses the file</source>
        <translation>ce guillemet n&apos;est jamais fermé, le jeu refuse donc le fichier</translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n items and no whole level (a level takes 32), so the game refuses it</source>
        <comment>the file holds %n item and no whole level (a level takes 32), so the game refuses it</comment>
        <translation>
            <numerusform>le fichier contient %n élément et aucun niveau entier (un niveau en compte 32), le jeu le refuse donc</numerusform>
            <numerusform>le fichier contient %n éléments et aucun niveau entier (un niveau en compte 32), le jeu le refuse donc</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is not UTF-8: the game reads it as Windows-1252</source>
        <translation>le fichier n&apos;est pas en UTF-8&#xa0;: le jeu le lit comme du Windows-1252</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>a folder or a device, not a file</source>
        <translation>un dossier ou un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>this quoted text runs over the end of its line to the double quote at %1: the game keeps the line end in it</source>
        <translation>ce texte entre guillemets passe la fin de sa ligne jusqu&apos;au guillemet en %1&#xa0;: le jeu y garde le saut de ligne</translation>
    </message>
    <message>
        <source>this double quote is closed only by the one at %1, past the end of its line: its closing quote is most likely lost, and every item after it has moved (%2, %3 and %4 after it follow from it)</source>
        <translation>ce guillemet n&apos;est fermé que par celui en %1, après la fin de sa ligne&#xa0;: son guillemet fermant manque sans doute, et chaque élément qui suit s&apos;est décalé (%2, %3 et %4 qui suivent en découlent)</translation>
    </message>
    <message>
        <source>this double quote is closed only by the one at %1, which opens the next item: its closing quote is most likely lost, and every item after it has moved (%2, %3 and %4 after it follow from it)</source>
        <translation>ce guillemet n&apos;est fermé que par celui en %1, qui ouvre l&apos;élément suivant&#xa0;: son guillemet fermant manque sans doute, et chaque élément qui suit s&apos;est décalé (%2, %3 et %4 qui suivent en découlent)</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <comment>%n warning</comment>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <comment>%n note</comment>
        <translation>
            <numerusform>%n remarque</numerusform>
            <numerusform>%n remarques</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;brimvale --help&apos;.</source>
        <translation>«&#xa0;brimvale --help&#xa0;» en dit plus.</translation>
    </message>
    <message>
        <source>Brimvale, a tile puzzle game: walk to the exit of every level of a level set.
With FILE the game starts on that level set instead of asking for one.</source>
        <translation>Brimvale, un jeu de réflexion à tuiles&#xa0;: rejoignez la sortie de chaque niveau d&apos;un recueil.
Avec FILE, le jeu commence sur ce recueil au lieu d&apos;en demander un.</translation>
    </message>
    <message>
        <source>Start on level N, or on the level named NAME, as Password would.</source>
        <translation>Commencer au niveau N, ou au niveau nommé NAME, comme le ferait le mot de passe.</translation>
    </message>
    <message>
        <source>Write the game to SCRIPT as it is played, a script that brimvale-script replays to the same board (for a bug report).</source>
        <translation>Enregistrer la partie dans SCRIPT au fil du jeu, un script que brimvale-script rejoue jusqu&apos;au même plateau (pour un rapport de bogue).</translation>
    </message>
    <message>
        <source>Play SCRIPT back in the window at its own pace; a key pressed meanwhile stops it and hands the game to you.</source>
        <translation>Rejouer SCRIPT dans la fenêtre à son propre rythme&#xa0;; une touche pressée entre-temps l&apos;arrête et vous rend la partie.</translation>
    </message>
    <message>
        <source>Show the board at zoom N (1 to 6) in this game, without remembering it.</source>
        <translation>Afficher le plateau au zoom N (1 à 6) dans cette partie, sans le retenir.</translation>
    </message>
    <message>
        <source>Name the level set PATH in the game&apos;s messages (the level editor plays a copy of the file it edits).</source>
        <translation>Nommer le recueil PATH dans les messages du jeu (l&apos;éditeur de niveaux joue une copie du fichier qu&apos;il modifie).</translation>
    </message>
    <message>
        <source>Started by the level editor: each line on standard input, ZOOM, LEVEL, SHOWN-AS and FILE between tabs, plays another level in this window.</source>
        <translation>Lancé par l&apos;éditeur de niveaux&#xa0;: chaque ligne de l&apos;entrée standard, ZOOM, LEVEL, SHOWN-AS et FILE séparés par des tabulations, joue un autre niveau dans cette fenêtre.</translation>
    </message>
    <message>
        <source>Play without the records: nothing is read from them or written to them, and the game does not continue where it was left.</source>
        <translation>Jouer sans les résultats&#xa0;: rien n&apos;y est lu ni écrit, et le jeu ne reprend pas là où il a été laissé.</translation>
    </message>
    <message>
        <source>A level-set file to play.</source>
        <translation>Un recueil de niveaux à jouer.</translation>
    </message>
    <message>
        <source>one level-set file at most, not %1</source>
        <translation>un recueil de niveaux au plus, pas %1</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>--replay plays a whole recorded game: it takes no FILE and no --level</source>
        <translation>--replay rejoue une partie enregistrée entière&#xa0;: il ne prend ni FILE ni --level</translation>
    </message>
    <message>
        <source>--zoom takes a whole number from 1 to 6, not &apos;%1&apos;</source>
        <translation>--zoom prend un nombre entier de 1 à 6, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--record would write over the script that --replay plays</source>
        <translation>--record écraserait le script que --replay rejoue</translation>
    </message>
    <message>
        <source>--record would write over the level set it plays</source>
        <translation>--record écraserait le recueil qu&apos;il joue</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>CREDITS:</source>
        <translation>GÉNÉRIQUE&#xa0;:</translation>
    </message>
    <message>
        <source>Programming:</source>
        <translation>Programmation&#xa0;:</translation>
    </message>
    <message>
        <source>The Brimvale team</source>
        <translation>L&apos;équipe de Brimvale</translation>
    </message>
    <message>
        <source>Graphic Design:</source>
        <translation>Graphismes&#xa0;:</translation>
    </message>
    <message>
        <source>Credits Design:</source>
        <translation>Conception du générique&#xa0;:</translation>
    </message>
    <message>
        <source>Original Idea:</source>
        <translation>Idée originale&#xa0;:</translation>
    </message>
    <message>
        <source>Distribution:</source>
        <translation>Distribution&#xa0;:</translation>
    </message>
    <message>
        <source>Special Thanks to:</source>
        <translation>Remerciements particuliers&#xa0;:</translation>
    </message>
    <message>
        <source>Everyone who played these levels, and everyone who builds level sets of their own.</source>
        <translation>À tous ceux qui ont joué ces niveaux, et à tous ceux qui construisent leurs propres recueils.</translation>
    </message>
    <message>
        <source>Thanks for playing Brimvale! Get a level-set editor, build level sets of your own and send them in, so that other players can enjoy them too.</source>
        <translation>Merci d&apos;avoir joué à Brimvale&#xa0;! Procurez-vous un éditeur de niveaux, construisez vos propres recueils et envoyez-les, pour que d&apos;autres joueurs en profitent aussi.</translation>
    </message>
</context>
<context>
    <name>CreditsWindow</name>
    <message>
        <source>THE END</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Brimvale Credits</source>
        <translation>Brimvale – Générique</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Makes and changes Brimvale level sets: paint both layers of every level with the game&apos;s tiles, name the levels, try them in the game and let the solver prove them.</source>
        <translation>Crée et modifie des recueils de niveaux de Brimvale&#xa0;: peignez les deux couches de chaque niveau avec les tuiles du jeu, nommez les niveaux, essayez-les dans le jeu et laissez le solveur les prouver.</translation>
    </message>
    <message>
        <source>The level set to open (a new one if none).</source>
        <translation>Le recueil à ouvrir (un nouveau s&apos;il n&apos;y en a pas).</translation>
    </message>
    <message>
        <source>one level set at a time</source>
        <translation>un seul recueil à la fois</translation>
    </message>
    <message>
        <source>Brimvale Editor</source>
        <translation>Éditeur Brimvale</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Copy &amp;Web Link</source>
        <translation>Copier le &amp;lien web</translation>
    </message>
    <message>
        <source>Puts a link on the clipboard that opens the set, at the level shown, in the browser version of the game</source>
        <translation>Place dans le presse-papiers un lien qui ouvre le recueil, au niveau affiché, dans la version navigateur du jeu</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>The copied cells become the brush&apos;s stamp: click where they go.</source>
        <translation>Les cases copiées deviennent le tampon du pinceau&#xa0;: cliquez là où elles vont.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Ne rien sélectionner</translation>
    </message>
    <message>
        <source>&amp;Mirror Left to Right</source>
        <translation>&amp;Miroir gauche–droite</translation>
    </message>
    <message>
        <source>R&amp;otate Clockwise</source>
        <translation>&amp;Pivoter dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate Anticloc&amp;kwise</source>
        <translation>Pivoter dans le sens ant&amp;ihoraire</translation>
    </message>
    <message>
        <source>Stamp &amp;Brush</source>
        <translation>&amp;Pinceau tampon</translation>
    </message>
    <message>
        <source>Paints the stamp, the tile chosen or a block captured with the right button, on every cell the mouse drags over; Shift+click draws a straight line from the last cell painted.</source>
        <translation>Peint le tampon, la tuile choisie ou un bloc pris avec le bouton droit, sur chaque case que la souris parcourt&#xa0;; Maj+clic trace une ligne droite depuis la dernière case peinte.</translation>
    </message>
    <message>
        <source>&amp;Eraser</source>
        <translation>&amp;Gomme</translation>
    </message>
    <message>
        <source>Takes the objects away; with the floor shown alone, puts grass back.</source>
        <translation>Enlève les objets&#xa0;; quand le sol est affiché seul, remet de l&apos;herbe.</translation>
    </message>
    <message>
        <source>B&amp;ucket Fill</source>
        <translation>Pot de pein&amp;ture</translation>
    </message>
    <message>
        <source>Fills the cells joined to the one clicked that look the same, inside the selection when there is one.</source>
        <translation>Remplit les cases reliées à celle cliquée qui ont le même aspect, à l&apos;intérieur de la sélection s&apos;il y en a une.</translation>
    </message>
    <message>
        <source>Shape &amp;Fill</source>
        <translation>&amp;Remplir un rectangle</translation>
    </message>
    <message>
        <source>Fills the rectangle dragged out with the stamp.</source>
        <translation>Remplit avec le tampon le rectangle tracé.</translation>
    </message>
    <message>
        <source>&amp;Rectangle Select</source>
        <translation>Sélection rect&amp;angulaire</translation>
    </message>
    <message>
        <source>Selects a rectangle to cut, copy, clear or turn.</source>
        <translation>Sélectionne un rectangle à couper, copier, vider ou faire pivoter.</translation>
    </message>
    <message>
        <source>&amp;Select Same Tile</source>
        <translation>Sélectionner la &amp;même tuile</translation>
    </message>
    <message>
        <source>Selects every cell that looks like the one clicked.</source>
        <translation>Sélectionne chaque case qui ressemble à celle cliquée.</translation>
    </message>
    <message>
        <source>P&amp;icker</source>
        <translation>P&amp;ipette</translation>
    </message>
    <message>
        <source>Takes the tile of the cell clicked, then paints with the brush. The right button picks with any tool.</source>
        <translation>Prend la tuile de la case cliquée, puis peint avec le pinceau. Le bouton droit prend une tuile avec n&apos;importe quel outil.</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>&amp;Ajouter un niveau</translation>
    </message>
    <message>
        <source>&amp;Duplicate Level</source>
        <translation>&amp;Dupliquer le niveau</translation>
    </message>
    <message>
        <source>De&amp;lete Level</source>
        <translation>Su&amp;pprimer le niveau</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>D&amp;escendre</translation>
    </message>
    <message>
        <source>&amp;Play in Place</source>
        <translation>&amp;Jouer sur place</translation>
    </message>
    <message>
        <source>The level is played in the board itself, by the game&apos;s rules; Escape returns to editing</source>
        <translation>Le niveau se joue dans le plateau même, selon les règles du jeu&#xa0;; Échap revient à l&apos;édition</translation>
    </message>
    <message>
        <source>&amp;Test-Play in the Game Window</source>
        <translation>Essai dans la &amp;fenêtre du jeu</translation>
    </message>
    <message>
        <source>The game plays this level, unsaved edits and all, in one window of its own</source>
        <translation>Le jeu joue ce niveau, modifications non enregistrées comprises, dans une fenêtre à lui</translation>
    </message>
    <message>
        <source>Pro&amp;ve</source>
        <translation>Pro&amp;uver</translation>
    </message>
    <message>
        <source>&amp;Cancel Proof</source>
        <translation>A&amp;nnuler la preuve</translation>
    </message>
    <message>
        <source>Save Pro&amp;of...</source>
        <translation>En&amp;registrer la preuve...</translation>
    </message>
    <message>
        <source>&amp;Next Level</source>
        <translation>Niveau &amp;suivant</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;juster</translation>
    </message>
    <message>
        <source>The largest zoom at which the whole board is in view</source>
        <translation>Le plus grand zoom auquel tout le plateau est visible</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;Both Layers</source>
        <translation>&amp;Les deux couches</translation>
    </message>
    <message>
        <source>F&amp;loor Only</source>
        <translation>&amp;Sol seul</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About Brimvale Editor</source>
        <translation>À propos de l&apos;éditeur Brimvale</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brimvale Editor %1&lt;/b&gt;&lt;p&gt;Makes and changes Brimvale level sets: paint the tiles, name the levels, play them and prove them.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Éditeur Brimvale %1&lt;/b&gt;&lt;p&gt;Crée et modifie des recueils de niveaux de Brimvale&#xa0;: peindre les tuiles, nommer les niveaux, les jouer et les prouver.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Tuiles</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Preuve</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot;: Backspace takes a move back, Shift+Backspace rewinds, Escape returns to editing.</source>
        <translation>On joue «&#xa0;%1&#xa0;»&#xa0;: Retour arrière reprend un coup, Maj+Retour arrière rembobine, Échap revient à l&apos;édition.</translation>
    </message>
    <message>
        <source>The world waits: a key goes on from here; Ctrl+Y redoes.</source>
        <translation>Le monde attend&#xa0;: une touche reprend d&apos;ici&#xa0;; Ctrl+Y rétablit.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Web Link Address</source>
        <translation>Adresse des liens web</translation>
    </message>
    <message>
        <source>The address where the browser version of the game is served:</source>
        <translation>L&apos;adresse où la version navigateur du jeu est servie&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http:// or https://).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse web (http:// ou https://).</translation>
    </message>
    <message>
        <source>A link to level %1 &quot;%2&quot;, with the whole set in it (%3 characters), is on the clipboard.</source>
        <translation>Un lien vers le niveau %1 «&#xa0;%2&#xa0;», avec tout le recueil (%3 caractères), est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Pick the tile under the mouse</source>
        <translation>Prendre la tuile sous la souris</translation>
    </message>
    <message>
        <source>Right-drag</source>
        <translation>Glisser avec le bouton droit</translation>
    </message>
    <message>
        <source>Capture the cells as the brush&apos;s stamp</source>
        <translation>Prendre les cases comme tampon du pinceau</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation>Maj+clic</translation>
    </message>
    <message>
        <source>A straight line from the last cell painted</source>
        <translation>Une ligne droite depuis la dernière case peinte</translation>
    </message>
    <message>
        <source>Ctrl+wheel</source>
        <translation>Ctrl+molette</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Findings (%1)</source>
        <translation>Constats (%1)</translation>
    </message>
    <message>
        <source>Test-Play</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Level %1 opened in the game, with the edits not yet saved.</source>
        <translation>Niveau %1 ouvert dans le jeu, avec les modifications pas encore enregistrées.</translation>
    </message>
    <message>
        <source>Level %1 opened in the game.</source>
        <translation>Niveau %1 ouvert dans le jeu.</translation>
    </message>
    <message>
        <source>Play in Place</source>
        <translation>Jouer sur place</translation>
    </message>
    <message>
        <source>Back to editing.</source>
        <translation>Retour à l&apos;édition.</translation>
    </message>
    <message>
        <source>%1 Back to editing.</source>
        <translation>%1 Retour à l&apos;édition.</translation>
    </message>
    <message>
        <source>Web Link A&amp;ddress...</source>
        <translation>&amp;Adresse des liens web...</translation>
    </message>
    <message>
        <source>Mirror Top to &amp;Bottom</source>
        <translation>Miroir &amp;haut–bas</translation>
    </message>
    <message>
        <source>P&amp;revious Level</source>
        <translation>Niveau pré&amp;cédent</translation>
    </message>
    <message>
        <source>Objects over &amp;Dimmed Floor</source>
        <translation>&amp;Objets sur sol atténué</translation>
    </message>
    <message>
        <source>The solver searches for a shortest win of this level</source>
        <translation>Le solveur cherche une victoire la plus courte de ce niveau</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <source>Zoom %1×</source>
        <translation>Zoom %1×</translation>
    </message>
    <message>
        <source>Row %1, column %2 · floor %3 · object %4</source>
        <translation>Ligne %1, colonne %2 · sol %3 · objet %4</translation>
    </message>
    <message>
        <source>%1[*] — Brimvale Editor</source>
        <translation>%1[*] – Éditeur Brimvale</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>FileControl</name>
    <message>
        <source>File Changed on Disk</source>
        <translation>Fichier modifié sur le disque</translation>
    </message>
    <message>
        <source>Another program has changed &quot;%1&quot; since the editor last read or saved it.</source>
        <translation>Un autre programme a modifié «&#xa0;%1&#xa0;» depuis que l&apos;éditeur l&apos;a lu ou enregistré pour la dernière fois.</translation>
    </message>
    <message>
        <source>Reload it, and lose the edits not yet saved, or keep editing yours?</source>
        <translation>Le recharger, et perdre les modifications non enregistrées, ou continuer avec les vôtres&#xa0;?</translation>
    </message>
    <message>
        <source>Reload it, or keep the levels shown?</source>
        <translation>Le recharger, ou garder les niveaux affichés&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Garder les miennes</translation>
    </message>
    <message>
        <source>Save over the other program&apos;s changes?</source>
        <translation>Enregistrer par-dessus les modifications de l&apos;autre programme&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Save Over Them</source>
        <translation>&amp;Enregistrer par-dessus</translation>
    </message>
    <message>
        <source>The unsaved edits could not be kept for recovery: %1</source>
        <translation>Les modifications non enregistrées n&apos;ont pas pu être gardées pour une récupération&#xa0;: %1</translation>
    </message>
    <message>
        <source>a new level set</source>
        <translation>un nouveau recueil</translation>
    </message>
    <message>
        <source>Recover Unsaved Edits</source>
        <translation>Récupérer les modifications non enregistrées</translation>
    </message>
    <message>
        <source>The editor ended before the edits to %1 were saved. They were kept at %2.</source>
        <translation>L&apos;éditeur s&apos;est arrêté avant que les modifications de %1 soient enregistrées. Elles ont été gardées dans %2.</translation>
    </message>
    <message>
        <source>Recover them? They open as unsaved edits; the file itself is as it was.</source>
        <translation>Les récupérer&#xa0;? Elles s&apos;ouvrent comme des modifications non enregistrées&#xa0;; le fichier lui-même est resté tel quel.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>&amp;Discard Them</source>
        <translation>&amp;Les abandonner</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Plus tard</translation>
    </message>
    <message>
        <source>Level sets (*.txt);;All files (*)</source>
        <translation>Recueils de niveaux (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Level Set</source>
        <translation>Ouvrir un recueil de niveaux</translation>
    </message>
    <message>
        <source>Save Level Set As</source>
        <translation>Enregistrer le recueil sous</translation>
    </message>
    <message>
        <source>Untitled.txt</source>
        <translation>Sans titre.txt</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; has changes that are not saved.</source>
        <translation>Le recueil «&#xa0;%1&#xa0;» a des modifications qui ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Save them before going on?</source>
        <translation>Les enregistrer avant de continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <translation>Ouverture impossible</translation>
    </message>
    <message>
        <source>Too Many Levels</source>
        <translation>Trop de niveaux</translation>
    </message>
    <message>
        <source>Saving keeps only these 100.</source>
        <translation>L&apos;enregistrement ne garde que ces 100-là.</translation>
    </message>
    <message>
        <source>Cannot Save</source>
        <translation>Enregistrement impossible</translation>
    </message>
    <message>
        <source>The level set could not be saved as &quot;%1&quot;: %2.

Nothing was written, and your edits are kept.</source>
        <translation>Le recueil n&apos;a pas pu être enregistré sous «&#xa0;%1&#xa0;»&#xa0;: %2.

Rien n&apos;a été écrit, et vos modifications sont gardées.</translation>
    </message>
    <message>
        <source>Saved in UTF-8: a name or message no longer fits Windows-1252.</source>
        <translation>Enregistré en UTF-8&#xa0;: un nom ou un message ne tient plus en Windows-1252.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <source>File Removed from Disk</source>
        <translation>Fichier retiré du disque</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer on disk: another program has removed or renamed it.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est plus sur le disque&#xa0;: un autre programme l&apos;a retiré ou renommé.</translation>
    </message>
    <message>
        <source>The levels shown are kept as unsaved edits: save them to write the file again.</source>
        <translation>Les niveaux affichés sont gardés comme modifications non enregistrées&#xa0;: enregistrez-les pour réécrire le fichier.</translation>
    </message>
</context>
<context>
    <name>FindingsPanel</name>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Constat</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>objects</source>
        <translation>objets</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>no errors</source>
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 erreur</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>no warnings</source>
        <translation>aucun avertissement</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 avertissement</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avertissements</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>aucune remarque</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 remarque</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 remarques</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Brimvale: Password Entry</source>
        <translation>Brimvale&#xa0;: saisie du mot de passe</translation>
    </message>
    <message>
        <source>Enter a password here. If the name matches the name of a level, you will move to that level.</source>
        <translation>Saisissez un mot de passe ici. S&apos;il correspond au nom d&apos;un niveau, vous irez à ce niveau.</translation>
    </message>
    <message>
        <source>You are amazing! You have beaten all of the levels in %1!!!!!</source>
        <translation>Vous êtes incroyable&#xa0;! Vous avez réussi tous les niveaux de %1&#xa0;!!!!!</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Excuse me, but I believe you&apos;re dead...</source>
        <translation>Excusez-moi, mais je crois que vous êtes mort...</translation>
    </message>
    <message>
        <source>You beat the level! Cool!</source>
        <translation>Niveau réussi&#xa0;! Génial&#xa0;!</translation>
    </message>
    <message>
        <source>You&apos;re the master of Brimvale!</source>
        <translation>Vous êtes le maître de Brimvale&#xa0;!</translation>
    </message>
    <message>
        <source>You have finished Brimvale! Wow!</source>
        <translation>Vous avez fini Brimvale&#xa0;! Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Brimvale!</source>
        <translation>Brimvale&#xa0;!</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>About Brimvale</source>
        <translation>À propos de Brimvale</translation>
    </message>
    <message>
        <source>Brimvale version %1
Made by the Brimvale team.</source>
        <translation>Brimvale version %1
Fait par l&apos;équipe de Brimvale.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brimvale Help</source>
        <translation>Aide de Brimvale</translation>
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
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Warn When a Level Can No Longer Be Won</source>
        <translation>&amp;Avertir quand un niveau ne peut plus être gagné</translation>
    </message>
    <message>
        <source>No hints on this level: %1</source>
        <translation>Pas d&apos;indice dans ce niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Looking for a hint...</source>
        <translation>Recherche d&apos;un indice...</translation>
    </message>
    <message>
        <source>No hint found in %1 s</source>
        <translation>Aucun indice trouvé en %1 s</translation>
    </message>
    <message>
        <source>No hint found: the search ran out of room</source>
        <translation>Aucun indice trouvé&#xa0;: la recherche a manqué de place</translation>
    </message>
    <message>
        <source>No hint found: %1</source>
        <translation>Aucun indice trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>No hint: no way to win was found while the random enemies stand still</source>
        <translation>Pas d&apos;indice&#xa0;: aucun moyen de gagner n&apos;a été trouvé tant que les ennemis errants restent immobiles</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>up</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>down</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>fire (%1)</source>
        <translation>tirer (%1)</translation>
    </message>
    <message>
        <source>set off a bomb (%1)</source>
        <translation>faire exploser une bombe (%1)</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>attendre</translation>
    </message>
    <message>
        <source>1 move to the win.</source>
        <translation>1 coup jusqu&apos;à la victoire.</translation>
    </message>
    <message>
        <source>%1 moves to the win.</source>
        <translation>%1 coups jusqu&apos;à la victoire.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Indice&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Hint: the next %1 moves: %2.</source>
        <translation>Indice&#xa0;: les %1 prochains coups&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The whole way: 1 move.</source>
        <translation>Tout le chemin&#xa0;: 1 coup.</translation>
    </message>
    <message>
        <source>The whole way: %1 moves.</source>
        <translation>Tout le chemin&#xa0;: %1 coups.</translation>
    </message>
    <message>
        <source>Any key stops the preview.</source>
        <translation>N&apos;importe quelle touche arrête l&apos;aperçu.</translation>
    </message>
    <message>
        <source>It needs quick keys: one at every tick.</source>
        <translation>Il faut des touches rapides&#xa0;: une à chaque tic.</translation>
    </message>
    <message>
        <source>Random enemies may spoil it.</source>
        <translation>Les ennemis errants peuvent le gâcher.</translation>
    </message>
    <message>
        <source>This level can no longer be won: press Backspace to take moves back, or R to restart</source>
        <translation>Ce niveau ne peut plus être gagné&#xa0;: Retour arrière reprend des coups, R recommence</translation>
    </message>
    <message>
        <source>the solver cannot play it</source>
        <translation>le solveur ne peut pas le jouer</translation>
    </message>
    <message>
        <source>No hint: no way to win was found at one key a tick; quicker keys may still win</source>
        <translation>Pas d&apos;indice&#xa0;: aucun moyen de gagner n&apos;a été trouvé à une touche par tic&#xa0;; des touches plus rapides peuvent encore gagner</translation>
    </message>
</context>
<context>
    <name>KeyAction</name>
    <message>
        <source>Move left</source>
        <translation>Aller à gauche</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Aller à droite</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Aller en haut</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aller en bas</translation>
    </message>
    <message>
        <source>Fire the gun</source>
        <translation>Tirer au pistolet</translation>
    </message>
    <message>
        <source>Set off a bomb</source>
        <translation>Faire exploser une bombe</translation>
    </message>
    <message>
        <source>Restart the level</source>
        <translation>Recommencer le niveau</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Speed 100 %</source>
        <translation>Vitesse 100 %</translation>
    </message>
    <message>
        <source>Speed 75 %</source>
        <translation>Vitesse 75 %</translation>
    </message>
    <message>
        <source>Speed 50 %</source>
        <translation>Vitesse 50 %</translation>
    </message>
    <message>
        <source>Show Floors Under Objects</source>
        <translation>Montrer le sol sous les objets</translation>
    </message>
    <message>
        <source>Colour Marks</source>
        <translation>Marques de couleur</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Keys...</source>
        <translation>Touches...</translation>
    </message>
    <message>
        <source>Volume 25 %</source>
        <translation>Volume 25 %</translation>
    </message>
    <message>
        <source>Volume 50 %</source>
        <translation>Volume 50 %</translation>
    </message>
    <message>
        <source>Volume 75 %</source>
        <translation>Volume 75 %</translation>
    </message>
    <message>
        <source>Volume 100 %</source>
        <translation>Volume 100 %</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Levels...</source>
        <translation>Niveaux...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rewind (hold)</source>
        <translation>Rembobiner (maintenir)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Gamepad Buttons...</source>
        <translation>Boutons de la manette...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Warn When a Level Can No Longer Be Won</source>
        <translation>Avertir quand un niveau ne peut plus être gagné</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>There is no such action.</source>
        <translation>Cette action n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is already the key for “%2”.</source>
        <translation>%1 est déjà la touche de «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Press a single key, with or without Ctrl, Shift or Alt.</source>
        <translation>Appuyez sur une seule touche, avec ou sans Ctrl, Maj ou Alt.</translation>
    </message>
    <message>
        <source>Shift, Ctrl and Alt go with another key.</source>
        <translation>Maj, Ctrl et Alt vont avec une autre touche.</translation>
    </message>
    <message>
        <source>Escape is kept for leaving full screen and closing boxes.</source>
        <translation>Échap est réservée à la sortie du plein écran et à la fermeture des boîtes.</translation>
    </message>
    <message>
        <source>Alt and a letter open the menus.</source>
        <translation>Alt et une lettre ouvrent les menus.</translation>
    </message>
    <message>
        <source>W A S D and the arrows</source>
        <translation>W A S D et les flèches</translation>
    </message>
    <message>
        <source>H J K L and the arrows</source>
        <translation>H J K L et les flèches</translation>
    </message>
    <message>
        <source>The keypad&apos;s 8 4 6 2 and the arrows</source>
        <translation>Le 8 4 6 2 du pavé numérique et les flèches</translation>
    </message>
    <message>
        <source>The arrows alone</source>
        <translation>Les flèches seules</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>New Key</source>
        <translation>Nouvelle touche</translation>
    </message>
    <message>
        <source>Press the new key for “%1”.
Escape: no new key.</source>
        <translation>Appuyez sur la nouvelle touche pour «&#xa0;%1&#xa0;».
Échap&#xa0;: pas de nouvelle touche.</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>&amp;Add Key...</source>
        <translation>&amp;Ajouter une touche...</translation>
    </message>
    <message>
        <source>&amp;Remove Key</source>
        <translation>&amp;Retirer la touche</translation>
    </message>
    <message>
        <source>Reset All to &amp;Defaults</source>
        <translation>Tout remettre par dé&amp;faut</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>&amp;Moves:</source>
        <translation>&amp;Déplacements&#xa0;:</translation>
    </message>
    <message>
        <source>Choose a layout for the four moves</source>
        <translation>Choisissez une disposition pour les quatre déplacements</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Keys of the chosen action:</source>
        <translation>Touches de l&apos;action choisie&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Brimvale speaks %1 from its next start. The level editor does too.</source>
        <translation>Brimvale parle %1 à partir de son prochain démarrage. L&apos;éditeur de niveaux aussi.</translation>
    </message>
    <message>
        <source>&amp;System Language (%1)</source>
        <translation>Langue du &amp;système (%1)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vue</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
</context>
<context>
    <name>LevelList</name>
    <message>
        <source>%1 (%2 with help)</source>
        <translation>%1 (%2 avec aide)</translation>
    </message>
    <message>
        <source>%1 with help</source>
        <translation>%1 avec aide</translation>
    </message>
    <message>
        <source>Reached %1 · attempts %2 · deaths %3</source>
        <translation>Atteint le %1 · essais %2 · morts %3</translation>
    </message>
    <message>
        <source> · solved %1 · wins %2</source>
        <translation> · résolu le %1 · victoires %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3 solved</source>
        <translation>%1&#xa0;: %2 sur %3 résolus</translation>
    </message>
</context>
<context>
    <name>LevelListDialog</name>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Best moves</source>
        <translation>Moins de coups</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Not reached yet</source>
        <translation>Pas encore atteint</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Next Unsolved</source>
        <translation>Suivant non résolu</translation>
    </message>
    <message>
        <source>Watch Best</source>
        <translation>Voir le record</translation>
    </message>
    <message>
        <source>Levels not yet reached are locked: win the levels before them, or type their password.</source>
        <translation>Les niveaux pas encore atteints sont verrouillés&#xa0;: gagnez les niveaux d&apos;avant, ou saisissez leur mot de passe.</translation>
    </message>
    <message>
        <source>Not played yet.</source>
        <translation>Pas encore joué.</translation>
    </message>
    <message>
        <source>Level %1 has the same name, so its password, and this list, lead there.</source>
        <translation>Le niveau %1 a le même nom, son mot de passe et cette liste mènent donc là.</translation>
    </message>
</context>
<context>
    <name>LevelSet</name>
    <message>
        <source>it holds NUL bytes, so it is not plain text (level sets are saved as UTF-8 or Windows-1252)</source>
        <translation>il contient des octets NUL, ce n&apos;est donc pas du texte brut (les recueils sont enregistrés en UTF-8 ou en Windows-1252)</translation>
    </message>
    <message>
        <source>not one row of its levels is 30 digits, so nothing in it is a board</source>
        <translation>aucune ligne de ses niveaux n&apos;a 30 chiffres, rien n&apos;y est donc un plateau</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; could not be found. Please choose another file.</source>
        <translation>Le recueil «&#xa0;%1&#xa0;» est introuvable. Veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; is a folder or a device, not a file. Please choose a level-set file.</source>
        <translation>Le recueil «&#xa0;%1&#xa0;» est un dossier ou un périphérique, pas un fichier. Veuillez choisir un recueil de niveaux.</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; could not be read. Please choose another file.</source>
        <translation>Le recueil «&#xa0;%1&#xa0;» n&apos;a pas pu être lu. Veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Brimvale level set: %2. Please choose a level-set file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas un recueil de niveaux de Brimvale&#xa0;: %2. Veuillez choisir un recueil de niveaux.</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; ends inside a quoted text: the double quote opened on line %2 is never closed. Please choose another file.</source>
        <translation>Le recueil «&#xa0;%1&#xa0;» se termine dans un texte entre guillemets&#xa0;: le guillemet ouvert à la ligne %2 n&apos;est jamais fermé. Veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; holds no whole level: a level takes 32 items (a message, a name and 30 rows). Please choose another file.</source>
        <translation>Le recueil «&#xa0;%1&#xa0;» ne contient aucun niveau entier&#xa0;: un niveau compte 32 éléments (un message, un nom et 30 lignes). Veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; could not be read.</source>
        <translation>Le recueil «&#xa0;%1&#xa0;» n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The level set &quot;%1&quot; holds more than 100 levels. Only the first 100 will be played.</source>
        <translation>Le recueil «&#xa0;%1&#xa0;» contient plus de 100 niveaux. Seuls les 100 premiers seront joués.</translation>
    </message>
</context>
<context>
    <name>LevelTexts</name>
    <message>
        <source>The window caption while the level is played, and its password</source>
        <translation>La barre de titre pendant qu&apos;on joue le niveau, et son mot de passe</translation>
    </message>
    <message>
        <source>Shown once, when the player first steps on a message square</source>
        <translation>Affiché une fois, quand le personnage marche pour la première fois sur une case de message</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Message&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vue</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Plei&amp;n écran</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barre d&apos;état</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Gâchette haute gauche</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Gâchette haute droite</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Gamepad Buttons</source>
        <translation>Boutons de la manette</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(rien)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Gamepad Buttons...</source>
        <translation>Boutons de la &amp;manette...</translation>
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
        <translation>La copie à jouer n&apos;a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game would not open the set.</source>
        <translation>Le jeu n&apos;ouvrirait pas le recueil.</translation>
    </message>
    <message>
        <source>Level won.</source>
        <translation>Niveau réussi.</translation>
    </message>
    <message>
        <source>The credits roll.</source>
        <translation>Le générique défile.</translation>
    </message>
    <message>
        <source>The game ended.</source>
        <translation>La partie est finie.</translation>
    </message>
</context>
<context>
    <name>PlayRefusal</name>
    <message>
        <source>Level %1 has no character (no &quot;16&quot;, &quot;18&quot; or &quot;99&quot; on its objects): there would be nobody to move. Put a Character Start on the board first.</source>
        <translation>Le niveau %1 n&apos;a pas de personnage (ni «&#xa0;16&#xa0;», ni «&#xa0;18&#xa0;», ni «&#xa0;99&#xa0;» parmi ses objets)&#xa0;: il n&apos;y aurait personne à déplacer. Placez d&apos;abord une case de départ sur le plateau.</translation>
    </message>
    <message>
        <source>Level %1 has the same name as level %2, so the game&apos;s Password leads to level %2. Rename it to play it.</source>
        <translation>Le niveau %1 a le même nom que le niveau %2, le mot de passe du jeu mène donc au niveau %2. Renommez-le pour le jouer.</translation>
    </message>
</context>
<context>
    <name>PlayerOptions</name>
    <message>
        <source>Spee&amp;d</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>Show Floors &amp;Under Objects</source>
        <translation>Montrer le &amp;sol sous les objets</translation>
    </message>
    <message>
        <source>Colour &amp;Marks</source>
        <translation>&amp;Marques de couleur</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Touches...</translation>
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
        <translation>1 coup</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 coups</translation>
    </message>
    <message>
        <source>at 1 tick a move</source>
        <translation>à 1 tic par coup</translation>
    </message>
    <message>
        <source>at %1 ticks a move</source>
        <translation>à %1 tics par coup</translation>
    </message>
    <message>
        <source>1 position</source>
        <translation>1 position</translation>
    </message>
    <message>
        <source>%1 positions</source>
        <translation>%1 positions</translation>
    </message>
    <message>
        <source>the bound of %1 was reached</source>
        <translation>la limite de %1 a été atteinte</translation>
    </message>
    <message>
        <source>the bound of %1 MB of memory was reached</source>
        <translation>la limite de %1 Mo de mémoire a été atteinte</translation>
    </message>
    <message>
        <source>its time ran out</source>
        <translation>son temps s&apos;est écoulé</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>cancelled: %1</source>
        <translation>annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>it stopped</source>
        <translation>elle s&apos;est arrêtée</translation>
    </message>
    <message>
        <source>solved in %1 %2</source>
        <translation>résolu en %1 %2</translation>
    </message>
    <message>
        <source>a win in %1 %2, not proven shortest</source>
        <translation>une victoire en %1 %2, pas prouvée la plus courte</translation>
    </message>
    <message>
        <source>no solution %1</source>
        <translation>pas de solution %1</translation>
    </message>
    <message>
        <source>gave up %1</source>
        <translation>abandon %1</translation>
    </message>
    <message>
        <source>wins under %1 of %2 random seeds</source>
        <translation>gagne avec %1 des %2 graines aléatoires</translation>
    </message>
    <message>
        <source>Finding: the proof saved as %1 takes %2, %3 % more than this shortest win, so the level can be won without the way it was made for.</source>
        <translation>Constat&#xa0;: la preuve enregistrée sous %1 demande %2, %3 % de plus que cette victoire la plus courte, le niveau peut donc être gagné sans le chemin pour lequel il a été fait.</translation>
    </message>
    <message>
        <source>Level %1, “%2”</source>
        <translation>Niveau %1, «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 cannot be proved: %2</source>
        <translation>%1 ne peut pas être prouvé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: the route found does not win when it is replayed, so it is not offered (a fault of the solver): %2</source>
        <translation>%1&#xa0;: le chemin trouvé ne gagne pas quand on le rejoue, il n&apos;est donc pas proposé (une faute du solveur)&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2, every random draw 0 (%3).</source>
        <translation>%1&#xa0;: %2, chaque tirage aléatoire à 0 (%3).</translation>
    </message>
    <message>
        <source>Random enemies and cannons: under random draws the route %1.</source>
        <translation>Ennemis errants et canons&#xa0;: avec des tirages aléatoires, le chemin %1.</translation>
    </message>
    <message>
        <source>%1: %2, every random draw 0: no way of playing wins it (%3).</source>
        <translation>%1&#xa0;: %2, chaque tirage aléatoire à 0&#xa0;: aucune façon de jouer ne le gagne (%3).</translation>
    </message>
    <message>
        <source>%1: %2 after %3: %4.</source>
        <translation>%1&#xa0;: %2 après %3&#xa0;: %4.</translation>
    </message>
    <message>
        <source>No win takes %1 or fewer.</source>
        <translation>Aucune victoire ne prend %1 ou moins.</translation>
    </message>
    <message>
        <source>The world ticks and hold ticks after each key of a proof: 3, about four keys a second, is a person&apos;s pace; 1 is frame-exact</source>
        <translation>Les tics du monde et de maintien après chaque touche d&apos;une preuve&#xa0;: 3, environ quatre touches par seconde, est le rythme d&apos;une personne&#xa0;; 1 est exact à l&apos;image près</translation>
    </message>
    <message>
        <source>Prove &amp;All</source>
        <translation>Tout &amp;prouver</translation>
    </message>
    <message>
        <source>Prove every level of the set in turn, and list the answers</source>
        <translation>Prouver chaque niveau du recueil à tour de rôle, et lister les réponses</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Wins under seeds</source>
        <translation>Victoires avec graines</translation>
    </message>
    <message>
        <source>Saved proof</source>
        <translation>Preuve enregistrée</translation>
    </message>
    <message>
        <source>Prove (F6) searches for a shortest win of the level shown, at the pace chosen beside it.</source>
        <translation>Prouver (F6) cherche une victoire la plus courte du niveau affiché, au rythme choisi à côté.</translation>
    </message>
    <message>
        <source>The board at the start</source>
        <translation>Le plateau au départ</translation>
    </message>
    <message>
        <source>The board after move %1 of %2</source>
        <translation>Le plateau après le coup %1 sur %2</translation>
    </message>
    <message>
        <source>Move %1 wins: the board before it</source>
        <translation>Le coup %1 gagne&#xa0;: le plateau avant lui</translation>
    </message>
    <message>
        <source>Proving level %1, “%2” %3...</source>
        <translation>Preuve du niveau %1, «&#xa0;%2&#xa0;» %3...</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>%1 · no win in under %2 · %3</source>
        <translation>%1 · aucune victoire en moins de %2 · %3</translation>
    </message>
    <message>
        <source>Choose a move below to see the board after it.</source>
        <translation>Choisissez un coup ci-dessous pour voir le plateau après lui.</translation>
    </message>
    <message>
        <source>start</source>
        <translation>départ</translation>
    </message>
    <message>
        <source>%1 %2: wins</source>
        <translation>%1 %2&#xa0;: gagne</translation>
    </message>
    <message>
        <source>The set has changed since: prove the level again (F6).</source>
        <translation>Le recueil a changé depuis&#xa0;: prouvez à nouveau le niveau (F6).</translation>
    </message>
    <message>
        <source>Proving all %1 levels %2...</source>
        <translation>Preuve des %1 niveaux %2...</translation>
    </message>
    <message>
        <source>%1, %2 % longer: a finding</source>
        <translation>%1, %2 % plus longue&#xa0;: un constat</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>%1, not proven shortest</source>
        <translation>%1, pas prouvée la plus courte</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>pas de solution</translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>abandon</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 levels proved</source>
        <translation>%1 niveaux prouvés sur %2</translation>
    </message>
    <message>
        <source>Prove All was cancelled after %1 of %2 levels; %3 solved %4.</source>
        <translation>Tout prouver a été annulé après %1 niveaux sur %2&#xa0;; %3 résolus %4.</translation>
    </message>
    <message>
        <source>Every level proved %1: %2 of %3 solved.</source>
        <translation>Chaque niveau prouvé %1&#xa0;: %2 résolus sur %3.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>enter</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>attente</translation>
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
        <translation>La copie à prouver n&apos;a pas pu être écrite&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ProveControl</name>
    <message>
        <source>its saved proof %1 takes %2 moves %3, %4 % more than a shortest win (%5 moves): the level can be won without the way it was made for</source>
        <translation>sa preuve enregistrée %1 demande %2 coups %3, %4 % de plus qu&apos;une victoire la plus courte (%5 coups)&#xa0;: le niveau peut être gagné sans le chemin pour lequel il a été fait</translation>
    </message>
    <message>
        <source>Save Proof</source>
        <translation>Enregistrer la preuve</translation>
    </message>
    <message>
        <source>Scripts (*.script);;All files (*)</source>
        <translation>Scripts (*.script);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>by the designer</source>
        <translation>par le concepteur</translation>
    </message>
    <message>
        <source>the set was edited while it ran</source>
        <translation>le recueil a été modifié pendant la recherche</translation>
    </message>
    <message>
        <source>The proof plays the level set&apos;s file as it is on disk. Save the set first?</source>
        <translation>La preuve joue le fichier du recueil tel qu&apos;il est sur le disque. Enregistrer d&apos;abord le recueil&#xa0;?</translation>
    </message>
    <message>
        <source>The proof would write over the level set %1: choose another name.</source>
        <translation>La preuve écraserait le recueil %1&#xa0;: choisissez un autre nom.</translation>
    </message>
    <message>
        <source>The proof %1 does not replay: %2</source>
        <translation>La preuve %1 ne se rejoue pas&#xa0;: %2</translation>
    </message>
    <message>
        <source>Proof saved to %1, and replayed: it wins.</source>
        <translation>Preuve enregistrée dans %1, et rejouée&#xa0;: elle gagne.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Your records in %1 could not be read (%2). They are left as they are, and nothing is recorded in this game.</source>
        <translation>Vos résultats dans %1 n&apos;ont pas pu être lus (%2). Ils restent tels quels, et rien n&apos;est enregistré dans cette partie.</translation>
    </message>
    <message>
        <source>Your records in %1 could not be read (%2) nor be kept aside (%3). They are left as they are, and nothing is recorded in this game.</source>
        <translation>Vos résultats dans %1 n&apos;ont pu être ni lus (%2) ni mis de côté (%3). Ils restent tels quels, et rien n&apos;est enregistré dans cette partie.</translation>
    </message>
    <message>
        <source>Your records could not be read (%1). They are kept as %2 in %3, and new records begin.</source>
        <translation>Vos résultats n&apos;ont pas pu être lus (%1). Ils sont gardés sous %2 dans %3, et de nouveaux résultats commencent.</translation>
    </message>
    <message>
        <source>Brimvale could not save your records in %1 (%2). Play goes on; what you play now may not be remembered.</source>
        <translation>Brimvale n&apos;a pas pu enregistrer vos résultats dans %1 (%2). La partie continue&#xa0;; ce que vous jouez maintenant ne sera peut-être pas retenu.</translation>
    </message>
    <message>
        <source>Your records in %1 were written by a later version of Brimvale (%2). They are left as they are, and nothing is recorded in this game.</source>
        <translation>Vos résultats dans %1 ont été écrits par une version plus récente de Brimvale (%2). Ils restent tels quels, et rien n&apos;est enregistré dans cette partie.</translation>
    </message>
    <message>
        <source>a backslash ends the text</source>
        <translation>une barre oblique inverse termine le texte</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>séquence d&apos;échappement inconnue \%1</translation>
    </message>
    <message>
        <source>%1 is not a whole number from 0 to %2: %3</source>
        <translation>%1 n&apos;est pas un nombre entier de 0 à %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>not a digest of 64 lower-case hexadecimal digits: %1</source>
        <translation>pas une empreinte de 64 chiffres hexadécimaux en minuscules&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a time such as 2026-12-31T16:40:00Z: %1</source>
        <translation>pas une date comme 2026-12-31T16:40:00Z&#xa0;: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; outside a set or level block</source>
        <translation>«&#xa0;%1&#xa0;» hors d&apos;un bloc set ou level</translation>
    </message>
    <message>
        <source>set %1 twice</source>
        <translation>set %1 deux fois</translation>
    </message>
    <message>
        <source>more than %1 sets</source>
        <translation>plus de %1 recueils</translation>
    </message>
    <message>
        <source>level %1 twice</source>
        <translation>level %1 deux fois</translation>
    </message>
    <message>
        <source>at needs N keys B R P</source>
        <translation>at demande N keys B R P</translation>
    </message>
    <message>
        <source>the level</source>
        <translation>le niveau</translation>
    </message>
    <message>
        <source>at names a level from 1</source>
        <translation>at désigne un niveau à partir de 1</translation>
    </message>
    <message>
        <source>a count of keys</source>
        <translation>un nombre de clés</translation>
    </message>
    <message>
        <source>a set&apos;s levels are numbered 1, 2, ... in order</source>
        <translation>les niveaux d&apos;un recueil sont numérotés 1, 2, ... dans l&apos;ordre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a set</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une ligne d&apos;un recueil</translation>
    </message>
    <message>
        <source>&apos;%1&apos; twice in one level</source>
        <translation>«&#xa0;%1&#xa0;» deux fois dans un niveau</translation>
    </message>
    <message>
        <source>attempts</source>
        <translation>les essais</translation>
    </message>
    <message>
        <source>deaths</source>
        <translation>les morts</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>les victoires</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a level</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une ligne d&apos;un niveau</translation>
    </message>
    <message>
        <source>best needs AID MEASURE moves= ticks= help= won= [run=]</source>
        <translation>best demande AID MEASURE moves= ticks= help= won= [run=]</translation>
    </message>
    <message>
        <source>best is &apos;unaided&apos; or &apos;allowed&apos;, not %1</source>
        <translation>best est «&#xa0;unaided&#xa0;» ou «&#xa0;allowed&#xa0;», pas %1</translation>
    </message>
    <message>
        <source>best is by &apos;moves&apos; or &apos;time&apos;, not %1</source>
        <translation>best se mesure en «&#xa0;moves&#xa0;» ou en «&#xa0;time&#xa0;», pas %1</translation>
    </message>
    <message>
        <source>two bests of one kind</source>
        <translation>deux records du même genre</translation>
    </message>
    <message>
        <source>expected %1...</source>
        <translation>%1... attendu</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>les coups</translation>
    </message>
    <message>
        <source>ticks</source>
        <translation>les tics</translation>
    </message>
    <message>
        <source>unknown help: %1</source>
        <translation>aide inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a best run&apos;s name: %1</source>
        <translation>pas un nom de meilleure partie&#xa0;: %1</translation>
    </message>
    <message>
        <source>an unaided best that took help</source>
        <translation>un record sans aide qui a pris de l&apos;aide</translation>
    </message>
    <message>
        <source>a NUL byte</source>
        <translation>un octet NUL</translation>
    </message>
    <message>
        <source>not a records file of Brimvale</source>
        <translation>pas un fichier de résultats de Brimvale</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la version</translation>
    </message>
    <message>
        <source>written in version %1 of the records, which this Brimvale cannot read</source>
        <translation>écrit dans la version %1 des résultats, que ce Brimvale ne sait pas lire</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Another Brimvale is keeping your records, so what you play in this game is not recorded.</source>
        <translation>Un autre Brimvale tient déjà vos résultats&#xa0;; ce que vous jouez dans cette partie n&apos;est pas enregistré.</translation>
    </message>
</context>
<context>
    <name>RecordsDesk</name>
    <message>
        <source>Open Recent</source>
        <translation>Joués récemment</translation>
    </message>
    <message>
        <source>Levels...</source>
        <translation>Niveaux...</translation>
    </message>
    <message>
        <source>No level sets played yet</source>
        <translation>Aucun recueil joué pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 sur %2 résolus</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>Brimvale: Records</source>
        <translation>Brimvale&#xa0;: résultats</translation>
    </message>
</context>
<context>
    <name>ScratchCopies</name>
    <message>
        <source>no temporary folder: %1</source>
        <translation>pas de dossier temporaire&#xa0;: %1</translation>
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
        <translation>Usage&#xa0;: brimvale-solve FICHIER NIVEAU [OPTION]...
   ou&#xa0;: brimvale-solve FICHIER --name NOM [OPTION]...
   ou&#xa0;: brimvale-solve FICHIER --all [--out-dir DOSSIER] [OPTION]...
   ou&#xa0;: brimvale-solve --from SCRIPT [OPTION]...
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
        <translation>Trouve une façon la plus courte de gagner un niveau d&apos;un recueil, selon les
règles du jeu, depuis le niveau tel qu&apos;une preuve y entre (le recueil ouvert,
le niveau atteint par son nom, chaque tirage aléatoire à 0). Un coup est
gauche, droite, haut, bas, espace, entrée ou une attente, puis K tics du monde
et K tics des interrupteurs à maintien&#xa0;: 3 par défaut, environ quatre touches
par seconde, le rythme d&apos;une personne. Le chemin trouvé est rejoué comme
brimvale-script rejoue une preuve avant d&apos;être signalé, et, sur un niveau avec
des ennemis errants ou des canons, il est aussi essayé avec des graines
aléatoires.

  FICHIER              le recueil de niveaux
  NIVEAU               un numéro de niveau, ou un nom de niveau
  --name NOM           le niveau de ce nom, même quand NOM est un nombre
  --all                chaque niveau du recueil, une ligne chacun
  --out-dir DOSSIER    avec --all&#xa0;: écrire chaque preuve sous
                       DOSSIER/level_NN.script là où il n&apos;y en a pas encore, et
                       comparer avec les preuves déjà présentes
  --from SCRIPT        reprendre la recherche là où finit un script de
                       brimvale-script&#xa0;: son niveau, son plateau, ses clés et
                       ses objets tels que le script les laisse
  --ticks-per-key K    tics du monde et de maintien après chaque touche (3 par
                       défaut&#xa0;; 1 pour une preuve exacte à l&apos;image près)
  --seeds N            graines aléatoires sous lesquelles essayer un chemin
                       (20 par défaut&#xa0;; 0&#xa0;: aucune)
  --search MÉTHODE     informed (par défaut)&#xa0;: une victoire la plus courte, les
                       positions les plus prometteuses d&apos;abord&#xa0;; breadth-first&#xa0;:
                       une victoire la plus courte, chaque position de chaque
                       longueur à son tour (pour vérifier)&#xa0;; quick&#xa0;: une
                       victoire, trouvée plus vite, pas prouvée la plus courte
  --max-states N       abandonner après N positions (par défaut&#xa0;: sans limite)
  --max-memory Mo      abandonner quand la recherche occupe davantage
                       (2048 par défaut&#xa0;; 0&#xa0;: sans limite)
  --max-seconds S      abandonner après S secondes (avec --all&#xa0;: pour chaque
                       niveau)
  --threads T          fils d&apos;exécution pour une recherche (par défaut&#xa0;: un par
                       cœur)
  --out SCRIPT         écrire le chemin comme une preuve de brimvale-script
  --quiet              pas de progression sur la sortie d&apos;erreur
  --help, --version

La dernière ligne de la sortie standard est l&apos;une de&#xa0;:
  résolu en N coups à K tics par coup (S états, T s)              code de sortie 0
  une victoire en N coups à K tics par coup, pas prouvée la plus
  courte (...)                                                    code de sortie 0
  pas de solution à K tics par coup&#xa0;: ... (T s)                   code de sortie 1
  abandon après S états à K tics par coup (T s)                   code de sortie 3
Avec --all, elle compte les niveaux (N résolus, N sans solution, N abandonnés,
N raccourcis), et le code de sortie est 2 quand un niveau n&apos;a pas pu être
cherché, sinon 1 quand l&apos;un n&apos;a pas de solution, sinon 3 quand l&apos;un a été
abandonné, sinon 0.
Code de sortie 2&#xa0;: la ligne de commande, le fichier ou le niveau est
inutilisable&#xa0;; code de sortie 4&#xa0;: une faute du solveur (un chemin trouvé n&apos;a
pas gagné une fois rejoué).
Ctrl+C arrête la recherche&#xa0;; elle abandonne alors. Un second Ctrl+C la termine
aussitôt.
</translation>
    </message>
    <message>
        <source>%1 needs a whole number %2..%3, not &apos;%4&apos;</source>
        <translation>%1 demande un nombre entier %2..%3, pas «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs a number of seconds above 0, not &apos;%2&apos;</source>
        <translation>%1 demande un nombre de secondes supérieur à 0, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--search needs informed, breadth-first or quick, not &apos;%1&apos;</source>
        <translation>--search demande informed, breadth-first ou quick, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>informed search</source>
        <translation>recherche informée</translation>
    </message>
    <message>
        <source>breadth-first search</source>
        <translation>recherche en largeur</translation>
    </message>
    <message>
        <source>quick search (not proven shortest)</source>
        <translation>recherche rapide (pas prouvée la plus courte)</translation>
    </message>
    <message>
        <source>%1: there is no folder %2</source>
        <translation>%1&#xa0;: il n&apos;y a pas de dossier %2</translation>
    </message>
    <message>
        <source>%1: %2 is a folder</source>
        <translation>%1&#xa0;: %2 est un dossier</translation>
    </message>
    <message>
        <source>%1 would write over the level set %2</source>
        <translation>%1 écraserait le recueil %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>--out needs a file name</source>
        <translation>--out demande un nom de fichier</translation>
    </message>
    <message>
        <source>--out-dir needs a folder</source>
        <translation>--out-dir demande un dossier</translation>
    </message>
    <message>
        <source>--from needs a script</source>
        <translation>--from demande un script</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--from takes the level set and the level from its script: no FILE, LEVEL, --name or --all</source>
        <translation>--from prend le recueil et le niveau dans son script&#xa0;: pas de FICHIER, de NIVEAU, de --name ni de --all</translation>
    </message>
    <message>
        <source>FILE and LEVEL are needed</source>
        <translation>FICHIER et NIVEAU sont nécessaires</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>trop d&apos;arguments</translation>
    </message>
    <message>
        <source>give one of LEVEL, --name and --all</source>
        <translation>donnez l&apos;un de NIVEAU, --name et --all</translation>
    </message>
    <message>
        <source>--out-dir goes with --all; --out names the proof of one level</source>
        <translation>--out-dir va avec --all&#xa0;; --out nomme la preuve d&apos;un seul niveau</translation>
    </message>
    <message>
        <source>--out names the proof of one level; --all writes into --out-dir</source>
        <translation>--out nomme la preuve d&apos;un seul niveau&#xa0;; --all écrit dans --out-dir</translation>
    </message>
    <message>
        <source>--out with --from names a file in the script&apos;s folder, where the script&apos;s paths lead</source>
        <translation>--out avec --from nomme un fichier dans le dossier du script, où mènent les chemins du script</translation>
    </message>
    <message>
        <source>--out-dir: there is no folder %1</source>
        <translation>--out-dir&#xa0;: il n&apos;y a pas de dossier %1</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>depth %1, no win under %2 moves: %3 states, %4 expanded, %5 expanded/s, %6, %7 s</source>
        <translation>profondeur %1, aucune victoire en moins de %2 coups&#xa0;: %3 états, %4 développés, %5 développés/s, %6, %7 s</translation>
    </message>
    <message>
        <source>the bound of %1 states was reached</source>
        <translation>la limite de %1 états a été atteinte</translation>
    </message>
    <message>
        <source>the memory bound of %1 was reached</source>
        <translation>la limite de mémoire de %1 a été atteinte</translation>
    </message>
    <message>
        <source>the time bound of %1 s was reached</source>
        <translation>la limite de temps de %1 s a été atteinte</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C</source>
        <translation>arrêté par Ctrl+C</translation>
    </message>
    <message numerus="yes">
        <source>no win in %n moves or fewer</source>
        <comment>no win in %n move or fewer</comment>
        <translation>
            <numerusform>aucune victoire en %n coup ou moins</numerusform>
            <numerusform>aucune victoire en %n coups ou moins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n threads</source>
        <comment>%n thread</comment>
        <translation>
            <numerusform>%n fil d&apos;exécution</numerusform>
            <numerusform>%n fils d&apos;exécution</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot; of %3 in %4, from where %8 ends; a move is a key or a wait, then %5; %6, %7</source>
        <translation>niveau %1 «&#xa0;%2&#xa0;» sur %3 dans %4, depuis la fin de %8&#xa0;; un coup est une touche ou une attente, puis %5&#xa0;; %6, %7</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot; of %3 in %4; a move is a key or a wait, then %5; %6, %7</source>
        <translation>niveau %1 «&#xa0;%2&#xa0;» sur %3 dans %4&#xa0;; un coup est une touche ou une attente, puis %5&#xa0;; %6, %7</translation>
    </message>
    <message>
        <source>the route found does not win when replayed, so it is not reported:</source>
        <translation>le chemin trouvé ne gagne pas quand on le rejoue, il n&apos;est donc pas signalé&#xa0;:</translation>
    </message>
    <message>
        <source>route:%1</source>
        <translation>chemin&#xa0;:%1</translation>
    </message>
    <message>
        <source>proof: %1 (replayed: it wins)</source>
        <translation>preuve&#xa0;: %1 (rejouée&#xa0;: elle gagne)</translation>
    </message>
    <message>
        <source>random enemies: the route %1</source>
        <translation>ennemis errants&#xa0;: le chemin %1</translation>
    </message>
    <message>
        <source>peak memory %1 (the search&apos;s tables %2), %3 positions expanded</source>
        <translation>pic de mémoire %1 (les tables de la recherche %2), %3 positions développées</translation>
    </message>
    <message numerus="yes">
        <source>%n levels in %1; a move is a key or a wait, then %2; %3, %4</source>
        <comment>%n level in %1; a move is a key or a wait, then %2; %3, %4</comment>
        <translation>
            <numerusform>%n niveau dans %1&#xa0;; un coup est une touche ou une attente, puis %2&#xa0;; %3, %4</numerusform>
            <numerusform>%n niveaux dans %1&#xa0;; un coup est une touche ou une attente, puis %2&#xa0;; %3, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>its route does not win when replayed (a fault of the solver):</source>
        <translation>son chemin ne gagne pas quand on le rejoue (une faute du solveur)&#xa0;:</translation>
    </message>
    <message>
        <source>no win in %1 moves or fewer</source>
        <translation>aucune victoire en %1 coups ou moins</translation>
    </message>
    <message>
        <source>proof %1</source>
        <translation>preuve %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2 solved, %3 with no solution, %4 given up, %5 refused; %6</source>
        <translation>%1&#xa0;: %2 résolus, %3 sans solution, %4 abandonnés, %5 refusés&#xa0;; %6</translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <comment>%n level</comment>
        <translation>
            <numerusform>%n niveau</numerusform>
            <numerusform>%n niveaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts</source>
        <comment>%n shortcut</comment>
        <translation>
            <numerusform>%n raccourci</numerusform>
            <numerusform>%n raccourcis</numerusform>
        </translation>
    </message>
    <message>
        <source>Try &apos;brimvale-solve --help&apos; for the options.</source>
        <translation>«&#xa0;brimvale-solve --help&#xa0;» montre les options.</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message numerus="yes">
        <source>%n world ticks and %n hold ticks</source>
        <comment>%n world tick and %n hold tick</comment>
        <translation>
            <numerusform>%n tic du monde et %n tic de maintien</numerusform>
            <numerusform>%n tics du monde et %n tics de maintien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the file has changed since level %2 was entered</source>
        <translation>%1&#xa0;: le fichier a changé depuis que le niveau %2 a été ouvert</translation>
    </message>
    <message>
        <source>the route found did not replay to the win</source>
        <translation>le chemin trouvé n&apos;a pas mené à la victoire une fois rejoué</translation>
    </message>
    <message>
        <source>the level set changed on disk while the search ran</source>
        <translation>le recueil a changé sur le disque pendant la recherche</translation>
    </message>
    <message>
        <source>%1: the script could not be read</source>
        <translation>%1&#xa0;: le script n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>%1: the script does not play through (exit status %2):
%3</source>
        <translation>%1&#xa0;: le script ne va pas jusqu&apos;au bout (code de sortie %2)&#xa0;:
%3</translation>
    </message>
    <message>
        <source>%1: the script leaves no level in play</source>
        <translation>%1&#xa0;: le script ne laisse aucun niveau en jeu</translation>
    </message>
    <message>
        <source>level %1 &quot;%2&quot;</source>
        <translation>niveau %1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>(and %1 more)</source>
        <translation>(et %1 de plus)</translation>
    </message>
    <message>
        <source>the level set checker finds errors in level %1 (brimvale-check lists them all):
%2</source>
        <translation>la vérification du recueil trouve des erreurs dans le niveau %1 (brimvale-check les liste toutes)&#xa0;:
%2</translation>
    </message>
    <message>
        <source>%1: the level set cannot be played</source>
        <translation>%1&#xa0;: le recueil ne peut pas être joué</translation>
    </message>
    <message numerus="yes">
        <source>%1: there is no level %2: the set has %n levels</source>
        <comment>%1: there is no level %2: the set has %n level</comment>
        <translation>
            <numerusform>%1&#xa0;: il n&apos;y a pas de niveau %2&#xa0;: le recueil a %n niveau</numerusform>
            <numerusform>%1&#xa0;: il n&apos;y a pas de niveau %2&#xa0;: le recueil a %n niveaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no level is named &quot;%2&quot;</source>
        <translation>%1&#xa0;: aucun niveau ne s&apos;appelle «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2 has no character (no 16, 18 or 99 on its object layer): there is nobody to move</source>
        <translation>%1&#xa0;: %2 n&apos;a pas de personnage (ni 16, ni 18, ni 99 sur sa couche des objets)&#xa0;: il n&apos;y a personne à déplacer</translation>
    </message>
    <message>
        <source>%1: %2 cannot be reached by its name: the password box goes to %3, which has the same name</source>
        <translation>%1&#xa0;: %2 ne peut pas être atteint par son nom&#xa0;: la boîte du mot de passe mène à %3, qui a le même nom</translation>
    </message>
    <message numerus="yes">
        <source>shortcut: level %1 %2 wins in %n moves; its proof takes %3</source>
        <comment>shortcut: level %1 %2 wins in %n move; its proof takes %3</comment>
        <translation>
            <numerusform>raccourci&#xa0;: le niveau %1 %2 se gagne en %n coup&#xa0;; sa preuve en demande %3</numerusform>
            <numerusform>raccourci&#xa0;: le niveau %1 %2 se gagne en %n coups&#xa0;; sa preuve en demande %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: level %2 could not be entered again: has the file changed?</source>
        <translation>%1&#xa0;: le niveau %2 n&apos;a pas pu être rouvert&#xa0;: le fichier a-t-il changé&#xa0;?</translation>
    </message>
    <message>
        <source>the position to search from holds a tile code that level %1 never held</source>
        <translation>la position d&apos;où chercher contient un code de tuile que le niveau %1 n&apos;a jamais eu</translation>
    </message>
    <message numerus="yes">
        <source>at %n ticks a move</source>
        <comment>at %n tick a move</comment>
        <translation>
            <numerusform>à %n tic par coup</numerusform>
            <numerusform>à %n tics par coup</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>solved in %n moves %1 (%2 states, %3 s)</source>
        <comment>solved in %n move %1 (%2 states, %3 s)</comment>
        <translation>
            <numerusform>résolu en %n coup %1 (%2 états, %3 s)</numerusform>
            <numerusform>résolu en %n coups %1 (%2 états, %3 s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a win in %n moves %1, not proven shortest (%2 states, %3 s)</source>
        <comment>a win in %n move %1, not proven shortest (%2 states, %3 s)</comment>
        <translation>
            <numerusform>une victoire en %n coup %1, pas prouvée la plus courte (%2 états, %3 s)</numerusform>
            <numerusform>une victoire en %n coups %1, pas prouvée la plus courte (%2 états, %3 s)</numerusform>
        </translation>
    </message>
    <message>
        <source>no solution %1: all %2 reachable states explored (%3 s)</source>
        <translation>pas de solution %1&#xa0;: les %2 états accessibles ont tous été explorés (%3 s)</translation>
    </message>
    <message>
        <source>no solution %1: %2 states explored, no other can ever win (%3 s)</source>
        <translation>pas de solution %1&#xa0;: %2 états explorés, aucun autre ne peut jamais gagner (%3 s)</translation>
    </message>
    <message>
        <source>gave up after %1 states %2 (%3 s)</source>
        <translation>abandon après %1 états %2 (%3 s)</translation>
    </message>
    <message numerus="yes">
        <source>wins under %1 of %n random seeds</source>
        <comment>wins under %1 of %n random seed</comment>
        <translation>
            <numerusform>gagne avec %1 graine aléatoire sur %n</numerusform>
            <numerusform>gagne avec %1 des %n graines aléatoires</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vue</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>S&amp;on</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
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
        <translation>Ce recueil n&apos;a pas de niveau «&#xa0;%1&#xa0;»&#xa0;: il a %2 niveaux, numérotés à partir de 1. La partie commence au niveau 1.</translation>
    </message>
    <message>
        <source>Level %1 has the same name as level %2, so Password leads to level %2.</source>
        <translation>Le niveau %1 a le même nom que le niveau %2, le mot de passe mène donc au niveau %2.</translation>
    </message>
</context>
<context>
    <name>StatusStrip</name>
    <message>
        <source>Level %1 of %2</source>
        <translation>Niveau %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TakeBackControls</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;wind (hold)</source>
        <translation>Rem&amp;bobiner (maintenir)</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Ré&amp;tablir</translation>
    </message>
    <message>
        <source>Paused: press a key to go on</source>
        <translation>En pause&#xa0;: une touche pour continuer</translation>
    </message>
</context>
<context>
    <name>TestPlay</name>
    <message>
        <source>The game would not open the set: %1</source>
        <translation>Le jeu n&apos;ouvrirait pas le recueil&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game, brimvale, is neither beside the editor nor on the PATH.</source>
        <translation>Le jeu, brimvale, n&apos;est ni à côté de l&apos;éditeur ni dans le PATH.</translation>
    </message>
    <message>
        <source>The copy to play could not be written: %1</source>
        <translation>La copie à jouer n&apos;a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>Le jeu n&apos;a pas pu être lancé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TilePalette</name>
    <message>
        <source>Erases the object of a cell.</source>
        <translation>Efface l&apos;objet d&apos;une case.</translation>
    </message>
    <message>
        <source>Search tiles: name, help text or code</source>
        <translation>Chercher une tuile&#xa0;: nom, texte d&apos;aide ou code</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>objects</source>
        <translation>objets</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>Painting: &lt;b&gt;%1&lt;/b&gt; (%2)</source>
        <translation>On peint&#xa0;: &lt;b&gt;%1&lt;/b&gt; (%2)</translation>
    </message>
</context>
<context>
    <name>TileTexts</name>
    <message>
        <source>no object</source>
        <translation>aucun objet</translation>
    </message>
    <message>
        <source>nothing: the row ends before this column</source>
        <translation>rien&#xa0;: la ligne s&apos;arrête avant cette colonne</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, not a tile code</source>
        <translation>«&#xa0;%1&#xa0;», pas un code de tuile</translation>
    </message>
</context>
<context>
    <name>Tiles</name>
    <message>
        <source>Enemy</source>
        <translation>Ennemi</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solide</translation>
    </message>
    <message>
        <source>Nonsolid</source>
        <translation>Non solide</translation>
    </message>
    <message>
        <source>Movable obstacles</source>
        <translation>Obstacles mobiles</translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation>Types de sol</translation>
    </message>
    <message>
        <source>Floor types (cont.)</source>
        <translation>Types de sol (suite)</translation>
    </message>
    <message>
        <source>Enemies (cont.)</source>
        <translation>Ennemis (suite)</translation>
    </message>
    <message>
        <source>Solid Objects (cont.)</source>
        <translation>Objets solides (suite)</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Cannon [right]</source>
        <translation>Canon [droite]</translation>
    </message>
    <message>
        <source>This is a cannon. It randomly shoots cannonballs, which are deadly to you.</source>
        <translation>Voici un canon. Il tire au hasard des boulets, mortels pour vous.</translation>
    </message>
    <message>
        <source>Cannon [left]</source>
        <translation>Canon [gauche]</translation>
    </message>
    <message>
        <source>Cannon [up]</source>
        <translation>Canon [haut]</translation>
    </message>
    <message>
        <source>Cannon [down]</source>
        <translation>Canon [bas]</translation>
    </message>
    <message>
        <source>Cannonball [right]</source>
        <translation>Boulet [droite]</translation>
    </message>
    <message>
        <source>This is a cannonball. They move at a constant speed, and can destroy many things.</source>
        <translation>Voici un boulet. Les boulets avancent à vitesse constante et peuvent détruire bien des choses.</translation>
    </message>
    <message>
        <source>Cannonball [left]</source>
        <translation>Boulet [gauche]</translation>
    </message>
    <message>
        <source>Cannonball [up]</source>
        <translation>Boulet [haut]</translation>
    </message>
    <message>
        <source>Cannonball [down]</source>
        <translation>Boulet [bas]</translation>
    </message>
    <message>
        <source>Random-Movement Enemy</source>
        <translation>Ennemi errant</translation>
    </message>
    <message>
        <source>This is a random movement enemy. It will hurt you if you touch it, so try to get it trapped.</source>
        <translation>Voici un ennemi errant. Il vous blesse si vous le touchez&#xa0;: essayez donc de l&apos;enfermer.</translation>
    </message>
    <message>
        <source>Seeker Enemy</source>
        <translation>Traqueur</translation>
    </message>
    <message>
        <source>This is a seeker enemy. It will try to move toward you.</source>
        <translation>Voici un traqueur. Il essaie de s&apos;approcher de vous.</translation>
    </message>
    <message>
        <source>Stone Wall</source>
        <translation>Mur de pierre</translation>
    </message>
    <message>
        <source>This is a wall. You can&apos;t walk through it or remove it.</source>
        <translation>Voici un mur. Vous ne pouvez ni le traverser ni l&apos;enlever.</translation>
    </message>
    <message>
        <source>Deep Hole</source>
        <translation>Trou profond</translation>
    </message>
    <message>
        <source>The deep hole acts like a standard wall.</source>
        <translation>Le trou profond se comporte comme un mur ordinaire.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Water also acts like a wall.</source>
        <translation>L&apos;eau aussi se comporte comme un mur.</translation>
    </message>
    <message>
        <source>Brick Wall</source>
        <translation>Mur de briques</translation>
    </message>
    <message>
        <source>A brick wall is just like a stone one.</source>
        <translation>Un mur de briques est tout comme un mur de pierre.</translation>
    </message>
    <message>
        <source>Lava</source>
        <translation>Lave</translation>
    </message>
    <message>
        <source>Lava seems dangerous, but is similar to a stone wall.</source>
        <translation>La lave semble dangereuse, mais ressemble à un mur de pierre.</translation>
    </message>
    <message>
        <source>Character Start</source>
        <translation>Case de départ</translation>
    </message>
    <message>
        <source>This is your starting point. Press an arrow key to move off of it.</source>
        <translation>Voici votre point de départ. Appuyez sur une flèche pour le quitter.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>This is the exit. The object of every level is to get here.</source>
        <translation>Voici la sortie. Dans chaque niveau, le but est d&apos;arriver ici.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>This is your character. You can move around using the arrow keys; be careful not to get hurt.</source>
        <translation>Voici votre personnage. Vous le déplacez avec les flèches&#xa0;; attention à ne pas vous blesser.</translation>
    </message>
    <message>
        <source>Face Block</source>
        <translation>Bloc à visage</translation>
    </message>
    <message>
        <source>This is a block. It acts like a wall but can be destroyed by an explosion.</source>
        <translation>Voici un bloc. Il se comporte comme un mur, mais une explosion peut le détruire.</translation>
    </message>
    <message>
        <source>Large Rock</source>
        <translation>Gros rocher</translation>
    </message>
    <message>
        <source>This is a small rock. It is exactly like a block.</source>
        <translation>Voici un petit rocher. Il est tout comme un bloc.</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Herbe</translation>
    </message>
    <message>
        <source>This is grass. You can walk on it, no matter what.</source>
        <translation>Voici de l&apos;herbe. Vous pouvez toujours marcher dessus.</translation>
    </message>
    <message>
        <source>Red Switch</source>
        <translation>Interrupteur rouge</translation>
    </message>
    <message>
        <source>This is a switch. It comes in three colors: red, blue, and purple.</source>
        <translation>Voici un interrupteur. Il existe en trois couleurs&#xa0;: rouge, bleu et violet.</translation>
    </message>
    <message>
        <source>Blue Switch</source>
        <translation>Interrupteur bleu</translation>
    </message>
    <message>
        <source>Purple Switch</source>
        <translation>Interrupteur violet</translation>
    </message>
    <message>
        <source>Red Hold Switch</source>
        <translation>Interrupteur à maintien rouge</translation>
    </message>
    <message>
        <source>This is a hold switch. It comes in five colors and is similar to a switch.</source>
        <translation>Voici un interrupteur à maintien. Il existe en cinq couleurs et ressemble à un interrupteur.</translation>
    </message>
    <message>
        <source>Blue Hold Switch</source>
        <translation>Interrupteur à maintien bleu</translation>
    </message>
    <message>
        <source>Purple Hold Switch</source>
        <translation>Interrupteur à maintien violet</translation>
    </message>
    <message>
        <source>Yellow Hold Switch</source>
        <translation>Interrupteur à maintien jaune</translation>
    </message>
    <message>
        <source>Dark Green Hold Switch</source>
        <translation>Interrupteur à maintien vert foncé</translation>
    </message>
    <message>
        <source>Messagebox</source>
        <translation>Case de message</translation>
    </message>
    <message>
        <source>This is a message square. Step on it once to view the level message.</source>
        <translation>Voici une case de message. Marchez dessus une fois pour lire le message du niveau.</translation>
    </message>
    <message>
        <source>Crate [on grass]</source>
        <translation>Caisse [sur l&apos;herbe]</translation>
    </message>
    <message>
        <source>This is a crate. You can push it around to open and block passages.</source>
        <translation>Voici une caisse. Vous pouvez la pousser pour ouvrir et fermer des passages.</translation>
    </message>
    <message>
        <source>Red Laser</source>
        <translation>Laser rouge</translation>
    </message>
    <message>
        <source>This is a switch laser. Step on the similarly colored switch to deactivate it.</source>
        <translation>Voici un laser à interrupteur. Marchez sur l&apos;interrupteur de la même couleur pour l&apos;éteindre.</translation>
    </message>
    <message>
        <source>Blue Laser</source>
        <translation>Laser bleu</translation>
    </message>
    <message>
        <source>Purple Laser</source>
        <translation>Laser violet</translation>
    </message>
    <message>
        <source>Red Hold Laser</source>
        <translation>Laser à maintien rouge</translation>
    </message>
    <message>
        <source>This is a hold switch laser. You need to hold the hold switch down to permanently deactivate this.</source>
        <translation>Voici un laser à maintien. Vous devez maintenir l&apos;interrupteur à maintien enfoncé pour l&apos;éteindre pour de bon.</translation>
    </message>
    <message>
        <source>Blue Hold Laser</source>
        <translation>Laser à maintien bleu</translation>
    </message>
    <message>
        <source>Purple Hold Laser</source>
        <translation>Laser à maintien violet</translation>
    </message>
    <message>
        <source>Yellow Hold Laser</source>
        <translation>Laser à maintien jaune</translation>
    </message>
    <message>
        <source>Dark Green Hold Laser</source>
        <translation>Laser à maintien vert foncé</translation>
    </message>
    <message>
        <source>Cannon Target</source>
        <translation>Cible de canon</translation>
    </message>
    <message>
        <source>This is a cannon target. It can only be destroyed by cannonballs.</source>
        <translation>Voici une cible de canon. Seuls les boulets peuvent la détruire.</translation>
    </message>
    <message>
        <source>Falling Floor</source>
        <translation>Sol friable</translation>
    </message>
    <message>
        <source>A falling floor will turn into a hole if anything (including you) steps on it.</source>
        <translation>Un sol friable devient un trou si quoi que ce soit (vous compris) marche dessus.</translation>
    </message>
    <message>
        <source>Sticky Floor</source>
        <translation>Sol collant</translation>
    </message>
    <message>
        <source>If you push a crate onto this square, it can&apos;t be pushed off.</source>
        <translation>Si vous poussez une caisse sur cette case, elle ne peut plus en être poussée.</translation>
    </message>
    <message>
        <source>Fake Floor</source>
        <translation>Faux sol</translation>
    </message>
    <message>
        <source>The fake floor is dangerous only to you - enemies can walk over it freely.</source>
        <translation>Le faux sol n&apos;est dangereux que pour vous – les ennemis le traversent librement.</translation>
    </message>
    <message>
        <source>Icy Floor</source>
        <translation>Sol glacé</translation>
    </message>
    <message>
        <source>You can slide on the icy floor until there is normal ground or a solid object.</source>
        <translation>Sur le sol glacé, vous glissez jusqu&apos;à un sol normal ou un objet solide.</translation>
    </message>
    <message>
        <source>END</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>The Credits Token only appears on the last level. Step on it to view the game&apos;s credits!</source>
        <translation>Le jeton du générique n&apos;apparaît qu&apos;au dernier niveau. Marchez dessus pour voir le générique du jeu&#xa0;!</translation>
    </message>
    <message>
        <source>Anti-Character Floor</source>
        <translation>Sol anti-personnage</translation>
    </message>
    <message>
        <source>You are not allowed to walk on this floor, but enemies can.</source>
        <translation>Vous n&apos;avez pas le droit de marcher sur ce sol, mais les ennemis si.</translation>
    </message>
    <message>
        <source>Anti-Enemy Floor</source>
        <translation>Sol anti-ennemi</translation>
    </message>
    <message>
        <source>But this floor allows you, and not enemies, to move.</source>
        <translation>Ce sol-ci, au contraire, vous laisse passer, mais pas les ennemis.</translation>
    </message>
    <message>
        <source>Horizontal Pipe</source>
        <translation>Tuyau horizontal</translation>
    </message>
    <message>
        <source>Step through this pipe and exit out the other side. You can only do this, though, if it is unblocked.</source>
        <translation>Entrez dans ce tuyau et ressortez de l&apos;autre côté. Vous ne pouvez le faire que s&apos;il n&apos;est pas bouché.</translation>
    </message>
    <message>
        <source>Vertical Pipe</source>
        <translation>Tuyau vertical</translation>
    </message>
    <message>
        <source>Horizontal &amp; Vertical Pipe</source>
        <translation>Tuyau horizontal &amp; vertical</translation>
    </message>
    <message>
        <source>UL Pipe</source>
        <translation>Tuyau haut-gauche</translation>
    </message>
    <message>
        <source>Some pipes can be curved.</source>
        <translation>Certains tuyaux sont coudés.</translation>
    </message>
    <message>
        <source>UR Pipe</source>
        <translation>Tuyau haut-droite</translation>
    </message>
    <message>
        <source>DR Pipe</source>
        <translation>Tuyau bas-droite</translation>
    </message>
    <message>
        <source>DL Pipe</source>
        <translation>Tuyau bas-gauche</translation>
    </message>
    <message>
        <source>DL/UR Pipe</source>
        <translation>Tuyau bas-gauche/haut-droite</translation>
    </message>
    <message>
        <source>DR/UL Pipe</source>
        <translation>Tuyau bas-droite/haut-gauche</translation>
    </message>
    <message>
        <source>U Arrow</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>This is an arrow. You can only step off this space in the indicated direction.</source>
        <translation>Voici une flèche. Vous ne pouvez quitter cette case que dans la direction indiquée.</translation>
    </message>
    <message>
        <source>L Arrow</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>R Arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>D Arrow</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Horizontal Arrow</source>
        <translation>Flèche horizontale</translation>
    </message>
    <message>
        <source>These North/South and East/West arrows allow two directions of movement.</source>
        <translation>Ces flèches nord-sud et est-ouest permettent deux directions.</translation>
    </message>
    <message>
        <source>Vertical Arrow</source>
        <translation>Flèche verticale</translation>
    </message>
    <message>
        <source>UL Arrow</source>
        <translation>Flèche haut-gauche</translation>
    </message>
    <message>
        <source>Other arrows allow you to move only up and left, for example.</source>
        <translation>D&apos;autres flèches ne vous laissent aller, par exemple, que vers le haut et vers la gauche.</translation>
    </message>
    <message>
        <source>UR Arrow</source>
        <translation>Flèche haut-droite</translation>
    </message>
    <message>
        <source>DR Arrow</source>
        <translation>Flèche bas-droite</translation>
    </message>
    <message>
        <source>DL Arrow</source>
        <translation>Flèche bas-gauche</translation>
    </message>
    <message>
        <source>ULd/DRd Arrow</source>
        <translation>Flèche diagonale haut-gauche/bas-droite</translation>
    </message>
    <message>
        <source>These very strange arrows let you move diagonally! Press up, for example, to go up and left.</source>
        <translation>Ces flèches très étranges vous font aller en diagonale&#xa0;! Appuyez par exemple sur haut pour aller en haut à gauche.</translation>
    </message>
    <message>
        <source>URd/DLd Arrow</source>
        <translation>Flèche diagonale haut-droite/bas-gauche</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Mine</translation>
    </message>
    <message>
        <source>If anything steps on this mine, it will be destroyed with an explosion.</source>
        <translation>Si quoi que ce soit marche sur cette mine, il est détruit dans une explosion.</translation>
    </message>
    <message>
        <source>Enemy Mine</source>
        <translation>Mine à ennemis</translation>
    </message>
    <message>
        <source>This acts like a normal mine, but you are safe.</source>
        <translation>Elle se comporte comme une mine ordinaire, mais vous ne risquez rien.</translation>
    </message>
    <message>
        <source>Right Truck (facing right)</source>
        <translation>Camion à droite (vers la droite)</translation>
    </message>
    <message>
        <source>A right truck will follow a wall on the right.</source>
        <translation>Un camion à droite suit un mur sur sa droite.</translation>
    </message>
    <message>
        <source>Right Truck (facing left)</source>
        <translation>Camion à droite (vers la gauche)</translation>
    </message>
    <message>
        <source>Right Truck (facing up)</source>
        <translation>Camion à droite (vers le haut)</translation>
    </message>
    <message>
        <source>Right Truck (facing down)</source>
        <translation>Camion à droite (vers le bas)</translation>
    </message>
    <message>
        <source>Left Truck (facing right)</source>
        <translation>Camion à gauche (vers la droite)</translation>
    </message>
    <message>
        <source>Left Truck (facing left)</source>
        <translation>Camion à gauche (vers la gauche)</translation>
    </message>
    <message>
        <source>The left truck follows the left wall instead.</source>
        <translation>Le camion à gauche suit plutôt le mur de gauche.</translation>
    </message>
    <message>
        <source>Left Truck (facing up)</source>
        <translation>Camion à gauche (vers le haut)</translation>
    </message>
    <message>
        <source>Left Truck (facing down)</source>
        <translation>Camion à gauche (vers le bas)</translation>
    </message>
    <message>
        <source>Random Bomb</source>
        <translation>Bombe errante</translation>
    </message>
    <message>
        <source>This is a bomb enemy. It behaves exactly like the random movement enemy but will explode if trapped.</source>
        <translation>Voici un ennemi bombe. Il se comporte exactement comme l&apos;ennemi errant, mais explose s&apos;il est enfermé.</translation>
    </message>
    <message>
        <source>Ultra Random-Movement Enemy</source>
        <translation>Ennemi ultra-errant</translation>
    </message>
    <message>
        <source>An ultra-random movement enemy can move either adjacent or diagonal.</source>
        <translation>Un ennemi ultra-errant peut aller tout droit ou en diagonale.</translation>
    </message>
    <message>
        <source>Horizontal Hole</source>
        <translation>Trou horizontal</translation>
    </message>
    <message>
        <source>Vertical Hole</source>
        <translation>Trou vertical</translation>
    </message>
    <message>
        <source>Adjacent Hole</source>
        <translation>Trou voisin</translation>
    </message>
    <message>
        <source>Any crate or animate object will disappear into this hole if it is right next to it.</source>
        <translation>Toute caisse et tout objet animé disparaît dans ce trou s&apos;il se trouve juste à côté.</translation>
    </message>
    <message>
        <source>Diagonal Hole</source>
        <translation>Trou diagonal</translation>
    </message>
    <message>
        <source>Gun</source>
        <translation>Pistolet</translation>
    </message>
    <message>
        <source>This is a gun. Pick it up, and then later use the Space bar to shoot four cannonballs.</source>
        <translation>Voici un pistolet. Ramassez-le, puis servez-vous plus tard de la barre d&apos;espace pour tirer quatre boulets.</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>This is a bomb. Pick it up, and then later use the Enter key to create explosions around you.</source>
        <translation>Voici une bombe. Ramassez-la, puis servez-vous plus tard de la touche Entrée pour déclencher des explosions autour de vous.</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Bouclier</translation>
    </message>
    <message>
        <source>This is a shield. If you have one, you will be immune to one enemy hit.</source>
        <translation>Voici un bouclier. Si vous en avez un, vous résistez à un coup d&apos;un ennemi.</translation>
    </message>
    <message>
        <source>Rock (down)</source>
        <translation>Rocher (bas)</translation>
    </message>
    <message>
        <source>This is a rock. It usually falls downward, but watch out for other directions.</source>
        <translation>Voici un rocher. Il tombe d&apos;habitude vers le bas, mais méfiez-vous des autres directions.</translation>
    </message>
    <message>
        <source>Rock (up)</source>
        <translation>Rocher (haut)</translation>
    </message>
    <message>
        <source>Rock (left)</source>
        <translation>Rocher (gauche)</translation>
    </message>
    <message>
        <source>Rock (right)</source>
        <translation>Rocher (droite)</translation>
    </message>
    <message>
        <source>Blue Key</source>
        <translation>Clé bleue</translation>
    </message>
    <message>
        <source>Red Key</source>
        <translation>Clé rouge</translation>
    </message>
    <message>
        <source>You can hold many keys. They come in blue, red, and purple.</source>
        <translation>Vous pouvez porter beaucoup de clés. Il en existe de bleues, de rouges et de violettes.</translation>
    </message>
    <message>
        <source>Purple Key</source>
        <translation>Clé violette</translation>
    </message>
    <message>
        <source>Blue Keydoor</source>
        <translation>Porte à clé bleue</translation>
    </message>
    <message>
        <source>Red Keydoor</source>
        <translation>Porte à clé rouge</translation>
    </message>
    <message>
        <source>Use a key to unlock a keydoor. You only lose one key when you do this.</source>
        <translation>Une clé ouvre une porte à clé. Vous ne perdez qu&apos;une clé en le faisant.</translation>
    </message>
    <message>
        <source>Purple Keydoor</source>
        <translation>Porte à clé violette</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <source>Character, with Shield</source>
        <translation>Personnage, avec bouclier</translation>
    </message>
    <message>
        <source>This is what you look like when you have a shield.</source>
        <translation>Voici votre allure quand vous avez un bouclier.</translation>
    </message>
</context>
<context>
    <name>ToolControl</name>
    <message>
        <source>The stamp is the %1 × %2 block: click to place it; X, Y and Z turn it.</source>
        <translation>Le tampon est le bloc de %1 × %2&#xa0;: cliquez pour le placer&#xa0;; X, Y et Z le font pivoter.</translation>
    </message>
    <message>
        <source>Nothing to pick: the cell holds %1.</source>
        <translation>Rien à prendre&#xa0;: la case contient %1.</translation>
    </message>
    <message>
        <source>Copied %1 × %2 cells.</source>
        <translation>%1 × %2 cases copiées.</translation>
    </message>
    <message>
        <source>Click where the copied cells go; X, Y and Z turn them.</source>
        <translation>Cliquez là où vont les cases copiées&#xa0;; X, Y et Z les font pivoter.</translation>
    </message>
</context>
<context>
    <name>WindowReplay</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the script decides no more random draws</source>
        <translation>le script ne décide plus aucun tirage aléatoire</translation>
    </message>
    <message>
        <source>the replay of %1 stopped (%2); the game is yours</source>
        <translation>la relecture de %1 s&apos;est arrêtée (%2)&#xa0;; la partie est à vous</translation>
    </message>
    <message>
        <source>a key was pressed</source>
        <translation>une touche a été pressée</translation>
    </message>
    <message>
        <source>a click</source>
        <translation>un clic</translation>
    </message>
</context>
</TS>
