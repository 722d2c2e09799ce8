<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorvane::CoreText</name>
    <message>
        <source>not supported: %1</source>
        <translation>non pris en charge : %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>endommagé : %1</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>removed from disk</source>
        <translation>supprimé du disque</translation>
    </message>
    <message>
        <source>changed on disk</source>
        <translation>modifié sur le disque</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>enregistré à %1</translation>
    </message>
    <message>
        <source>checksum ok</source>
        <translation>somme de contrôle correcte</translation>
    </message>
    <message>
        <source>the file&apos;s checksum is wrong: damaged or changed by another tool; saving writes a fresh one</source>
        <translation>la somme de contrôle du fichier est fausse : endommagé ou modifié par un autre outil ; l’enregistrement en écrit une nouvelle</translation>
    </message>
    <message>
        <source>the file&apos;s checksum is wrong</source>
        <translation>la somme de contrôle du fichier est fausse</translation>
    </message>
    <message>
        <source>model &quot;%1&quot;</source>
        <translation>modèle « %1 »</translation>
    </message>
    <message>
        <source>no version byte (the file is too short)</source>
        <translation>pas d’octet de version (le fichier est trop court)</translation>
    </message>
    <message>
        <source>version &apos;%1&apos; (variant %2)</source>
        <translation>version « %1 » (variante %2)</translation>
    </message>
    <message>
        <source>version &apos;%1&apos; (no variant)</source>
        <translation>version « %1 » (aucune variante)</translation>
    </message>
    <message>
        <source>version %1 (variant %2)</source>
        <translation>version %1 (variante %2)</translation>
    </message>
    <message>
        <source>version %1 (no variant)</source>
        <translation>version %1 (aucune variante)</translation>
    </message>
    <message>
        <source>version &apos;%1&apos;</source>
        <translation>version « %1 »</translation>
    </message>
    <message>
        <source>variant %1</source>
        <translation>variante %1</translation>
    </message>
    <message>
        <source>no variant for this version</source>
        <translation>aucune variante pour cette version</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message>
        <source>no texts</source>
        <translation>aucun texte</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is a PNG picture, not a library</source>
        <translation>le fichier est une image PNG, pas une bibliothèque</translation>
    </message>
    <message>
        <source>the file is a BMP picture, not a library</source>
        <translation>le fichier est une image BMP, pas une bibliothèque</translation>
    </message>
    <message numerus="yes">
        <source>the file is %n byte(s), too short for model bytes</source>
        <translation>
            <numerusform>le fichier fait %n octet, trop court pour les octets du modèle</numerusform>
            <numerusform>le fichier fait %n octets, trop court pour les octets du modèle</numerusform>
        </translation>
    </message>
    <message>
        <source>model bytes &quot;%1&quot; (%2 %3) are none of the four known models</source>
        <translation>les octets du modèle « %1 » (%2 %3) ne sont aucun des quatre modèles connus</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more</source>
        <translation>
            <numerusform>%1, et %n autre</numerusform>
            <numerusform>%1, et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>picture %1 (%2 bytes of pixels at %3) reaches %4</source>
        <translation>l’image %1 (%2 octets de pixels à %3) va %4</translation>
    </message>
    <message>
        <source>the %1 texts (%2 bytes at %3) reach %4</source>
        <translation>les textes %1 (%2 octets à %3) vont %4</translation>
    </message>
    <message>
        <source>the pictures start at %1, %2</source>
        <translation>les images commencent à %1, %2</translation>
    </message>
    <message>
        <source>the picture chain is cut: the header after picture %1 would lie at %2, %3</source>
        <translation>la chaîne des images est coupée : l’en-tête après l’image %1 serait à %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>past the end of the file (%n byte(s))</source>
        <translation>
            <numerusform>au-delà de la fin du fichier (%n octet)</numerusform>
            <numerusform>au-delà de la fin du fichier (%n octets)</numerusform>
        </translation>
    </message>
    <message>
        <source>No picture is shown: choose one by its number first</source>
        <translation>Aucune image n’est affichée : choisissez-en d’abord une par son numéro</translation>
    </message>
    <message>
        <source>Picture %1 lies partly outside the file: it has no pixels to export</source>
        <translation>L’image %1 est en partie hors du fichier : elle n’a pas de pixels à exporter</translation>
    </message>
    <message>
        <source>Picture %1 is %2: it has no pixels to export</source>
        <translation>L’image %1 fait %2 : elle n’a pas de pixels à exporter</translation>
    </message>
    <message>
        <source>%1: rgb32 #%2</source>
        <translation>%1 : rgb32 #%2</translation>
    </message>
    <message>
        <source>%1: rgb565 %2</source>
        <translation>%1 : rgb565 %2</translation>
    </message>
    <message>
        <source>picture %1, row %2, x %3</source>
        <translation>image %1, ligne %2, x %3</translation>
    </message>
    <message>
        <source>%1, bytes 0-1: marker %2</source>
        <translation>%1, octets 0-1 : marqueur %2</translation>
    </message>
    <message>
        <source>%1, bytes 2-3: width %2</source>
        <translation>%1, octets 2-3 : largeur %2</translation>
    </message>
    <message>
        <source>%1, bytes 4-5: height %2</source>
        <translation>%1, octets 4-5 : hauteur %2</translation>
    </message>
    <message>
        <source>%1, byte %2, not read</source>
        <translation>%1, octet %2, non lu</translation>
    </message>
    <message>
        <source>%1, byte %2, after the text</source>
        <translation>%1, octet %2, après le texte</translation>
    </message>
    <message>
        <source>%1, character %2 &apos;%3&apos;</source>
        <translation>%1, caractère %2 « %3 »</translation>
    </message>
    <message>
        <source>%1, byte %2 of %3</source>
        <translation>%1, octet %2 sur %3</translation>
    </message>
    <message>
        <source>%1, reaches past the end of the file: %2 bytes at %3</source>
        <translation>%1, va au-delà de la fin du fichier : %2 octets à %3</translation>
    </message>
    <message>
        <source>%1, begins under the part before it: %2 bytes at %3</source>
        <translation>%1, commence sous la partie précédente : %2 octets à %3</translation>
    </message>
    <message>
        <source>%1: wrong, saving writes a fresh one</source>
        <translation>%1 : fausse, l’enregistrement en écrit une nouvelle</translation>
    </message>
    <message>
        <source>%1: wrong, computed %2</source>
        <translation>%1 : fausse, calculée %2</translation>
    </message>
    <message>
        <source>%1: ok</source>
        <translation>%1 : correcte</translation>
    </message>
    <message>
        <source>DFU suffix: device %1, product %2, vendor %3, DFU version %4</source>
        <translation>suffixe DFU : appareil %1, produit %2, fabricant %3, version DFU %4</translation>
    </message>
    <message>
        <source>picture %1 header</source>
        <translation>en-tête de l’image %1</translation>
    </message>
    <message>
        <source>picture %1 pixels</source>
        <translation>pixels de l’image %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 ligne %2</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modèle</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>header</source>
        <translation>en-tête</translation>
    </message>
    <message>
        <source>unclaimed</source>
        <translation>non attribué</translation>
    </message>
    <message>
        <source>DFU suffix</source>
        <translation>suffixe DFU</translation>
    </message>
    <message>
        <source>CRC-32 of the file</source>
        <translation>CRC-32 du fichier</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>english</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>chinese</source>
        <translation>chinois</translation>
    </message>
    <message>
        <source>german</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>french</source>
        <translation>français</translation>
    </message>
    <message>
        <source>spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <source>language %1</source>
        <translation>langue %1</translation>
    </message>
    <message>
        <source>model and version</source>
        <translation>modèle et version</translation>
    </message>
    <message>
        <source>other header bytes</source>
        <translation>autres octets d’en-tête</translation>
    </message>
    <message>
        <source>picture header</source>
        <translation>en-tête d’image</translation>
    </message>
    <message>
        <source>picture pixels</source>
        <translation>pixels d’image</translation>
    </message>
    <message>
        <source>text line</source>
        <translation>ligne de texte</translation>
    </message>
    <message>
        <source>unclaimed or unknown: no tint</source>
        <translation>non attribué ou inconnu : pas de teinte</translation>
    </message>
    <message>
        <source>no line</source>
        <translation>aucune ligne</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1 retyped, %2 tidied</source>
        <translation>
            <numerusform>%n ligne : %1 retapée, %2 nettoyée</numerusform>
            <numerusform>%n lignes : %1 retapées, %2 nettoyées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1 retyped</source>
        <translation>
            <numerusform>%n ligne : %1 retapée</numerusform>
            <numerusform>%n lignes : %1 retapées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1 tidied</source>
        <translation>
            <numerusform>%n ligne : %1 nettoyée</numerusform>
            <numerusform>%n lignes : %1 nettoyées</numerusform>
        </translation>
    </message>
    <message>
        <source>picture %1: 1 pixel differs at %2</source>
        <translation>image %1 : 1 pixel diffère en %2</translation>
    </message>
    <message>
        <source>picture %1: %2 pixels differ in %3–%4</source>
        <translation>image %1 : %2 pixels diffèrent dans %3–%4</translation>
    </message>
    <message>
        <source>size: %1 → %2 bytes</source>
        <translation>taille : %1 → %2 octets</translation>
    </message>
    <message>
        <source>checksum: %1 → %2</source>
        <translation>somme de contrôle : %1 → %2</translation>
    </message>
    <message>
        <source>%1: only in the first library</source>
        <translation>%1 : seulement dans la première bibliothèque</translation>
    </message>
    <message>
        <source>%1: only in the second library</source>
        <translation>%1 : seulement dans la seconde bibliothèque</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; variant %2 and model &quot;%3&quot; variant %4</source>
        <translation>modèle « %1 » variante %2 et modèle « %3 » variante %4</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>aucun fichier de ce nom</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>plus d’espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>nom de fichier trop long</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>too many open files in system</source>
        <translation>trop de fichiers ouverts dans le système</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>quota de disque dépassé</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>operation not permitted</source>
        <translation>opération non permise</translation>
    </message>
    <message>
        <source>text file busy</source>
        <translation>le fichier exécutable est en cours d’utilisation</translation>
    </message>
    <message>
        <source>device or resource busy</source>
        <translation>périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>cannot allocate memory</source>
        <translation>impossible d’allouer de la mémoire</translation>
    </message>
    <message>
        <source>invalid cross-device link</source>
        <translation>lien entre périphériques non valide</translation>
    </message>
    <message>
        <source>interrupted system call</source>
        <translation>appel système interrompu</translation>
    </message>
    <message>
        <source>resource temporarily unavailable</source>
        <translation>ressource temporairement indisponible</translation>
    </message>
    <message>
        <source>no such device or address</source>
        <translation>aucun périphérique ni adresse de ce nom</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>aucun périphérique de ce nom</translation>
    </message>
    <message>
        <source>value too large for defined data type</source>
        <translation>valeur trop grande pour le type de données défini</translation>
    </message>
    <message>
        <source>stale file handle</source>
        <translation>référence de fichier périmée</translation>
    </message>
    <message>
        <source>invalid argument</source>
        <translation>argument non valide</translation>
    </message>
    <message>
        <source>file exists</source>
        <translation>le fichier existe déjà</translation>
    </message>
    <message>
        <source>operation not supported</source>
        <translation>opération non prise en charge</translation>
    </message>
    <message>
        <source>transport endpoint is not connected</source>
        <translation>le point de terminaison de transport n’est pas connecté</translation>
    </message>
    <message>
        <source>connection timed out</source>
        <translation>délai de connexion dépassé</translation>
    </message>
    <message>
        <source>the file size limit is reached (ulimit -f), or the file system holds no larger file</source>
        <translation>la limite de taille des fichiers est atteinte (ulimit -f), ou le système de fichiers ne peut contenir de fichier plus grand</translation>
    </message>
    <message>
        <source>the file copied changed while being read</source>
        <translation>le fichier copié a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>there is not enough memory to hold it</source>
        <translation>la mémoire ne suffit pas pour la contenir</translation>
    </message>
    <message>
        <source>it is larger than the program can hold</source>
        <translation>elle est plus grande que ce que le programme peut contenir</translation>
    </message>
</context>
<context>
    <name>quorvane::Sentence</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1: 1 byte differs at %2</source>
        <translation>%1 : 1 octet diffère en %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ in %2–%3</source>
        <translation>
            <numerusform>%1 : %n octet diffère dans %2–%3</numerusform>
            <numerusform>%1 : %n octets diffèrent dans %2–%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>picture %1: %n pixel(s) differ in %2–%3</source>
        <translation>
            <numerusform>image %1 : %n pixel diffère dans %2–%3</numerusform>
            <numerusform>image %1 : %n pixels diffèrent dans %2–%3</numerusform>
        </translation>
    </message>
    <message>
        <source>picture %1: %2 → %3</source>
        <translation>image %1 : %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2, bytes after its end differ</source>
        <translation>%1 : %2, les octets après sa fin diffèrent</translation>
    </message>
    <message numerus="yes">
        <source>%1: only the bytes after the text differ in %n line(s): %2</source>
        <translation>
            <numerusform>%1 : seuls les octets après le texte diffèrent, dans %n ligne : %2</numerusform>
            <numerusform>%1 : seuls les octets après le texte diffèrent, dans %n lignes : %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (ok)</source>
        <translation>%1 (correcte)</translation>
    </message>
    <message>
        <source>%1 (wrong)</source>
        <translation>%1 (fausse)</translation>
    </message>
    <message>
        <source>%1 %2: ok</source>
        <translation>%1 %2 : correcte</translation>
    </message>
    <message>
        <source>%1 %2: wrong, computed %3</source>
        <translation>%1 %2 : fausse, calculée %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; variant %2</source>
        <translation>modèle « %1 » variante %2</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; without a variant</source>
        <translation>modèle « %1 » sans variante</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TFileDialog</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TForm1</name>
    <message>
        <source>Alt+letter</source>
        <translation>Alt+lettre</translation>
    </message>
    <message>
        <source>Open the menu whose underlined letter it is</source>
        <translation>Ouvre le menu dont c’est la lettre soulignée</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Next, previous control</source>
        <translation>Contrôle suivant, précédent</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>Press the button or picture-number arrow that has the focus</source>
        <translation>Appuie sur le bouton ou la flèche du numéro d’image qui a le focus</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Haut, Bas</translation>
    </message>
    <message>
        <source>Number box: previous, next picture</source>
        <translation>Champ du numéro : image précédente, suivante</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down</source>
        <translation>Haut, Bas, Page préc., Page suiv.</translation>
    </message>
    <message>
        <source>Language list: move the selected line</source>
        <translation>Liste de la langue : déplace la ligne choisie</translation>
    </message>
    <message>
        <source>Arrows, Page Up, Page Down</source>
        <translation>Flèches, Page préc., Page suiv.</translation>
    </message>
    <message>
        <source>Hex view: move the cursor</source>
        <translation>Vue hexadécimale : déplace le curseur</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Début, Fin</translation>
    </message>
    <message>
        <source>Hex view: start, end of the line; line editor: start, end of the text</source>
        <translation>Vue hexadécimale : début, fin de la ligne ; éditeur de ligne : début, fin du texte</translation>
    </message>
    <message>
        <source>Ctrl+Home, Ctrl+End</source>
        <translation>Ctrl+Début, Ctrl+Fin</translation>
    </message>
    <message>
        <source>Hex view: first, last byte</source>
        <translation>Vue hexadécimale : premier, dernier octet</translation>
    </message>
    <message>
        <source>Shift+movement</source>
        <translation>Maj+déplacement</translation>
    </message>
    <message>
        <source>Hex view, line editor: select</source>
        <translation>Vue hexadécimale, éditeur de ligne : sélectionne</translation>
    </message>
    <message>
        <source>Backspace, Delete</source>
        <translation>Retour arrière, Suppr</translation>
    </message>
    <message>
        <source>Line editor: blank a position or the selection</source>
        <translation>Éditeur de ligne : vide une position ou la sélection</translation>
    </message>
    <message>
        <source>Ctrl+V, Ctrl+X</source>
        <translation>Ctrl+V, Ctrl+X</translation>
    </message>
    <message>
        <source>Line editor: paste, cut</source>
        <translation>Éditeur de ligne : coller, couper</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+A</source>
        <translation>Ctrl+C, Ctrl+A</translation>
    </message>
    <message>
        <source>Line editor: copy, select all</source>
        <translation>Éditeur de ligne : copier, tout sélectionner</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)|*.bmp|PNG files (*.png)|*.png|All files (*.*)|*.*</source>
        <translation>Fichiers bitmap (*.bmp)|*.bmp|Fichiers PNG (*.png)|*.png|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)|*.bmp;*.png|Bitmap files (*.bmp)|*.bmp|PNG files (*.png)|*.png|All files (*.*)|*.*</source>
        <translation>Images (*.bmp *.png)|*.bmp;*.png|Fichiers bitmap (*.bmp)|*.bmp|Fichiers PNG (*.png)|*.png|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>Quorvane speaks the language chosen from its next start.</source>
        <translation>Quorvane parle la langue choisie dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Lib files (*.dfu)|*.dfu|All files (*.*)|*.*</source>
        <translation>Fichiers lib (*.dfu)|*.dfu|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Open a library file</source>
        <translation>Ouvrir un fichier de bibliothèque</translation>
    </message>
    <message>
        <source>Save the library under a name you choose</source>
        <translation>Enregistrer la bibliothèque sous un nom choisi</translation>
    </message>
    <message>
        <source>Show the pictures of the library; the number is how many it holds</source>
        <translation>Afficher les images de la bibliothèque ; le nombre dit combien elle en contient</translation>
    </message>
    <message>
        <source>The number of the picture shown</source>
        <translation>Le numéro de l’image affichée</translation>
    </message>
    <message>
        <source>picture number</source>
        <translation>numéro d’image</translation>
    </message>
    <message>
        <source>Step to the previous or next picture</source>
        <translation>Passer à l’image précédente ou suivante</translation>
    </message>
    <message>
        <source>picture number arrows</source>
        <translation>flèches du numéro d’image</translation>
    </message>
    <message>
        <source>Show the texts of the library by language</source>
        <translation>Afficher les textes de la bibliothèque par langue</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>hex view</source>
        <translation>vue hexadécimale</translation>
    </message>
    <message>
        <source>The library&apos;s model is not one this program knows</source>
        <translation>Ce programme ne connaît pas le modèle de la bibliothèque</translation>
    </message>
    <message>
        <source>What the loaded library is</source>
        <translation>Ce qu’est la bibliothèque chargée</translation>
    </message>
    <message>
        <source>The picture of the library</source>
        <translation>L’image de la bibliothèque</translation>
    </message>
    <message>
        <source>library picture</source>
        <translation>image de la bibliothèque</translation>
    </message>
    <message>
        <source>The picture imported from a file</source>
        <translation>L’image importée d’un fichier</translation>
    </message>
    <message>
        <source>imported picture</source>
        <translation>image importée</translation>
    </message>
    <message>
        <source>Size of the library&apos;s picture in pixels</source>
        <translation>Taille de l’image de la bibliothèque en pixels</translation>
    </message>
    <message>
        <source>Size of the imported picture in pixels</source>
        <translation>Taille de l’image importée en pixels</translation>
    </message>
    <message>
        <source>The picture is shown at two thirds of its size</source>
        <translation>L’image est affichée aux deux tiers de sa taille</translation>
    </message>
    <message>
        <source>Save the picture shown as a BMP or PNG file</source>
        <translation>Enregistrer l’image affichée en fichier BMP ou PNG</translation>
    </message>
    <message>
        <source>Write the imported picture into the library&apos;s picture</source>
        <translation>Écrire l’image importée dans l’image de la bibliothèque</translation>
    </message>
    <message>
        <source>Load a BMP or PNG file beside the library&apos;s picture</source>
        <translation>Charger un fichier BMP ou PNG à côté de l’image de la bibliothèque</translation>
    </message>
    <message>
        <source>Why the transfer is not possible</source>
        <translation>Pourquoi le transfert n’est pas possible</translation>
    </message>
    <message>
        <source>List the lines of this language</source>
        <translation>Lister les lignes de cette langue</translation>
    </message>
    <message>
        <source>The lines of the chosen language; select one to retype it</source>
        <translation>Les lignes de la langue choisie ; en choisir une pour la retaper</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>The line being retyped</source>
        <translation>La ligne en cours de saisie</translation>
    </message>
    <message>
        <source>Retype the selected line here</source>
        <translation>Retapez ici la ligne choisie</translation>
    </message>
    <message>
        <source>line editor</source>
        <translation>éditeur de ligne</translation>
    </message>
    <message>
        <source>Why the line editor did not take the last key</source>
        <translation>Pourquoi l’éditeur de ligne n’a pas pris la dernière touche</translation>
    </message>
    <message>
        <source>The english text of the selected line</source>
        <translation>Le texte anglais de la ligne choisie</translation>
    </message>
    <message>
        <source>Write the lines of the list into the library</source>
        <translation>Écrire les lignes de la liste dans la bibliothèque</translation>
    </message>
    <message>
        <source>Retyped lines not yet written into the library</source>
        <translation>Lignes retapées pas encore écrites dans la bibliothèque</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was loaded. Replace it with the library shown here?</source>
        <translation>%1 a été modifié sur le disque depuis son chargement. Le remplacer par la bibliothèque affichée ici ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot save the library</source>
        <translation>Impossible d’enregistrer la bibliothèque</translation>
    </message>
    <message>
        <source>Discard the transfers not saved and load %1 again from disk?</source>
        <translation>Abandonner les transferts non enregistrés et recharger %1 depuis le disque ?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source> (hex view)</source>
        <translation> (vue hexadécimale)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Ce qu’elles font</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>À propos de Quorvane</translation>
    </message>
    <message>
        <source>Quorvane %1

Edits the pictures and texts inside a device&apos;s .dfu library and saves it with a fresh checksum.

Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later). There is no warranty.

Built on:
Qt %2 (built with %3)
libpng %4
ISA-L %5
libgettextpo %6 (quorvane-cli)

Help: F1 for the keys, man quorvane for the manual.</source>
        <translation>Quorvane %1

Modifie les images et les textes de la bibliothèque .dfu d’un appareil et l’enregistre avec une nouvelle somme de contrôle.

Licence : GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later). Il n’y a aucune garantie.

Construit sur :
Qt %2 (compilé avec %3)
libpng %4
ISA-L %5
libgettextpo %6 (quorvane-cli)

Aide : F1 pour les touches, man quorvane pour le manuel.</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>(scaled)</source>
        <translation>(réduite)</translation>
    </message>
    <message>
        <source>export bmp</source>
        <translation>exporter</translation>
    </message>
    <message>
        <source>&lt;&lt;     transfer bmp    &lt;&lt;</source>
        <translation>&lt;&lt;  transférer bmp  &lt;&lt;</translation>
    </message>
    <message>
        <source>import bmp</source>
        <translation>importer</translation>
    </message>
    <message>
        <source>Picture %1 (%2) lies partly outside the file: it cannot be shown</source>
        <translation>L’image %1 (%2) est en partie hors du fichier : elle ne peut pas être affichée</translation>
    </message>
    <message>
        <source>transfer of picture %1</source>
        <translation>transfert de l’image %1</translation>
    </message>
    <message>
        <source>Select text</source>
        <translation>Choisir un texte</translation>
    </message>
    <message>
        <source>transfer language</source>
        <translation>transférer langue</translation>
    </message>
    <message>
        <source>transfer %1</source>
        <translation>transférer %1</translation>
    </message>
    <message numerus="yes">
        <source>%n retyped line(s) not transferred to %1 yet</source>
        <translation>
            <numerusform>%n ligne retapée pas encore transférée en %1</numerusform>
            <numerusform>%n lignes retapées pas encore transférées en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Transfer the changes to %1?</source>
        <translation>Transférer les modifications en %1 ?</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Choisir une langue</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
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
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Re&amp;load from Disk</source>
        <translation>Re&amp;charger depuis le disque</translation>
    </message>
    <message>
        <source>&amp;Export Picture…</source>
        <translation>E&amp;xporter l’image…</translation>
    </message>
    <message>
        <source>&amp;Import Picture…</source>
        <translation>&amp;Importer une image…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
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
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Hex View</source>
        <translation>Vue &amp;hexadécimale</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Images</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Langues</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>À &amp;propos de Quorvane</translation>
    </message>
    <message>
        <source>The library %1 is no longer there: it is taken off the recent list</source>
        <translation>La bibliothèque %1 n’existe plus : elle est retirée de la liste des fichiers récents</translation>
    </message>
    <message>
        <source>choose a picture to transfer into</source>
        <translation>choisissez l’image où transférer</translation>
    </message>
    <message>
        <source>picture %1 lies partly outside the file</source>
        <translation>l’image %1 est en partie hors du fichier</translation>
    </message>
    <message>
        <source>picture %1 is %2: it has no pixels to transfer into</source>
        <translation>l’image %1 fait %2 : elle n’a pas de pixels où transférer</translation>
    </message>
    <message>
        <source>picture %1 is larger than its slot of %2 bytes</source>
        <translation>l’image %1 est plus grande que son emplacement de %2 octets</translation>
    </message>
    <message>
        <source>import a picture of %1 to transfer it</source>
        <translation>importez une image de %1 pour la transférer</translation>
    </message>
    <message>
        <source>picture %1 is %2; the import is %3</source>
        <translation>l’image %1 fait %2 ; l’import fait %3</translation>
    </message>
    <message>
        <source>Cannot open the library</source>
        <translation>Impossible d’ouvrir la bibliothèque</translation>
    </message>
    <message>
        <source>images   (???)</source>
        <translation>images   (???)</translation>
    </message>
    <message>
        <source>images   (%1)</source>
        <translation>images   (%1)</translation>
    </message>
    <message>
        <source>load lib</source>
        <translation>charger lib</translation>
    </message>
    <message>
        <source>save lib</source>
        <translation>enregistrer lib</translation>
    </message>
    <message>
        <source>languages</source>
        <translation>langues</translation>
    </message>
    <message>
        <source>help: F1, man quorvane</source>
        <translation>aide : F1, man quorvane</translation>
    </message>
    <message>
        <source>Sorry, this lib is not supported</source>
        <translation>Désolé, cette lib n’est pas prise en charge</translation>
    </message>
    <message>
        <source>english</source>
        <comment>language button</comment>
        <translation>anglais</translation>
    </message>
    <message>
        <source>chinese</source>
        <comment>language button</comment>
        <translation>chinois</translation>
    </message>
    <message>
        <source>german</source>
        <comment>language button</comment>
        <translation>allemand</translation>
    </message>
    <message>
        <source>french</source>
        <comment>language button</comment>
        <translation>français</translation>
    </message>
    <message>
        <source>spanish</source>
        <comment>language button</comment>
        <translation>espagnol</translation>
    </message>
    <message>
        <source>No differences: the file on disk holds the library shown here.</source>
        <translation>Aucune différence : le fichier sur le disque contient la bibliothèque affichée ici.</translation>
    </message>
    <message>
        <source>Cannot compare with the file on disk</source>
        <translation>Impossible de comparer avec le fichier sur le disque</translation>
    </message>
    <message>
        <source>Changes on Disk</source>
        <translation>Modifications sur le disque</translation>
    </message>
    <message>
        <source>Before: the library shown here. After: %1 on disk. Pictures: before, after, and the differing pixels in red.</source>
        <translation>Avant : la bibliothèque affichée ici. Après : %1 sur le disque. Images : avant, après, et les pixels qui diffèrent en rouge.</translation>
    </message>
    <message>
        <source>The libraries cannot be compared region by region: %1</source>
        <translation>Les bibliothèques ne peuvent pas être comparées région par région : %1</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>%1 was changed on disk: it now leads to %2. Replace %2 with the library shown here?</source>
        <translation>%1 a été modifié sur le disque : il mène maintenant à %2. Remplacer %2 par la bibliothèque affichée ici ?</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Voir les modifications</translation>
    </message>
    <message>
        <source>Hex View Colours</source>
        <translation>Couleurs de la vue hexadécimale</translation>
    </message>
    <message>
        <source>, every other one</source>
        <translation>, un sur deux</translation>
    </message>
    <message>
        <source>The second shade marks every other picture and every other line.</source>
        <translation>La seconde teinte marque une image sur deux et une ligne sur deux.</translation>
    </message>
    <message>
        <source>Hex view colours</source>
        <translation>couleurs de la vue hexadécimale</translation>
    </message>
    <message>
        <source>%1 was removed from disk. Save it again before closing?</source>
        <translation>%1 a été supprimé du disque. L’enregistrer de nouveau avant de fermer ?</translation>
    </message>
    <message>
        <source>scaled to %1 %</source>
        <translation>réduite à %1 %</translation>
    </message>
    <message>
        <source>transfer of %1 (%2)</source>
        <translation>transfert de %1 (%2)</translation>
    </message>
    <message>
        <source>Save Without</source>
        <translation>Enregistrer sans</translation>
    </message>
    <message>
        <source>Compare with File on &amp;Disk…</source>
        <translation>Co&amp;mparer avec le fichier sur le disque…</translation>
    </message>
    <message>
        <source>Show &amp;Bytes</source>
        <translation>Afficher les &amp;octets</translation>
    </message>
    <message>
        <source>Hex View &amp;Colours</source>
        <translation>&amp;Couleurs de la vue hexadécimale</translation>
    </message>
    <message>
        <source>&amp;32 Bytes per Row</source>
        <translation>&amp;32 octets par ligne</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>checked, saved atomically</source>
        <translation>vérifié, écrit atomiquement</translation>
    </message>
    <message numerus="yes">
        <source>Transfer the %n retyped line(s) to %1 before saving?</source>
        <translation>
            <numerusform>Transférer la ligne retapée en %1 avant d’enregistrer ?</numerusform>
            <numerusform>Transférer les %n lignes retapées en %1 avant d’enregistrer ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::ui::THexEditor</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>offset 0x%1, byte 0x%2</source>
        <translation>position 0x%1, octet 0x%2</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TImage</name>
    <message>
        <source>Cannot read the picture %1: only .bmp and .png files are read</source>
        <translation>Impossible de lire l’image %1 : seuls les fichiers .bmp et .png sont lus</translation>
    </message>
    <message>
        <source>Cannot read the picture</source>
        <translation>Impossible de lire l’image</translation>
    </message>
    <message>
        <source>Cannot save the picture</source>
        <translation>Impossible d’enregistrer l’image</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TMaskEdit</name>
    <message>
        <source>a tab cannot go into a line</source>
        <translation>une tabulation ne peut pas aller dans une ligne</translation>
    </message>
    <message>
        <source>control characters cannot go into a line</source>
        <translation>les caractères de contrôle ne peuvent pas aller dans une ligne</translation>
    </message>
    <message>
        <source>“%1” cannot be shown by the device</source>
        <translation>« %1 » ne peut pas être affiché par l’appareil</translation>
    </message>
    <message>
        <source>the line is full: %1 characters</source>
        <translation>la ligne est pleine : %1 caractères</translation>
    </message>
    <message>
        <source>; the rest of the paste was left out</source>
        <translation> ; le reste du collage a été laissé de côté</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TUpDown</name>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>One more</source>
        <translation>Un de plus</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>One less</source>
        <translation>Un de moins</translation>
    </message>
</context>
<context>
    <name>web</name>
    <message>
        <source>commands</source>
        <translation>commandes</translation>
    </message>
    <message>
        <source>load lib</source>
        <translation>charger lib</translation>
    </message>
    <message>
        <source>save lib</source>
        <translation>enregistrer lib</translation>
    </message>
    <message>
        <source>images (???)</source>
        <translation>images (???)</translation>
    </message>
    <message>
        <source>picture number</source>
        <translation>numéro d’image</translation>
    </message>
    <message>
        <source>next picture</source>
        <translation>image suivante</translation>
    </message>
    <message>
        <source>previous picture</source>
        <translation>image précédente</translation>
    </message>
    <message>
        <source>languages</source>
        <translation>langues</translation>
    </message>
    <message>
        <source>the library never leaves this machine</source>
        <translation>la bibliothèque ne quitte jamais cet ordinateur</translation>
    </message>
    <message>
        <source>checked on load, saved atomically</source>
        <translation>vérifié, écrit atomiquement</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Browser language</source>
        <translation>Langue du navigateur</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Change the pictures and texts of your device&apos;s library file</source>
        <translation>Modifiez les images et les textes du fichier de bibliothèque de votre appareil</translation>
    </message>
    <message>
        <source>It takes the &quot;.dfu&quot; library files of the four device models: 6, 8, 10 and 12.</source>
        <translation>Elle prend les fichiers de bibliothèque « .dfu » des quatre modèles d’appareils : 6, 8, 10 et 12.</translation>
    </message>
    <message>
        <source>Drop your library here, or</source>
        <translation>Déposez votre bibliothèque ici, ou</translation>
    </message>
    <message>
        <source>choose it</source>
        <translation>choisissez-la</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Your file never leaves this computer: this page has no server to send it to.&lt;/strong&gt; The page is a few files your browser keeps; once opened, it works offline, with no network at all.</source>
        <translation>&lt;strong&gt;Votre fichier ne quitte jamais cet ordinateur : cette page n’a pas de serveur où l’envoyer.&lt;/strong&gt; La page est faite de quelques fichiers que votre navigateur garde ; une fois ouverte, elle fonctionne hors ligne, sans aucun réseau.</translation>
    </message>
    <message>
        <source>Help: keys, what each page does, what the browser can and cannot do</source>
        <translation>Aide : les touches, ce que fait chaque page, ce que le navigateur peut et ne peut pas faire</translation>
    </message>
    <message>
        <source>Sorry, this lib is not supported</source>
        <translation>Désolé, cette lib n’est pas prise en charge</translation>
    </message>
    <message>
        <source>hex view</source>
        <translation>vue hexadécimale</translation>
    </message>
    <message>
        <source>images</source>
        <translation>images</translation>
    </message>
    <message>
        <source>(scaled)</source>
        <translation>(réduite)</translation>
    </message>
    <message>
        <source>export bmp</source>
        <translation>exporter</translation>
    </message>
    <message>
        <source>&lt;&lt; transfer bmp &lt;&lt;</source>
        <translation>&lt;&lt; transférer bmp &lt;&lt;</translation>
    </message>
    <message>
        <source>import bmp</source>
        <translation>importer</translation>
    </message>
    <message>
        <source>english</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>chinese</source>
        <translation>chinois</translation>
    </message>
    <message>
        <source>german</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>french</source>
        <translation>français</translation>
    </message>
    <message>
        <source>spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>Select text</source>
        <translation>Choisir un texte</translation>
    </message>
    <message>
        <source>transfer language</source>
        <translation>transférer langue</translation>
    </message>
    <message>
        <source>What each page does</source>
        <translation>Ce que fait chaque page</translation>
    </message>
    <message>
        <source>&lt;strong&gt;save lib&lt;/strong&gt; writes the library with a fresh checksum.</source>
        <translation>&lt;strong&gt;enregistrer lib&lt;/strong&gt; écrit la bibliothèque avec une nouvelle somme de contrôle.</translation>
    </message>
    <message>
        <source>&lt;strong&gt;images&lt;/strong&gt; shows picture number N (type it, or use the arrow keys in the number box). &lt;strong&gt;export bmp&lt;/strong&gt; saves it as a BMP or PNG file; &lt;strong&gt;import bmp&lt;/strong&gt; takes a BMP or PNG picture of the same size (or drop it on the half where it is shown), and &lt;strong&gt;transfer bmp&lt;/strong&gt; puts it into the library.</source>
        <translation>&lt;strong&gt;images&lt;/strong&gt; affiche l’image numéro N (tapez-le, ou utilisez les flèches dans le champ du numéro). &lt;strong&gt;exporter&lt;/strong&gt; l’enregistre en fichier BMP ou PNG ; &lt;strong&gt;importer&lt;/strong&gt; prend une image BMP ou PNG de même taille (ou déposez-la sur la moitié où elle s’affiche), et &lt;strong&gt;transférer bmp&lt;/strong&gt; la met dans la bibliothèque.</translation>
    </message>
    <message>
        <source>&lt;strong&gt;languages&lt;/strong&gt; lists the lines of one language. Choose a line, retype it in the box beside the list, and &lt;strong&gt;transfer&lt;/strong&gt; the language into the library.</source>
        <translation>&lt;strong&gt;langues&lt;/strong&gt; liste les lignes d’une langue. Choisissez une ligne, retapez-la dans le champ à côté de la liste, et &lt;strong&gt;transférez&lt;/strong&gt; la langue dans la bibliothèque.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>load a library</source>
        <translation>charger une bibliothèque</translation>
    </message>
    <message>
        <source>save the library</source>
        <translation>enregistrer la bibliothèque</translation>
    </message>
    <message>
        <source>undo the last transfer</source>
        <translation>annuler le dernier transfert</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>rétablir</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>the next control</source>
        <translation>le contrôle suivant</translation>
    </message>
    <message>
        <source>arrows, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt;, &lt;kbd&gt;End&lt;/kbd&gt;</source>
        <translation>flèches, &lt;kbd&gt;Page préc.&lt;/kbd&gt;, &lt;kbd&gt;Page suiv.&lt;/kbd&gt;, &lt;kbd&gt;Début&lt;/kbd&gt;, &lt;kbd&gt;Fin&lt;/kbd&gt;</translation>
    </message>
    <message>
        <source>move in the hex view and the list of lines; &lt;kbd&gt;Shift&lt;/kbd&gt; selects bytes, &lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt; copies them as hex</source>
        <translation>se déplacer dans la vue hexadécimale et la liste des lignes ; &lt;kbd&gt;Maj&lt;/kbd&gt; sélectionne des octets, &lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt; les copie en hexadécimal</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Up&lt;/kbd&gt;, &lt;kbd&gt;Down&lt;/kbd&gt; in the number box</source>
        <translation>&lt;kbd&gt;Haut&lt;/kbd&gt;, &lt;kbd&gt;Bas&lt;/kbd&gt; dans le champ du numéro</translation>
    </message>
    <message>
        <source>the next or previous picture</source>
        <translation>l’image suivante ou précédente</translation>
    </message>
    <message>
        <source>What the browser can and cannot do</source>
        <translation>Ce que le navigateur peut et ne peut pas faire</translation>
    </message>
    <message>
        <source>Your library is read and written on this computer only: the page has no server and sends nothing anywhere. Once opened, it works offline; installed (the browser&apos;s &quot;Install&quot; in its menu or address bar), it opens &quot;.dfu&quot; files from your file manager.</source>
        <translation>Votre bibliothèque est lue et écrite sur cet ordinateur seulement : la page n’a pas de serveur et n’envoie rien nulle part. Une fois ouverte, elle fonctionne hors ligne ; installée (« Installer » dans le menu ou la barre d’adresse du navigateur), elle ouvre les fichiers « .dfu » depuis votre gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>In Chrome and Edge the first save asks where, and later saves write there. In Firefox and Safari each save is a download that the browser names and places.</source>
        <translation>Dans Chrome et Edge, le premier enregistrement demande où, et les suivants y écrivent. Dans Firefox et Safari, chaque enregistrement est un téléchargement que le navigateur nomme et range.</translation>
    </message>
    <message>
        <source>The page cannot see the folder of a file, only its name; it holds libraries of up to 1 GiB.</source>
        <translation>La page ne voit pas le dossier d’un fichier, seulement son nom ; elle contient des bibliothèques jusqu’à 1 Gio.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>téléchargé à %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>impossible d’enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>the page holds libraries of up to 1 GiB; this one is %1 bytes</source>
        <translation>la page contient des bibliothèques jusqu’à 1 Gio ; celle-ci fait %1 octets</translation>
    </message>
    <message>
        <source>Cannot write picture %1: %2</source>
        <translation>Impossible d’écrire l’image %1 : %2</translation>
    </message>
    <message>
        <source>Picture %1 (%2) lies partly outside the file; it cannot be shown</source>
        <translation>L’image %1 (%2) est en partie hors du fichier ; elle ne peut pas être affichée</translation>
    </message>
    <message>
        <source>Lib files</source>
        <translation>Fichiers lib</translation>
    </message>
    <message>
        <source>Bitmap files</source>
        <translation>Fichiers bitmap</translation>
    </message>
    <message>
        <source>Compare with…</source>
        <translation>Comparer avec…</translation>
    </message>
    <message>
        <source>tints of the hex view</source>
        <translation>teintes de la vue hexadécimale</translation>
    </message>
    <message>
        <source>&lt;strong&gt;load lib&lt;/strong&gt; opens a library (&quot;.dfu&quot;); you can also drop it on the page. The hex view then shows its bytes, 16 to a row, each part of the library tinted by its kind (the legend above names them); the pointer over a byte says what lies there, and so does the status line for the cursor. &lt;strong&gt;Compare with…&lt;/strong&gt; chooses a second library and lists what differs from the one loaded: pictures side by side, lines old → new.</source>
        <translation>&lt;strong&gt;charger lib&lt;/strong&gt; ouvre une bibliothèque (« .dfu ») ; vous pouvez aussi la déposer sur la page. La vue hexadécimale montre alors ses octets, 16 par ligne, chaque partie de la bibliothèque teintée selon sa nature (la légende au-dessus les nomme) ; le pointeur sur un octet dit ce qui s’y trouve, et la ligne d’état le dit pour le curseur. &lt;strong&gt;Comparer avec…&lt;/strong&gt; choisit une seconde bibliothèque et liste ce qui diffère de celle chargée : les images côte à côte, les lignes ancienne → nouvelle.</translation>
    </message>
    <message>
        <source>cannot compare %1 and %2: %3</source>
        <translation>impossible de comparer %1 et %2 : %3</translation>
    </message>
    <message>
        <source>%1; only libraries of the same model and variant are compared</source>
        <translation>%1 ; seules les bibliothèques du même modèle et de la même variante sont comparées</translation>
    </message>
    <message>
        <source>The libraries are the same.</source>
        <translation>Les bibliothèques sont identiques.</translation>
    </message>
    <message>
        <source>%1 difference:</source>
        <translation>%1 différence :</translation>
    </message>
    <message>
        <source>%1 differences:</source>
        <translation>%1 différences :</translation>
    </message>
    <message>
        <source>picture %1: before, after, the pixels that differ</source>
        <translation>image %1 : avant, après, les pixels qui diffèrent</translation>
    </message>
    <message>
        <source>offset %1, byte %2</source>
        <translation>position %1, octet %2</translation>
    </message>
    <message>
        <source>empty line</source>
        <translation>ligne vide</translation>
    </message>
    <message>
        <source>Show bytes</source>
        <translation>Afficher les octets</translation>
    </message>
    <message>
        <source>show the bytes of the picture shown or the line selected in the hex view, selected</source>
        <translation>afficher dans la vue hexadécimale, sélectionnés, les octets de l’image affichée ou de la ligne choisie</translation>
    </message>
    <message>
        <source>Quorvane cannot start: the browser did not load the page&apos;s program. A page opened as a file (its address begins with file://) cannot load it: open the page from a web server, such as the one &lt;code&gt;bash scripts/web.sh&lt;/code&gt; starts, or from the address it was installed from.</source>
        <translation>Quorvane ne peut pas démarrer : le navigateur n’a pas chargé le programme de la page. Une page ouverte comme fichier (son adresse commence par file://) ne peut pas le charger : ouvrez la page depuis un serveur web, comme celui que lance &lt;code&gt;bash scripts/web.sh&lt;/code&gt;, ou depuis l’adresse d’où elle a été installée.</translation>
    </message>
</context>
</TS>
