<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>quorvane::CoreText</name>
    <message>
        <source>not supported: %1</source>
        <translation>nicht unterstützt: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschädigt: %1</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>removed from disk</source>
        <translation>vom Datenträger entfernt</translation>
    </message>
    <message>
        <source>changed on disk</source>
        <translation>auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>gespeichert %1</translation>
    </message>
    <message>
        <source>checksum ok</source>
        <translation>Prüfsumme in Ordnung</translation>
    </message>
    <message>
        <source>the file&apos;s checksum is wrong: damaged or changed by another tool; saving writes a fresh one</source>
        <translation>die Prüfsumme der Datei ist falsch: beschädigt oder von einem anderen Programm geändert; Speichern schreibt eine neue</translation>
    </message>
    <message>
        <source>the file&apos;s checksum is wrong</source>
        <translation>die Prüfsumme der Datei ist falsch</translation>
    </message>
    <message>
        <source>model &quot;%1&quot;</source>
        <translation>Modell „%1“</translation>
    </message>
    <message>
        <source>no version byte (the file is too short)</source>
        <translation>kein Versionsbyte (die Datei ist zu kurz)</translation>
    </message>
    <message>
        <source>version &apos;%1&apos; (variant %2)</source>
        <translation>Version ‚%1‘ (Variante %2)</translation>
    </message>
    <message>
        <source>version &apos;%1&apos; (no variant)</source>
        <translation>Version ‚%1‘ (keine Variante)</translation>
    </message>
    <message>
        <source>version %1 (variant %2)</source>
        <translation>Version %1 (Variante %2)</translation>
    </message>
    <message>
        <source>version %1 (no variant)</source>
        <translation>Version %1 (keine Variante)</translation>
    </message>
    <message>
        <source>version &apos;%1&apos;</source>
        <translation>Version ‚%1‘</translation>
    </message>
    <message>
        <source>variant %1</source>
        <translation>Variante %1</translation>
    </message>
    <message>
        <source>no variant for this version</source>
        <translation>keine Variante für diese Version</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>no texts</source>
        <translation>keine Texte</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is a PNG picture, not a library</source>
        <translation>die Datei ist ein PNG-Bild, keine Bibliothek</translation>
    </message>
    <message>
        <source>the file is a BMP picture, not a library</source>
        <translation>die Datei ist ein BMP-Bild, keine Bibliothek</translation>
    </message>
    <message numerus="yes">
        <source>the file is %n byte(s), too short for model bytes</source>
        <translation>
            <numerusform>die Datei ist %n Byte groß, zu kurz für die Modellbytes</numerusform>
            <numerusform>die Datei ist %n Bytes groß, zu kurz für die Modellbytes</numerusform>
        </translation>
    </message>
    <message>
        <source>model bytes &quot;%1&quot; (%2 %3) are none of the four known models</source>
        <translation>die Modellbytes „%1“ (%2 %3) sind keines der vier bekannten Modelle</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more</source>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>picture %1 (%2 bytes of pixels at %3) reaches %4</source>
        <translation>Bild %1 (%2 Bytes Pixel bei %3) reicht %4</translation>
    </message>
    <message>
        <source>the %1 texts (%2 bytes at %3) reach %4</source>
        <translation>die Texte %1 (%2 Bytes bei %3) reichen %4</translation>
    </message>
    <message>
        <source>the pictures start at %1, %2</source>
        <translation>die Bilder beginnen bei %1, %2</translation>
    </message>
    <message>
        <source>the picture chain is cut: the header after picture %1 would lie at %2, %3</source>
        <translation>die Bilderkette ist abgeschnitten: der Kopf nach Bild %1 läge bei %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>past the end of the file (%n byte(s))</source>
        <translation>
            <numerusform>über das Ende der Datei hinaus (%n Byte)</numerusform>
            <numerusform>über das Ende der Datei hinaus (%n Bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>No picture is shown: choose one by its number first</source>
        <translation>Kein Bild wird angezeigt: wählen Sie zuerst eines über seine Nummer</translation>
    </message>
    <message>
        <source>Picture %1 lies partly outside the file: it has no pixels to export</source>
        <translation>Bild %1 liegt teilweise außerhalb der Datei: es hat keine Pixel zum Exportieren</translation>
    </message>
    <message>
        <source>Picture %1 is %2: it has no pixels to export</source>
        <translation>Bild %1 ist %2: es hat keine Pixel zum Exportieren</translation>
    </message>
    <message>
        <source>%1: rgb32 #%2</source>
        <translation>%1: rgb32 #%2</translation>
    </message>
    <message>
        <source>%1: rgb565 %2</source>
        <translation>%1: rgb565 %2</translation>
    </message>
    <message>
        <source>picture %1, row %2, x %3</source>
        <translation>Bild %1, Zeile %2, x %3</translation>
    </message>
    <message>
        <source>%1, bytes 0-1: marker %2</source>
        <translation>%1, Bytes 0-1: Kennung %2</translation>
    </message>
    <message>
        <source>%1, bytes 2-3: width %2</source>
        <translation>%1, Bytes 2-3: Breite %2</translation>
    </message>
    <message>
        <source>%1, bytes 4-5: height %2</source>
        <translation>%1, Bytes 4-5: Höhe %2</translation>
    </message>
    <message>
        <source>%1, byte %2, not read</source>
        <translation>%1, Byte %2, nicht gelesen</translation>
    </message>
    <message>
        <source>%1, byte %2, after the text</source>
        <translation>%1, Byte %2, nach dem Text</translation>
    </message>
    <message>
        <source>%1, character %2 &apos;%3&apos;</source>
        <translation>%1, Zeichen %2 ‚%3‘</translation>
    </message>
    <message>
        <source>%1, byte %2 of %3</source>
        <translation>%1, Byte %2 von %3</translation>
    </message>
    <message>
        <source>%1, reaches past the end of the file: %2 bytes at %3</source>
        <translation>%1, reicht über das Ende der Datei hinaus: %2 Bytes bei %3</translation>
    </message>
    <message>
        <source>%1, begins under the part before it: %2 bytes at %3</source>
        <translation>%1, beginnt unter dem Teil davor: %2 Bytes bei %3</translation>
    </message>
    <message>
        <source>%1: wrong, saving writes a fresh one</source>
        <translation>%1: falsch, Speichern schreibt eine neue</translation>
    </message>
    <message>
        <source>%1: wrong, computed %2</source>
        <translation>%1: falsch, berechnet %2</translation>
    </message>
    <message>
        <source>%1: ok</source>
        <translation>%1: in Ordnung</translation>
    </message>
    <message>
        <source>DFU suffix: device %1, product %2, vendor %3, DFU version %4</source>
        <translation>DFU-Anhang: Gerät %1, Produkt %2, Hersteller %3, DFU-Version %4</translation>
    </message>
    <message>
        <source>picture %1 header</source>
        <translation>Kopf von Bild %1</translation>
    </message>
    <message>
        <source>picture %1 pixels</source>
        <translation>Pixel von Bild %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 Zeile %2</translation>
    </message>
    <message>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>header</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>unclaimed</source>
        <translation>nicht zugeordnet</translation>
    </message>
    <message>
        <source>DFU suffix</source>
        <translation>DFU-Anhang</translation>
    </message>
    <message>
        <source>CRC-32 of the file</source>
        <translation>CRC-32 der Datei</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>english</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>german</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>french</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>language %1</source>
        <translation>Sprache %1</translation>
    </message>
    <message>
        <source>model and version</source>
        <translation>Modell und Version</translation>
    </message>
    <message>
        <source>other header bytes</source>
        <translation>andere Kopfbytes</translation>
    </message>
    <message>
        <source>picture header</source>
        <translation>Bildkopf</translation>
    </message>
    <message>
        <source>picture pixels</source>
        <translation>Bildpixel</translation>
    </message>
    <message>
        <source>text line</source>
        <translation>Textzeile</translation>
    </message>
    <message>
        <source>unclaimed or unknown: no tint</source>
        <translation>nicht zugeordnet oder unbekannt: keine Tönung</translation>
    </message>
    <message>
        <source>no line</source>
        <translation>keine Zeile</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1 retyped, %2 tidied</source>
        <translation>
            <numerusform>%n Zeile: %1 neu geschrieben, %2 bereinigt</numerusform>
            <numerusform>%n Zeilen: %1 neu geschrieben, %2 bereinigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1 retyped</source>
        <translation>
            <numerusform>%n Zeile: %1 neu geschrieben</numerusform>
            <numerusform>%n Zeilen: %1 neu geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1 tidied</source>
        <translation>
            <numerusform>%n Zeile: %1 bereinigt</numerusform>
            <numerusform>%n Zeilen: %1 bereinigt</numerusform>
        </translation>
    </message>
    <message>
        <source>picture %1: 1 pixel differs at %2</source>
        <translation>Bild %1: 1 Pixel weicht ab bei %2</translation>
    </message>
    <message>
        <source>picture %1: %2 pixels differ in %3–%4</source>
        <translation>Bild %1: %2 Pixel weichen ab in %3–%4</translation>
    </message>
    <message>
        <source>size: %1 → %2 bytes</source>
        <translation>Größe: %1 → %2 Bytes</translation>
    </message>
    <message>
        <source>checksum: %1 → %2</source>
        <translation>Prüfsumme: %1 → %2</translation>
    </message>
    <message>
        <source>%1: only in the first library</source>
        <translation>%1: nur in der ersten Bibliothek</translation>
    </message>
    <message>
        <source>%1: only in the second library</source>
        <translation>%1: nur in der zweiten Bibliothek</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; variant %2 and model &quot;%3&quot; variant %4</source>
        <translation>Modell „%1“ Variante %2 und Modell „%3“ Variante %4</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>zu viele offene Dateien</translation>
    </message>
    <message>
        <source>too many open files in system</source>
        <translation>zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>Speicherplatzkontingent überschritten</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>text file busy</source>
        <translation>die Programmdatei wird gerade ausgeführt</translation>
    </message>
    <message>
        <source>device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>cannot allocate memory</source>
        <translation>Speicher kann nicht zugewiesen werden</translation>
    </message>
    <message>
        <source>invalid cross-device link</source>
        <translation>ungültige Verknüpfung über Gerätegrenzen hinweg</translation>
    </message>
    <message>
        <source>interrupted system call</source>
        <translation>unterbrochener Systemaufruf</translation>
    </message>
    <message>
        <source>resource temporarily unavailable</source>
        <translation>Ressource vorübergehend nicht verfügbar</translation>
    </message>
    <message>
        <source>no such device or address</source>
        <translation>kein solches Gerät und keine solche Adresse</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>kein solches Gerät</translation>
    </message>
    <message>
        <source>value too large for defined data type</source>
        <translation>Wert zu groß für den festgelegten Datentyp</translation>
    </message>
    <message>
        <source>stale file handle</source>
        <translation>veraltetes Dateihandle</translation>
    </message>
    <message>
        <source>invalid argument</source>
        <translation>ungültiges Argument</translation>
    </message>
    <message>
        <source>file exists</source>
        <translation>die Datei existiert bereits</translation>
    </message>
    <message>
        <source>operation not supported</source>
        <translation>Vorgang wird nicht unterstützt</translation>
    </message>
    <message>
        <source>transport endpoint is not connected</source>
        <translation>der Transportendpunkt ist nicht verbunden</translation>
    </message>
    <message>
        <source>connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>the file size limit is reached (ulimit -f), or the file system holds no larger file</source>
        <translation>die Grenze der Dateigröße ist erreicht (ulimit -f), oder das Dateisystem fasst keine größere Datei</translation>
    </message>
    <message>
        <source>the file copied changed while being read</source>
        <translation>die kopierte Datei hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>there is not enough memory to hold it</source>
        <translation>dafür reicht der Speicher nicht</translation>
    </message>
    <message>
        <source>it is larger than the program can hold</source>
        <translation>sie ist größer, als das Programm fassen kann</translation>
    </message>
</context>
<context>
    <name>quorvane::Sentence</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>%1: 1 byte differs at %2</source>
        <translation>%1: 1 Byte weicht ab bei %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ in %2–%3</source>
        <translation>
            <numerusform>%1: %n Byte weicht ab in %2–%3</numerusform>
            <numerusform>%1: %n Bytes weichen ab in %2–%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>picture %1: %n pixel(s) differ in %2–%3</source>
        <translation>
            <numerusform>Bild %1: %n Pixel weicht ab in %2–%3</numerusform>
            <numerusform>Bild %1: %n Pixel weichen ab in %2–%3</numerusform>
        </translation>
    </message>
    <message>
        <source>picture %1: %2 → %3</source>
        <translation>Bild %1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2, bytes after its end differ</source>
        <translation>%1: %2, die Bytes nach ihrem Ende weichen ab</translation>
    </message>
    <message numerus="yes">
        <source>%1: only the bytes after the text differ in %n line(s): %2</source>
        <translation>
            <numerusform>%1: nur die Bytes nach dem Text weichen ab, in %n Zeile: %2</numerusform>
            <numerusform>%1: nur die Bytes nach dem Text weichen ab, in %n Zeilen: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (ok)</source>
        <translation>%1 (in Ordnung)</translation>
    </message>
    <message>
        <source>%1 (wrong)</source>
        <translation>%1 (falsch)</translation>
    </message>
    <message>
        <source>%1 %2: ok</source>
        <translation>%1 %2: in Ordnung</translation>
    </message>
    <message>
        <source>%1 %2: wrong, computed %3</source>
        <translation>%1 %2: falsch, berechnet %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; variant %2</source>
        <translation>Modell „%1“ Variante %2</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; without a variant</source>
        <translation>Modell „%1“ ohne Variante</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TFileDialog</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TForm1</name>
    <message>
        <source>Alt+letter</source>
        <translation>Alt+Buchstabe</translation>
    </message>
    <message>
        <source>Open the menu whose underlined letter it is</source>
        <translation>Öffnet das Menü mit diesem unterstrichenen Buchstaben</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Next, previous control</source>
        <translation>Nächstes, vorheriges Bedienelement</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>Press the button or picture-number arrow that has the focus</source>
        <translation>Drückt die Schaltfläche oder den Bildnummer-Pfeil mit dem Fokus</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Hoch, Runter</translation>
    </message>
    <message>
        <source>Number box: previous, next picture</source>
        <translation>Nummernfeld: vorheriges, nächstes Bild</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down</source>
        <translation>Hoch, Runter, Bild auf, Bild ab</translation>
    </message>
    <message>
        <source>Language list: move the selected line</source>
        <translation>Sprachliste: die gewählte Zeile verschieben</translation>
    </message>
    <message>
        <source>Arrows, Page Up, Page Down</source>
        <translation>Pfeiltasten, Bild auf, Bild ab</translation>
    </message>
    <message>
        <source>Hex view: move the cursor</source>
        <translation>Hex-Ansicht: den Cursor bewegen</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <source>Hex view: start, end of the line; line editor: start, end of the text</source>
        <translation>Hex-Ansicht: Anfang, Ende der Zeile; Zeileneditor: Anfang, Ende des Textes</translation>
    </message>
    <message>
        <source>Ctrl+Home, Ctrl+End</source>
        <translation>Strg+Pos1, Strg+Ende</translation>
    </message>
    <message>
        <source>Hex view: first, last byte</source>
        <translation>Hex-Ansicht: erstes, letztes Byte</translation>
    </message>
    <message>
        <source>Shift+movement</source>
        <translation>Umschalt+Bewegung</translation>
    </message>
    <message>
        <source>Hex view, line editor: select</source>
        <translation>Hex-Ansicht, Zeileneditor: auswählen</translation>
    </message>
    <message>
        <source>Backspace, Delete</source>
        <translation>Rücktaste, Entf</translation>
    </message>
    <message>
        <source>Line editor: blank a position or the selection</source>
        <translation>Zeileneditor: eine Stelle oder die Auswahl leeren</translation>
    </message>
    <message>
        <source>Ctrl+V, Ctrl+X</source>
        <translation>Strg+V, Strg+X</translation>
    </message>
    <message>
        <source>Line editor: paste, cut</source>
        <translation>Zeileneditor: einfügen, ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+A</source>
        <translation>Strg+C, Strg+A</translation>
    </message>
    <message>
        <source>Line editor: copy, select all</source>
        <translation>Zeileneditor: kopieren, alles auswählen</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)|*.bmp|PNG files (*.png)|*.png|All files (*.*)|*.*</source>
        <translation>Bitmap-Dateien (*.bmp)|*.bmp|PNG-Dateien (*.png)|*.png|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)|*.bmp;*.png|Bitmap files (*.bmp)|*.bmp|PNG files (*.png)|*.png|All files (*.*)|*.*</source>
        <translation>Bilder (*.bmp *.png)|*.bmp;*.png|Bitmap-Dateien (*.bmp)|*.bmp|PNG-Dateien (*.png)|*.png|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>Quorvane speaks the language chosen from its next start.</source>
        <translation>Quorvane verwendet die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Lib files (*.dfu)|*.dfu|All files (*.*)|*.*</source>
        <translation>Lib-Dateien (*.dfu)|*.dfu|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Open a library file</source>
        <translation>Eine Bibliotheksdatei öffnen</translation>
    </message>
    <message>
        <source>Save the library under a name you choose</source>
        <translation>Die Bibliothek unter einem gewählten Namen speichern</translation>
    </message>
    <message>
        <source>Show the pictures of the library; the number is how many it holds</source>
        <translation>Die Bilder der Bibliothek zeigen; die Zahl sagt, wie viele sie enthält</translation>
    </message>
    <message>
        <source>The number of the picture shown</source>
        <translation>Die Nummer des gezeigten Bildes</translation>
    </message>
    <message>
        <source>picture number</source>
        <translation>Bildnummer</translation>
    </message>
    <message>
        <source>Step to the previous or next picture</source>
        <translation>Zum vorherigen oder nächsten Bild</translation>
    </message>
    <message>
        <source>picture number arrows</source>
        <translation>Bildnummer-Pfeile</translation>
    </message>
    <message>
        <source>Show the texts of the library by language</source>
        <translation>Die Texte der Bibliothek nach Sprache zeigen</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>hex view</source>
        <translation>Hex-Ansicht</translation>
    </message>
    <message>
        <source>The library&apos;s model is not one this program knows</source>
        <translation>Das Modell der Bibliothek kennt dieses Programm nicht</translation>
    </message>
    <message>
        <source>What the loaded library is</source>
        <translation>Was die geladene Bibliothek ist</translation>
    </message>
    <message>
        <source>The picture of the library</source>
        <translation>Das Bild der Bibliothek</translation>
    </message>
    <message>
        <source>library picture</source>
        <translation>Bibliotheksbild</translation>
    </message>
    <message>
        <source>The picture imported from a file</source>
        <translation>Das aus einer Datei importierte Bild</translation>
    </message>
    <message>
        <source>imported picture</source>
        <translation>importiertes Bild</translation>
    </message>
    <message>
        <source>Size of the library&apos;s picture in pixels</source>
        <translation>Größe des Bibliotheksbildes in Pixeln</translation>
    </message>
    <message>
        <source>Size of the imported picture in pixels</source>
        <translation>Größe des importierten Bildes in Pixeln</translation>
    </message>
    <message>
        <source>The picture is shown at two thirds of its size</source>
        <translation>Das Bild wird in zwei Dritteln seiner Größe gezeigt</translation>
    </message>
    <message>
        <source>Save the picture shown as a BMP or PNG file</source>
        <translation>Das gezeigte Bild als BMP- oder PNG-Datei speichern</translation>
    </message>
    <message>
        <source>Write the imported picture into the library&apos;s picture</source>
        <translation>Das importierte Bild in das Bild der Bibliothek schreiben</translation>
    </message>
    <message>
        <source>Load a BMP or PNG file beside the library&apos;s picture</source>
        <translation>Eine BMP- oder PNG-Datei neben das Bild der Bibliothek laden</translation>
    </message>
    <message>
        <source>Why the transfer is not possible</source>
        <translation>Warum die Übertragung nicht möglich ist</translation>
    </message>
    <message>
        <source>List the lines of this language</source>
        <translation>Die Zeilen dieser Sprache auflisten</translation>
    </message>
    <message>
        <source>The lines of the chosen language; select one to retype it</source>
        <translation>Die Zeilen der gewählten Sprache; eine auswählen, um sie neu zu schreiben</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>The line being retyped</source>
        <translation>Die Zeile, die neu geschrieben wird</translation>
    </message>
    <message>
        <source>Retype the selected line here</source>
        <translation>Die gewählte Zeile hier neu schreiben</translation>
    </message>
    <message>
        <source>line editor</source>
        <translation>Zeileneditor</translation>
    </message>
    <message>
        <source>Why the line editor did not take the last key</source>
        <translation>Warum der Zeileneditor die letzte Taste nicht angenommen hat</translation>
    </message>
    <message>
        <source>The english text of the selected line</source>
        <translation>Der englische Text der gewählten Zeile</translation>
    </message>
    <message>
        <source>Write the lines of the list into the library</source>
        <translation>Die Zeilen der Liste in die Bibliothek schreiben</translation>
    </message>
    <message>
        <source>Retyped lines not yet written into the library</source>
        <translation>Neu geschriebene Zeilen, noch nicht in die Bibliothek geschrieben</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was loaded. Replace it with the library shown here?</source>
        <translation>%1 wurde seit dem Laden auf dem Datenträger geändert. Durch die hier gezeigte Bibliothek ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot save the library</source>
        <translation>Fehler beim Speichern der Bibliothek</translation>
    </message>
    <message>
        <source>Discard the transfers not saved and load %1 again from disk?</source>
        <translation>Die nicht gespeicherten Übertragungen verwerfen und %1 neu vom Datenträger laden?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source> (hex view)</source>
        <translation> (Hex-Ansicht)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Was sie bewirken</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Über Quorvane</translation>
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

Bearbeitet die Bilder und Texte in der .dfu-Bibliothek eines Geräts und speichert sie mit einer neuen Prüfsumme.

Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Es gibt keine Gewährleistung.

Aufgebaut auf:
Qt %2 (erstellt mit %3)
libpng %4
ISA-L %5
libgettextpo %6 (quorvane-cli)

Hilfe: F1 für die Tasten, man quorvane für das Handbuch.</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>(scaled)</source>
        <translation>(verkleinert)</translation>
    </message>
    <message>
        <source>export bmp</source>
        <translation>BMP-Export</translation>
    </message>
    <message>
        <source>&lt;&lt;     transfer bmp    &lt;&lt;</source>
        <translation>&lt;&lt;  BMP übertragen  &lt;&lt;</translation>
    </message>
    <message>
        <source>import bmp</source>
        <translation>BMP-Import</translation>
    </message>
    <message>
        <source>Picture %1 (%2) lies partly outside the file: it cannot be shown</source>
        <translation>Bild %1 (%2) liegt teilweise außerhalb der Datei: es kann nicht gezeigt werden</translation>
    </message>
    <message>
        <source>transfer of picture %1</source>
        <translation>Übertragung von Bild %1</translation>
    </message>
    <message>
        <source>Select text</source>
        <translation>Text wählen</translation>
    </message>
    <message>
        <source>transfer language</source>
        <translation>Sprache übertragen</translation>
    </message>
    <message>
        <source>transfer %1</source>
        <translation>%1 übertragen</translation>
    </message>
    <message numerus="yes">
        <source>%n retyped line(s) not transferred to %1 yet</source>
        <translation>
            <numerusform>%n neu geschriebene Zeile noch nicht in %1 übertragen</numerusform>
            <numerusform>%n neu geschriebene Zeilen noch nicht in %1 übertragen</numerusform>
        </translation>
    </message>
    <message>
        <source>Transfer the changes to %1?</source>
        <translation>Die Änderungen nach %1 übertragen?</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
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
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Re&amp;load from Disk</source>
        <translation>Vom Datenträger &amp;neu laden</translation>
    </message>
    <message>
        <source>&amp;Export Picture…</source>
        <translation>Bild &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Import Picture…</source>
        <translation>Bild &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Hex View</source>
        <translation>&amp;Hex-Ansicht</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Bilder</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Sprachen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>Ü&amp;ber Quorvane</translation>
    </message>
    <message>
        <source>The library %1 is no longer there: it is taken off the recent list</source>
        <translation>Die Bibliothek %1 ist nicht mehr da: sie wird aus der Liste der zuletzt geöffneten entfernt</translation>
    </message>
    <message>
        <source>choose a picture to transfer into</source>
        <translation>wählen Sie ein Bild als Ziel der Übertragung</translation>
    </message>
    <message>
        <source>picture %1 lies partly outside the file</source>
        <translation>Bild %1 liegt teilweise außerhalb der Datei</translation>
    </message>
    <message>
        <source>picture %1 is %2: it has no pixels to transfer into</source>
        <translation>Bild %1 ist %2: es hat keine Pixel, in die übertragen werden kann</translation>
    </message>
    <message>
        <source>picture %1 is larger than its slot of %2 bytes</source>
        <translation>Bild %1 ist größer als sein Platz von %2 Bytes</translation>
    </message>
    <message>
        <source>import a picture of %1 to transfer it</source>
        <translation>zum Übertragen ein Bild von %1 importieren</translation>
    </message>
    <message>
        <source>picture %1 is %2; the import is %3</source>
        <translation>Bild %1 ist %2; der Import ist %3</translation>
    </message>
    <message>
        <source>Cannot open the library</source>
        <translation>Fehler beim Öffnen der Bibliothek</translation>
    </message>
    <message>
        <source>images   (???)</source>
        <translation>Bilder   (???)</translation>
    </message>
    <message>
        <source>images   (%1)</source>
        <translation>Bilder   (%1)</translation>
    </message>
    <message>
        <source>load lib</source>
        <translation>Lib laden</translation>
    </message>
    <message>
        <source>save lib</source>
        <translation>Lib speichern</translation>
    </message>
    <message>
        <source>languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>help: F1, man quorvane</source>
        <translation>Hilfe: F1, man quorvane</translation>
    </message>
    <message>
        <source>Sorry, this lib is not supported</source>
        <translation>Diese Lib wird leider nicht unterstützt</translation>
    </message>
    <message>
        <source>english</source>
        <comment>language button</comment>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>chinese</source>
        <comment>language button</comment>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>german</source>
        <comment>language button</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>french</source>
        <comment>language button</comment>
        <translation>Franz.</translation>
    </message>
    <message>
        <source>spanish</source>
        <comment>language button</comment>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>No differences: the file on disk holds the library shown here.</source>
        <translation>Keine Unterschiede: die Datei auf dem Datenträger enthält die hier gezeigte Bibliothek.</translation>
    </message>
    <message>
        <source>Cannot compare with the file on disk</source>
        <translation>Fehler beim Vergleich mit der Datei auf dem Datenträger</translation>
    </message>
    <message>
        <source>Changes on Disk</source>
        <translation>Änderungen auf dem Datenträger</translation>
    </message>
    <message>
        <source>Before: the library shown here. After: %1 on disk. Pictures: before, after, and the differing pixels in red.</source>
        <translation>Vorher: die hier gezeigte Bibliothek. Nachher: %1 auf dem Datenträger. Bilder: vorher, nachher und die abweichenden Pixel in Rot.</translation>
    </message>
    <message>
        <source>The libraries cannot be compared region by region: %1</source>
        <translation>Die Bibliotheken lassen sich nicht Bereich für Bereich vergleichen: %1</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>%1 was changed on disk: it now leads to %2. Replace %2 with the library shown here?</source>
        <translation>%1 wurde auf dem Datenträger geändert: es führt jetzt zu %2. %2 durch die hier gezeigte Bibliothek ersetzen?</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Änderungen zeigen</translation>
    </message>
    <message>
        <source>Hex View Colours</source>
        <translation>Farben der Hex-Ansicht</translation>
    </message>
    <message>
        <source>, every other one</source>
        <translation>, jedes zweite</translation>
    </message>
    <message>
        <source>The second shade marks every other picture and every other line.</source>
        <translation>Der zweite Farbton markiert jedes zweite Bild und jede zweite Zeile.</translation>
    </message>
    <message>
        <source>Hex view colours</source>
        <translation>Farben der Hex-Ansicht</translation>
    </message>
    <message>
        <source>%1 was removed from disk. Save it again before closing?</source>
        <translation>%1 wurde vom Datenträger entfernt. Vor dem Schließen erneut speichern?</translation>
    </message>
    <message>
        <source>scaled to %1 %</source>
        <translation>verkleinert auf %1 %</translation>
    </message>
    <message>
        <source>transfer of %1 (%2)</source>
        <translation>Übertragung von %1 (%2)</translation>
    </message>
    <message>
        <source>Save Without</source>
        <translation>Ohne speichern</translation>
    </message>
    <message>
        <source>Compare with File on &amp;Disk…</source>
        <translation>Mit Datei auf Datenträger &amp;vergleichen…</translation>
    </message>
    <message>
        <source>Show &amp;Bytes</source>
        <translation>B&amp;ytes zeigen</translation>
    </message>
    <message>
        <source>Hex View &amp;Colours</source>
        <translation>&amp;Farben der Hex-Ansicht</translation>
    </message>
    <message>
        <source>&amp;32 Bytes per Row</source>
        <translation>&amp;32 Bytes pro Zeile</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>checked, saved atomically</source>
        <translation>geprüft, atomar gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>Transfer the %n retyped line(s) to %1 before saving?</source>
        <translation>
            <numerusform>Die neu geschriebene Zeile vor dem Speichern nach %1 übertragen?</numerusform>
            <numerusform>Die %n neu geschriebenen Zeilen vor dem Speichern nach %1 übertragen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::ui::THexEditor</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>offset 0x%1, byte 0x%2</source>
        <translation>Offset 0x%1, Byte 0x%2</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TImage</name>
    <message>
        <source>Cannot read the picture %1: only .bmp and .png files are read</source>
        <translation>Das Bild %1 kann nicht gelesen werden: nur .bmp- und .png-Dateien werden gelesen</translation>
    </message>
    <message>
        <source>Cannot read the picture</source>
        <translation>Fehler beim Lesen des Bildes</translation>
    </message>
    <message>
        <source>Cannot save the picture</source>
        <translation>Fehler beim Speichern des Bildes</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TMaskEdit</name>
    <message>
        <source>a tab cannot go into a line</source>
        <translation>ein Tabulator kann nicht in eine Zeile</translation>
    </message>
    <message>
        <source>control characters cannot go into a line</source>
        <translation>Steuerzeichen können nicht in eine Zeile</translation>
    </message>
    <message>
        <source>“%1” cannot be shown by the device</source>
        <translation>„%1“ kann das Gerät nicht darstellen</translation>
    </message>
    <message>
        <source>the line is full: %1 characters</source>
        <translation>die Zeile ist voll: %1 Zeichen</translation>
    </message>
    <message>
        <source>; the rest of the paste was left out</source>
        <translation>; der Rest des Eingefügten wurde weggelassen</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TUpDown</name>
    <message>
        <source>up</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>One more</source>
        <translation>Eins mehr</translation>
    </message>
    <message>
        <source>down</source>
        <translation>runter</translation>
    </message>
    <message>
        <source>One less</source>
        <translation>Eins weniger</translation>
    </message>
</context>
<context>
    <name>web</name>
    <message>
        <source>commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>load lib</source>
        <translation>Lib laden</translation>
    </message>
    <message>
        <source>save lib</source>
        <translation>Lib speichern</translation>
    </message>
    <message>
        <source>images (???)</source>
        <translation>Bilder (???)</translation>
    </message>
    <message>
        <source>picture number</source>
        <translation>Bildnummer</translation>
    </message>
    <message>
        <source>next picture</source>
        <translation>nächstes Bild</translation>
    </message>
    <message>
        <source>previous picture</source>
        <translation>vorheriges Bild</translation>
    </message>
    <message>
        <source>languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>the library never leaves this machine</source>
        <translation>die Bibliothek verlässt nie diesen Rechner</translation>
    </message>
    <message>
        <source>checked on load, saved atomically</source>
        <translation>Laden geprüft, Speichern atomar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Browser language</source>
        <translation>Sprache des Browsers</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Change the pictures and texts of your device&apos;s library file</source>
        <translation>Ändern Sie die Bilder und Texte der Bibliotheksdatei Ihres Geräts</translation>
    </message>
    <message>
        <source>It takes the &quot;.dfu&quot; library files of the four device models: 6, 8, 10 and 12.</source>
        <translation>Sie nimmt die „.dfu“-Bibliotheksdateien der vier Gerätemodelle: 6, 8, 10 und 12.</translation>
    </message>
    <message>
        <source>Drop your library here, or</source>
        <translation>Legen Sie Ihre Bibliothek hier ab, oder</translation>
    </message>
    <message>
        <source>choose it</source>
        <translation>wählen Sie sie aus</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Your file never leaves this computer: this page has no server to send it to.&lt;/strong&gt; The page is a few files your browser keeps; once opened, it works offline, with no network at all.</source>
        <translation>&lt;strong&gt;Ihre Datei verlässt nie diesen Rechner: diese Seite hat keinen Server, an den sie sie senden könnte.&lt;/strong&gt; Die Seite besteht aus wenigen Dateien, die Ihr Browser aufbewahrt; einmal geöffnet, funktioniert sie offline, ganz ohne Netz.</translation>
    </message>
    <message>
        <source>Help: keys, what each page does, what the browser can and cannot do</source>
        <translation>Hilfe: Tasten, was jede Seite tut, was der Browser kann und was nicht</translation>
    </message>
    <message>
        <source>Sorry, this lib is not supported</source>
        <translation>Diese Lib wird leider nicht unterstützt</translation>
    </message>
    <message>
        <source>hex view</source>
        <translation>Hex-Ansicht</translation>
    </message>
    <message>
        <source>images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>(scaled)</source>
        <translation>(verkleinert)</translation>
    </message>
    <message>
        <source>export bmp</source>
        <translation>BMP-Export</translation>
    </message>
    <message>
        <source>&lt;&lt; transfer bmp &lt;&lt;</source>
        <translation>&lt;&lt; BMP übertragen &lt;&lt;</translation>
    </message>
    <message>
        <source>import bmp</source>
        <translation>BMP-Import</translation>
    </message>
    <message>
        <source>english</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>german</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>french</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Select text</source>
        <translation>Text wählen</translation>
    </message>
    <message>
        <source>transfer language</source>
        <translation>Sprache übertragen</translation>
    </message>
    <message>
        <source>What each page does</source>
        <translation>Was jede Seite tut</translation>
    </message>
    <message>
        <source>&lt;strong&gt;save lib&lt;/strong&gt; writes the library with a fresh checksum.</source>
        <translation>&lt;strong&gt;Lib speichern&lt;/strong&gt; schreibt die Bibliothek mit einer neuen Prüfsumme.</translation>
    </message>
    <message>
        <source>&lt;strong&gt;images&lt;/strong&gt; shows picture number N (type it, or use the arrow keys in the number box). &lt;strong&gt;export bmp&lt;/strong&gt; saves it as a BMP or PNG file; &lt;strong&gt;import bmp&lt;/strong&gt; takes a BMP or PNG picture of the same size (or drop it on the half where it is shown), and &lt;strong&gt;transfer bmp&lt;/strong&gt; puts it into the library.</source>
        <translation>&lt;strong&gt;Bilder&lt;/strong&gt; zeigt Bild Nummer N (tippen Sie sie ein, oder nutzen Sie die Pfeiltasten im Nummernfeld). &lt;strong&gt;BMP-Export&lt;/strong&gt; speichert es als BMP- oder PNG-Datei; &lt;strong&gt;BMP-Import&lt;/strong&gt; nimmt ein BMP- oder PNG-Bild derselben Größe (oder legen Sie es auf der Hälfte ab, in der es gezeigt wird), und &lt;strong&gt;BMP übertragen&lt;/strong&gt; schreibt es in die Bibliothek.</translation>
    </message>
    <message>
        <source>&lt;strong&gt;languages&lt;/strong&gt; lists the lines of one language. Choose a line, retype it in the box beside the list, and &lt;strong&gt;transfer&lt;/strong&gt; the language into the library.</source>
        <translation>&lt;strong&gt;Sprachen&lt;/strong&gt; listet die Zeilen einer Sprache auf. Wählen Sie eine Zeile, schreiben Sie sie im Feld neben der Liste neu und &lt;strong&gt;übertragen&lt;/strong&gt; Sie die Sprache in die Bibliothek.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>load a library</source>
        <translation>eine Bibliothek laden</translation>
    </message>
    <message>
        <source>save the library</source>
        <translation>die Bibliothek speichern</translation>
    </message>
    <message>
        <source>undo the last transfer</source>
        <translation>die letzte Übertragung rückgängig machen</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>wiederherstellen</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>the next control</source>
        <translation>das nächste Bedienelement</translation>
    </message>
    <message>
        <source>arrows, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt;, &lt;kbd&gt;End&lt;/kbd&gt;</source>
        <translation>Pfeiltasten, &lt;kbd&gt;Bild auf&lt;/kbd&gt;, &lt;kbd&gt;Bild ab&lt;/kbd&gt;, &lt;kbd&gt;Pos1&lt;/kbd&gt;, &lt;kbd&gt;Ende&lt;/kbd&gt;</translation>
    </message>
    <message>
        <source>move in the hex view and the list of lines; &lt;kbd&gt;Shift&lt;/kbd&gt; selects bytes, &lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt; copies them as hex</source>
        <translation>in der Hex-Ansicht und der Zeilenliste bewegen; &lt;kbd&gt;Umschalt&lt;/kbd&gt; wählt Bytes aus, &lt;kbd&gt;Strg&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt; kopiert sie als Hex</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Up&lt;/kbd&gt;, &lt;kbd&gt;Down&lt;/kbd&gt; in the number box</source>
        <translation>&lt;kbd&gt;Hoch&lt;/kbd&gt;, &lt;kbd&gt;Runter&lt;/kbd&gt; im Nummernfeld</translation>
    </message>
    <message>
        <source>the next or previous picture</source>
        <translation>das nächste oder vorherige Bild</translation>
    </message>
    <message>
        <source>What the browser can and cannot do</source>
        <translation>Was der Browser kann und was nicht</translation>
    </message>
    <message>
        <source>Your library is read and written on this computer only: the page has no server and sends nothing anywhere. Once opened, it works offline; installed (the browser&apos;s &quot;Install&quot; in its menu or address bar), it opens &quot;.dfu&quot; files from your file manager.</source>
        <translation>Ihre Bibliothek wird nur auf diesem Rechner gelesen und geschrieben: die Seite hat keinen Server und sendet nichts irgendwohin. Einmal geöffnet, funktioniert sie offline; installiert („Installieren“ im Menü oder in der Adressleiste des Browsers) öffnet sie „.dfu“-Dateien aus Ihrem Dateimanager.</translation>
    </message>
    <message>
        <source>In Chrome and Edge the first save asks where, and later saves write there. In Firefox and Safari each save is a download that the browser names and places.</source>
        <translation>In Chrome und Edge fragt das erste Speichern nach dem Ort, spätere Speichervorgänge schreiben dorthin. In Firefox und Safari ist jedes Speichern ein Download, den der Browser benennt und ablegt.</translation>
    </message>
    <message>
        <source>The page cannot see the folder of a file, only its name; it holds libraries of up to 1 GiB.</source>
        <translation>Die Seite sieht nicht den Ordner einer Datei, nur ihren Namen; sie fasst Bibliotheken bis 1 GiB.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>heruntergeladen %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the page holds libraries of up to 1 GiB; this one is %1 bytes</source>
        <translation>die Seite fasst Bibliotheken bis 1 GiB; diese hat %1 Bytes</translation>
    </message>
    <message>
        <source>Cannot write picture %1: %2</source>
        <translation>Bild %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Picture %1 (%2) lies partly outside the file; it cannot be shown</source>
        <translation>Bild %1 (%2) liegt teilweise außerhalb der Datei; es kann nicht gezeigt werden</translation>
    </message>
    <message>
        <source>Lib files</source>
        <translation>Lib-Dateien</translation>
    </message>
    <message>
        <source>Bitmap files</source>
        <translation>Bitmap-Dateien</translation>
    </message>
    <message>
        <source>Compare with…</source>
        <translation>Vergleichen mit…</translation>
    </message>
    <message>
        <source>tints of the hex view</source>
        <translation>Tönungen der Hex-Ansicht</translation>
    </message>
    <message>
        <source>&lt;strong&gt;load lib&lt;/strong&gt; opens a library (&quot;.dfu&quot;); you can also drop it on the page. The hex view then shows its bytes, 16 to a row, each part of the library tinted by its kind (the legend above names them); the pointer over a byte says what lies there, and so does the status line for the cursor. &lt;strong&gt;Compare with…&lt;/strong&gt; chooses a second library and lists what differs from the one loaded: pictures side by side, lines old → new.</source>
        <translation>&lt;strong&gt;Lib laden&lt;/strong&gt; öffnet eine Bibliothek („.dfu“); Sie können sie auch auf der Seite ablegen. Die Hex-Ansicht zeigt dann ihre Bytes, 16 pro Zeile, jeden Teil der Bibliothek nach seiner Art getönt (die Legende darüber benennt sie); der Mauszeiger über einem Byte sagt, was dort liegt, und für den Cursor tut es die Statuszeile. &lt;strong&gt;Vergleichen mit…&lt;/strong&gt; wählt eine zweite Bibliothek und listet, was sich von der geladenen unterscheidet: Bilder nebeneinander, Zeilen alt → neu.</translation>
    </message>
    <message>
        <source>cannot compare %1 and %2: %3</source>
        <translation>%1 und %2 können nicht verglichen werden: %3</translation>
    </message>
    <message>
        <source>%1; only libraries of the same model and variant are compared</source>
        <translation>%1; nur Bibliotheken desselben Modells und derselben Variante werden verglichen</translation>
    </message>
    <message>
        <source>The libraries are the same.</source>
        <translation>Die Bibliotheken sind gleich.</translation>
    </message>
    <message>
        <source>%1 difference:</source>
        <translation>%1 Unterschied:</translation>
    </message>
    <message>
        <source>%1 differences:</source>
        <translation>%1 Unterschiede:</translation>
    </message>
    <message>
        <source>picture %1: before, after, the pixels that differ</source>
        <translation>Bild %1: vorher, nachher, die abweichenden Pixel</translation>
    </message>
    <message>
        <source>offset %1, byte %2</source>
        <translation>Offset %1, Byte %2</translation>
    </message>
    <message>
        <source>empty line</source>
        <translation>leere Zeile</translation>
    </message>
    <message>
        <source>Show bytes</source>
        <translation>Bytes zeigen</translation>
    </message>
    <message>
        <source>show the bytes of the picture shown or the line selected in the hex view, selected</source>
        <translation>die Bytes des gezeigten Bildes oder der gewählten Zeile in der Hex-Ansicht zeigen, ausgewählt</translation>
    </message>
    <message>
        <source>Quorvane cannot start: the browser did not load the page&apos;s program. A page opened as a file (its address begins with file://) cannot load it: open the page from a web server, such as the one &lt;code&gt;bash scripts/web.sh&lt;/code&gt; starts, or from the address it was installed from.</source>
        <translation>Quorvane kann nicht starten: Der Browser hat das Programm der Seite nicht geladen. Eine als Datei geöffnete Seite (ihre Adresse beginnt mit file://) kann es nicht laden: Öffnen Sie die Seite über einen Webserver, etwa den, den &lt;code&gt;bash scripts/web.sh&lt;/code&gt; startet, oder über die Adresse, von der sie installiert wurde.</translation>
    </message>
</context>
</TS>
