<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>quorvane::CoreText</name>
    <message>
        <source>not supported: %1</source>
        <translation>no compatible: %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>dañado: %1</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>removed from disk</source>
        <translation>eliminado del disco</translation>
    </message>
    <message>
        <source>changed on disk</source>
        <translation>cambiado en el disco</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>modificado</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>guardado a las %1</translation>
    </message>
    <message>
        <source>checksum ok</source>
        <translation>suma de comprobación correcta</translation>
    </message>
    <message>
        <source>the file&apos;s checksum is wrong: damaged or changed by another tool; saving writes a fresh one</source>
        <translation>la suma de comprobación del archivo es incorrecta: dañado o cambiado por otra herramienta; al guardar se escribe una nueva</translation>
    </message>
    <message>
        <source>the file&apos;s checksum is wrong</source>
        <translation>la suma de comprobación del archivo es incorrecta</translation>
    </message>
    <message>
        <source>model &quot;%1&quot;</source>
        <translation>modelo «%1»</translation>
    </message>
    <message>
        <source>no version byte (the file is too short)</source>
        <translation>sin byte de versión (el archivo es demasiado corto)</translation>
    </message>
    <message>
        <source>version &apos;%1&apos; (variant %2)</source>
        <translation>versión «%1» (variante %2)</translation>
    </message>
    <message>
        <source>version &apos;%1&apos; (no variant)</source>
        <translation>versión «%1» (sin variante)</translation>
    </message>
    <message>
        <source>version %1 (variant %2)</source>
        <translation>versión %1 (variante %2)</translation>
    </message>
    <message>
        <source>version %1 (no variant)</source>
        <translation>versión %1 (sin variante)</translation>
    </message>
    <message>
        <source>version &apos;%1&apos;</source>
        <translation>versión «%1»</translation>
    </message>
    <message>
        <source>variant %1</source>
        <translation>variante %1</translation>
    </message>
    <message>
        <source>no variant for this version</source>
        <translation>ninguna variante para esta versión</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>no texts</source>
        <translation>sin textos</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is a PNG picture, not a library</source>
        <translation>el archivo es una imagen PNG, no una biblioteca</translation>
    </message>
    <message>
        <source>the file is a BMP picture, not a library</source>
        <translation>el archivo es una imagen BMP, no una biblioteca</translation>
    </message>
    <message numerus="yes">
        <source>the file is %n byte(s), too short for model bytes</source>
        <translation>
            <numerusform>el archivo tiene %n byte, demasiado corto para los bytes del modelo</numerusform>
            <numerusform>el archivo tiene %n bytes, demasiado corto para los bytes del modelo</numerusform>
        </translation>
    </message>
    <message>
        <source>model bytes &quot;%1&quot; (%2 %3) are none of the four known models</source>
        <translation>los bytes del modelo «%1» (%2 %3) no son ninguno de los cuatro modelos conocidos</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more</source>
        <translation>
            <numerusform>%1, y %n más</numerusform>
            <numerusform>%1, y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>picture %1 (%2 bytes of pixels at %3) reaches %4</source>
        <translation>la imagen %1 (%2 bytes de píxeles en %3) llega %4</translation>
    </message>
    <message>
        <source>the %1 texts (%2 bytes at %3) reach %4</source>
        <translation>los textos %1 (%2 bytes en %3) llegan %4</translation>
    </message>
    <message>
        <source>the pictures start at %1, %2</source>
        <translation>las imágenes empiezan en %1, %2</translation>
    </message>
    <message>
        <source>the picture chain is cut: the header after picture %1 would lie at %2, %3</source>
        <translation>la cadena de imágenes está cortada: la cabecera tras la imagen %1 estaría en %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>past the end of the file (%n byte(s))</source>
        <translation>
            <numerusform>más allá del final del archivo (%n byte)</numerusform>
            <numerusform>más allá del final del archivo (%n bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>No picture is shown: choose one by its number first</source>
        <translation>No se muestra ninguna imagen: elija primero una por su número</translation>
    </message>
    <message>
        <source>Picture %1 lies partly outside the file: it has no pixels to export</source>
        <translation>La imagen %1 está en parte fuera del archivo: no tiene píxeles que exportar</translation>
    </message>
    <message>
        <source>Picture %1 is %2: it has no pixels to export</source>
        <translation>La imagen %1 es de %2: no tiene píxeles que exportar</translation>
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
        <translation>imagen %1, fila %2, x %3</translation>
    </message>
    <message>
        <source>%1, bytes 0-1: marker %2</source>
        <translation>%1, bytes 0-1: marca %2</translation>
    </message>
    <message>
        <source>%1, bytes 2-3: width %2</source>
        <translation>%1, bytes 2-3: ancho %2</translation>
    </message>
    <message>
        <source>%1, bytes 4-5: height %2</source>
        <translation>%1, bytes 4-5: alto %2</translation>
    </message>
    <message>
        <source>%1, byte %2, not read</source>
        <translation>%1, byte %2, no leído</translation>
    </message>
    <message>
        <source>%1, byte %2, after the text</source>
        <translation>%1, byte %2, tras el texto</translation>
    </message>
    <message>
        <source>%1, character %2 &apos;%3&apos;</source>
        <translation>%1, carácter %2 «%3»</translation>
    </message>
    <message>
        <source>%1, byte %2 of %3</source>
        <translation>%1, byte %2 de %3</translation>
    </message>
    <message>
        <source>%1, reaches past the end of the file: %2 bytes at %3</source>
        <translation>%1, llega más allá del final del archivo: %2 bytes en %3</translation>
    </message>
    <message>
        <source>%1, begins under the part before it: %2 bytes at %3</source>
        <translation>%1, empieza bajo la parte anterior: %2 bytes en %3</translation>
    </message>
    <message>
        <source>%1: wrong, saving writes a fresh one</source>
        <translation>%1: incorrecta, al guardar se escribe una nueva</translation>
    </message>
    <message>
        <source>%1: wrong, computed %2</source>
        <translation>%1: incorrecta, calculada %2</translation>
    </message>
    <message>
        <source>%1: ok</source>
        <translation>%1: correcta</translation>
    </message>
    <message>
        <source>DFU suffix: device %1, product %2, vendor %3, DFU version %4</source>
        <translation>sufijo DFU: dispositivo %1, producto %2, fabricante %3, versión DFU %4</translation>
    </message>
    <message>
        <source>picture %1 header</source>
        <translation>cabecera de la imagen %1</translation>
    </message>
    <message>
        <source>picture %1 pixels</source>
        <translation>píxeles de la imagen %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 línea %2</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versión</translation>
    </message>
    <message>
        <source>header</source>
        <translation>cabecera</translation>
    </message>
    <message>
        <source>unclaimed</source>
        <translation>sin asignar</translation>
    </message>
    <message>
        <source>DFU suffix</source>
        <translation>sufijo DFU</translation>
    </message>
    <message>
        <source>CRC-32 of the file</source>
        <translation>CRC-32 del archivo</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>english</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>chinese</source>
        <translation>chino</translation>
    </message>
    <message>
        <source>german</source>
        <translation>alemán</translation>
    </message>
    <message>
        <source>french</source>
        <translation>francés</translation>
    </message>
    <message>
        <source>spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <source>language %1</source>
        <translation>idioma %1</translation>
    </message>
    <message>
        <source>model and version</source>
        <translation>modelo y versión</translation>
    </message>
    <message>
        <source>other header bytes</source>
        <translation>otros bytes de cabecera</translation>
    </message>
    <message>
        <source>picture header</source>
        <translation>cabecera de imagen</translation>
    </message>
    <message>
        <source>picture pixels</source>
        <translation>píxeles de imagen</translation>
    </message>
    <message>
        <source>text line</source>
        <translation>línea de texto</translation>
    </message>
    <message>
        <source>unclaimed or unknown: no tint</source>
        <translation>sin asignar o desconocido: sin tinte</translation>
    </message>
    <message>
        <source>no line</source>
        <translation>ninguna línea</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1 retyped, %2 tidied</source>
        <translation>
            <numerusform>%n línea: %1 reescrita, %2 limpiada</numerusform>
            <numerusform>%n líneas: %1 reescritas, %2 limpiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1 retyped</source>
        <translation>
            <numerusform>%n línea: %1 reescrita</numerusform>
            <numerusform>%n líneas: %1 reescritas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1 tidied</source>
        <translation>
            <numerusform>%n línea: %1 limpiada</numerusform>
            <numerusform>%n líneas: %1 limpiadas</numerusform>
        </translation>
    </message>
    <message>
        <source>picture %1: 1 pixel differs at %2</source>
        <translation>imagen %1: 1 píxel difiere en %2</translation>
    </message>
    <message>
        <source>picture %1: %2 pixels differ in %3–%4</source>
        <translation>imagen %1: %2 píxeles difieren en %3–%4</translation>
    </message>
    <message>
        <source>size: %1 → %2 bytes</source>
        <translation>tamaño: %1 → %2 bytes</translation>
    </message>
    <message>
        <source>checksum: %1 → %2</source>
        <translation>suma de comprobación: %1 → %2</translation>
    </message>
    <message>
        <source>%1: only in the first library</source>
        <translation>%1: solo en la primera biblioteca</translation>
    </message>
    <message>
        <source>%1: only in the second library</source>
        <translation>%1: solo en la segunda biblioteca</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; variant %2 and model &quot;%3&quot; variant %4</source>
        <translation>modelo «%1» variante %2 y modelo «%3» variante %4</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>no queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>too many open files in system</source>
        <translation>demasiados archivos abiertos en el sistema</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>cuota de disco superada</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>error de entrada/salida</translation>
    </message>
    <message>
        <source>operation not permitted</source>
        <translation>operación no permitida</translation>
    </message>
    <message>
        <source>text file busy</source>
        <translation>el archivo ejecutable está en uso</translation>
    </message>
    <message>
        <source>device or resource busy</source>
        <translation>dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>cannot allocate memory</source>
        <translation>no se puede asignar memoria</translation>
    </message>
    <message>
        <source>invalid cross-device link</source>
        <translation>enlace entre dispositivos no válido</translation>
    </message>
    <message>
        <source>interrupted system call</source>
        <translation>llamada al sistema interrumpida</translation>
    </message>
    <message>
        <source>resource temporarily unavailable</source>
        <translation>recurso no disponible temporalmente</translation>
    </message>
    <message>
        <source>no such device or address</source>
        <translation>no existe el dispositivo o la dirección</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>no existe el dispositivo</translation>
    </message>
    <message>
        <source>value too large for defined data type</source>
        <translation>valor demasiado grande para el tipo de datos definido</translation>
    </message>
    <message>
        <source>stale file handle</source>
        <translation>identificador de archivo obsoleto</translation>
    </message>
    <message>
        <source>invalid argument</source>
        <translation>argumento no válido</translation>
    </message>
    <message>
        <source>file exists</source>
        <translation>el archivo ya existe</translation>
    </message>
    <message>
        <source>operation not supported</source>
        <translation>operación no admitida</translation>
    </message>
    <message>
        <source>transport endpoint is not connected</source>
        <translation>el extremo de transporte no está conectado</translation>
    </message>
    <message>
        <source>connection timed out</source>
        <translation>se agotó el tiempo de espera de la conexión</translation>
    </message>
    <message>
        <source>the file size limit is reached (ulimit -f), or the file system holds no larger file</source>
        <translation>se alcanzó el límite de tamaño de archivo (ulimit -f), o el sistema de archivos no admite un archivo mayor</translation>
    </message>
    <message>
        <source>the file copied changed while being read</source>
        <translation>el archivo copiado cambió mientras se leía</translation>
    </message>
    <message>
        <source>there is not enough memory to hold it</source>
        <translation>no hay memoria suficiente para contenerla</translation>
    </message>
    <message>
        <source>it is larger than the program can hold</source>
        <translation>es más grande de lo que el programa puede contener</translation>
    </message>
</context>
<context>
    <name>quorvane::Sentence</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1: 1 byte differs at %2</source>
        <translation>%1: 1 byte difiere en %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ in %2–%3</source>
        <translation>
            <numerusform>%1: %n byte difiere en %2–%3</numerusform>
            <numerusform>%1: %n bytes difieren en %2–%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>picture %1: %n pixel(s) differ in %2–%3</source>
        <translation>
            <numerusform>imagen %1: %n píxel difiere en %2–%3</numerusform>
            <numerusform>imagen %1: %n píxeles difieren en %2–%3</numerusform>
        </translation>
    </message>
    <message>
        <source>picture %1: %2 → %3</source>
        <translation>imagen %1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2, bytes after its end differ</source>
        <translation>%1: %2, difieren los bytes tras su final</translation>
    </message>
    <message numerus="yes">
        <source>%1: only the bytes after the text differ in %n line(s): %2</source>
        <translation>
            <numerusform>%1: solo difieren los bytes tras el texto, en %n línea: %2</numerusform>
            <numerusform>%1: solo difieren los bytes tras el texto, en %n líneas: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (ok)</source>
        <translation>%1 (correcta)</translation>
    </message>
    <message>
        <source>%1 (wrong)</source>
        <translation>%1 (incorrecta)</translation>
    </message>
    <message>
        <source>%1 %2: ok</source>
        <translation>%1 %2: correcta</translation>
    </message>
    <message>
        <source>%1 %2: wrong, computed %3</source>
        <translation>%1 %2: incorrecta, calculada %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; variant %2</source>
        <translation>modelo «%1» variante %2</translation>
    </message>
    <message>
        <source>model &quot;%1&quot; without a variant</source>
        <translation>modelo «%1» sin variante</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TFileDialog</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TForm1</name>
    <message>
        <source>Alt+letter</source>
        <translation>Alt+letra</translation>
    </message>
    <message>
        <source>Open the menu whose underlined letter it is</source>
        <translation>Abre el menú cuya letra subrayada es</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Next, previous control</source>
        <translation>Control siguiente, anterior</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>Press the button or picture-number arrow that has the focus</source>
        <translation>Pulsa el botón o la flecha del número de imagen que tiene el foco</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Arriba, Abajo</translation>
    </message>
    <message>
        <source>Number box: previous, next picture</source>
        <translation>Campo del número: imagen anterior, siguiente</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down</source>
        <translation>Arriba, Abajo, Re Pág, Av Pág</translation>
    </message>
    <message>
        <source>Language list: move the selected line</source>
        <translation>Lista del idioma: mueve la línea elegida</translation>
    </message>
    <message>
        <source>Arrows, Page Up, Page Down</source>
        <translation>Flechas, Re Pág, Av Pág</translation>
    </message>
    <message>
        <source>Hex view: move the cursor</source>
        <translation>Vista hexadecimal: mueve el cursor</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Inicio, Fin</translation>
    </message>
    <message>
        <source>Hex view: start, end of the line; line editor: start, end of the text</source>
        <translation>Vista hexadecimal: inicio, final de la línea; editor de línea: inicio, final del texto</translation>
    </message>
    <message>
        <source>Ctrl+Home, Ctrl+End</source>
        <translation>Ctrl+Inicio, Ctrl+Fin</translation>
    </message>
    <message>
        <source>Hex view: first, last byte</source>
        <translation>Vista hexadecimal: primer, último byte</translation>
    </message>
    <message>
        <source>Shift+movement</source>
        <translation>Mayús+movimiento</translation>
    </message>
    <message>
        <source>Hex view, line editor: select</source>
        <translation>Vista hexadecimal, editor de línea: selecciona</translation>
    </message>
    <message>
        <source>Backspace, Delete</source>
        <translation>Retroceso, Supr</translation>
    </message>
    <message>
        <source>Line editor: blank a position or the selection</source>
        <translation>Editor de línea: vacía una posición o la selección</translation>
    </message>
    <message>
        <source>Ctrl+V, Ctrl+X</source>
        <translation>Ctrl+V, Ctrl+X</translation>
    </message>
    <message>
        <source>Line editor: paste, cut</source>
        <translation>Editor de línea: pegar, cortar</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+A</source>
        <translation>Ctrl+C, Ctrl+A</translation>
    </message>
    <message>
        <source>Line editor: copy, select all</source>
        <translation>Editor de línea: copiar, seleccionar todo</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)|*.bmp|PNG files (*.png)|*.png|All files (*.*)|*.*</source>
        <translation>Archivos de mapa de bits (*.bmp)|*.bmp|Archivos PNG (*.png)|*.png|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)|*.bmp;*.png|Bitmap files (*.bmp)|*.bmp|PNG files (*.png)|*.png|All files (*.*)|*.*</source>
        <translation>Imágenes (*.bmp *.png)|*.bmp;*.png|Archivos de mapa de bits (*.bmp)|*.bmp|Archivos PNG (*.png)|*.png|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>I&amp;dioma</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>Quorvane speaks the language chosen from its next start.</source>
        <translation>Quorvane usará el idioma elegido a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Lib files (*.dfu)|*.dfu|All files (*.*)|*.*</source>
        <translation>Archivos lib (*.dfu)|*.dfu|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Open a library file</source>
        <translation>Abrir un archivo de biblioteca</translation>
    </message>
    <message>
        <source>Save the library under a name you choose</source>
        <translation>Guardar la biblioteca con el nombre que elija</translation>
    </message>
    <message>
        <source>Show the pictures of the library; the number is how many it holds</source>
        <translation>Mostrar las imágenes de la biblioteca; el número indica cuántas contiene</translation>
    </message>
    <message>
        <source>The number of the picture shown</source>
        <translation>El número de la imagen mostrada</translation>
    </message>
    <message>
        <source>picture number</source>
        <translation>número de imagen</translation>
    </message>
    <message>
        <source>Step to the previous or next picture</source>
        <translation>Pasar a la imagen anterior o siguiente</translation>
    </message>
    <message>
        <source>picture number arrows</source>
        <translation>flechas del número de imagen</translation>
    </message>
    <message>
        <source>Show the texts of the library by language</source>
        <translation>Mostrar los textos de la biblioteca por idioma</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>hex view</source>
        <translation>vista hexadecimal</translation>
    </message>
    <message>
        <source>The library&apos;s model is not one this program knows</source>
        <translation>Este programa no conoce el modelo de la biblioteca</translation>
    </message>
    <message>
        <source>What the loaded library is</source>
        <translation>Qué es la biblioteca cargada</translation>
    </message>
    <message>
        <source>The picture of the library</source>
        <translation>La imagen de la biblioteca</translation>
    </message>
    <message>
        <source>library picture</source>
        <translation>imagen de la biblioteca</translation>
    </message>
    <message>
        <source>The picture imported from a file</source>
        <translation>La imagen importada de un archivo</translation>
    </message>
    <message>
        <source>imported picture</source>
        <translation>imagen importada</translation>
    </message>
    <message>
        <source>Size of the library&apos;s picture in pixels</source>
        <translation>Tamaño de la imagen de la biblioteca en píxeles</translation>
    </message>
    <message>
        <source>Size of the imported picture in pixels</source>
        <translation>Tamaño de la imagen importada en píxeles</translation>
    </message>
    <message>
        <source>The picture is shown at two thirds of its size</source>
        <translation>La imagen se muestra a dos tercios de su tamaño</translation>
    </message>
    <message>
        <source>Save the picture shown as a BMP or PNG file</source>
        <translation>Guardar la imagen mostrada como archivo BMP o PNG</translation>
    </message>
    <message>
        <source>Write the imported picture into the library&apos;s picture</source>
        <translation>Escribir la imagen importada en la imagen de la biblioteca</translation>
    </message>
    <message>
        <source>Load a BMP or PNG file beside the library&apos;s picture</source>
        <translation>Cargar un archivo BMP o PNG junto a la imagen de la biblioteca</translation>
    </message>
    <message>
        <source>Why the transfer is not possible</source>
        <translation>Por qué la transferencia no es posible</translation>
    </message>
    <message>
        <source>List the lines of this language</source>
        <translation>Listar las líneas de este idioma</translation>
    </message>
    <message>
        <source>The lines of the chosen language; select one to retype it</source>
        <translation>Las líneas del idioma elegido; elija una para reescribirla</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>líneas</translation>
    </message>
    <message>
        <source>The line being retyped</source>
        <translation>La línea que se reescribe</translation>
    </message>
    <message>
        <source>Retype the selected line here</source>
        <translation>Reescriba aquí la línea elegida</translation>
    </message>
    <message>
        <source>line editor</source>
        <translation>editor de línea</translation>
    </message>
    <message>
        <source>Why the line editor did not take the last key</source>
        <translation>Por qué el editor de línea no aceptó la última tecla</translation>
    </message>
    <message>
        <source>The english text of the selected line</source>
        <translation>El texto inglés de la línea elegida</translation>
    </message>
    <message>
        <source>Write the lines of the list into the library</source>
        <translation>Escribir las líneas de la lista en la biblioteca</translation>
    </message>
    <message>
        <source>Retyped lines not yet written into the library</source>
        <translation>Líneas reescritas aún no escritas en la biblioteca</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was loaded. Replace it with the library shown here?</source>
        <translation>%1 ha cambiado en el disco desde que se cargó. ¿Reemplazarlo por la biblioteca mostrada aquí?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot save the library</source>
        <translation>No se puede guardar la biblioteca</translation>
    </message>
    <message>
        <source>Discard the transfers not saved and load %1 again from disk?</source>
        <translation>¿Descartar las transferencias no guardadas y volver a cargar %1 del disco?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
    <message>
        <source> (hex view)</source>
        <translation> (vista hexadecimal)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Qué hacen</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Acerca de Quorvane</translation>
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

Edita las imágenes y los textos de la biblioteca .dfu de un dispositivo y la guarda con una suma de comprobación nueva.

Licencia: GNU General Public License, versión 3 o posterior (GPL-3.0-or-later). No hay garantía.

Construido sobre:
Qt %2 (compilado con %3)
libpng %4
ISA-L %5
libgettextpo %6 (quorvane-cli)

Ayuda: F1 para las teclas, man quorvane para el manual.</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>(scaled)</source>
        <translation>(reducida)</translation>
    </message>
    <message>
        <source>export bmp</source>
        <translation>exportar</translation>
    </message>
    <message>
        <source>&lt;&lt;     transfer bmp    &lt;&lt;</source>
        <translation>&lt;&lt;  transferir bmp  &lt;&lt;</translation>
    </message>
    <message>
        <source>import bmp</source>
        <translation>importar</translation>
    </message>
    <message>
        <source>Picture %1 (%2) lies partly outside the file: it cannot be shown</source>
        <translation>La imagen %1 (%2) está en parte fuera del archivo: no se puede mostrar</translation>
    </message>
    <message>
        <source>transfer of picture %1</source>
        <translation>transferencia de la imagen %1</translation>
    </message>
    <message>
        <source>Select text</source>
        <translation>Elegir texto</translation>
    </message>
    <message>
        <source>transfer language</source>
        <translation>transferir idioma</translation>
    </message>
    <message>
        <source>transfer %1</source>
        <translation>transferir %1</translation>
    </message>
    <message numerus="yes">
        <source>%n retyped line(s) not transferred to %1 yet</source>
        <translation>
            <numerusform>%n línea reescrita aún no transferida a %1</numerusform>
            <numerusform>%n líneas reescritas aún no transferidas a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Transfer the changes to %1?</source>
        <translation>¿Transferir los cambios a %1?</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Elegir idioma</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Re&amp;load from Disk</source>
        <translation>Vo&amp;lver a cargar del disco</translation>
    </message>
    <message>
        <source>&amp;Export Picture…</source>
        <translation>&amp;Exportar imagen…</translation>
    </message>
    <message>
        <source>&amp;Import Picture…</source>
        <translation>&amp;Importar imagen…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Hex View</source>
        <translation>Vista &amp;hexadecimal</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Imágenes</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>Idio&amp;mas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>&amp;Acerca de Quorvane</translation>
    </message>
    <message>
        <source>The library %1 is no longer there: it is taken off the recent list</source>
        <translation>La biblioteca %1 ya no existe: se quita de la lista de recientes</translation>
    </message>
    <message>
        <source>choose a picture to transfer into</source>
        <translation>elija la imagen a la que transferir</translation>
    </message>
    <message>
        <source>picture %1 lies partly outside the file</source>
        <translation>la imagen %1 está en parte fuera del archivo</translation>
    </message>
    <message>
        <source>picture %1 is %2: it has no pixels to transfer into</source>
        <translation>la imagen %1 es de %2: no tiene píxeles a los que transferir</translation>
    </message>
    <message>
        <source>picture %1 is larger than its slot of %2 bytes</source>
        <translation>la imagen %1 es mayor que su hueco de %2 bytes</translation>
    </message>
    <message>
        <source>import a picture of %1 to transfer it</source>
        <translation>importe una imagen de %1 para transferirla</translation>
    </message>
    <message>
        <source>picture %1 is %2; the import is %3</source>
        <translation>la imagen %1 es de %2; la importada es de %3</translation>
    </message>
    <message>
        <source>Cannot open the library</source>
        <translation>No se puede abrir la biblioteca</translation>
    </message>
    <message>
        <source>images   (???)</source>
        <translation>imágenes   (???)</translation>
    </message>
    <message>
        <source>images   (%1)</source>
        <translation>imágenes   (%1)</translation>
    </message>
    <message>
        <source>load lib</source>
        <translation>cargar lib</translation>
    </message>
    <message>
        <source>save lib</source>
        <translation>guardar lib</translation>
    </message>
    <message>
        <source>languages</source>
        <translation>idiomas</translation>
    </message>
    <message>
        <source>help: F1, man quorvane</source>
        <translation>ayuda: F1, man quorvane</translation>
    </message>
    <message>
        <source>Sorry, this lib is not supported</source>
        <translation>Lo siento, esta lib no es compatible</translation>
    </message>
    <message>
        <source>english</source>
        <comment>language button</comment>
        <translation>inglés</translation>
    </message>
    <message>
        <source>chinese</source>
        <comment>language button</comment>
        <translation>chino</translation>
    </message>
    <message>
        <source>german</source>
        <comment>language button</comment>
        <translation>alemán</translation>
    </message>
    <message>
        <source>french</source>
        <comment>language button</comment>
        <translation>francés</translation>
    </message>
    <message>
        <source>spanish</source>
        <comment>language button</comment>
        <translation>español</translation>
    </message>
    <message>
        <source>No differences: the file on disk holds the library shown here.</source>
        <translation>Sin diferencias: el archivo del disco contiene la biblioteca mostrada aquí.</translation>
    </message>
    <message>
        <source>Cannot compare with the file on disk</source>
        <translation>No se puede comparar con el archivo del disco</translation>
    </message>
    <message>
        <source>Changes on Disk</source>
        <translation>Cambios en el disco</translation>
    </message>
    <message>
        <source>Before: the library shown here. After: %1 on disk. Pictures: before, after, and the differing pixels in red.</source>
        <translation>Antes: la biblioteca mostrada aquí. Después: %1 en el disco. Imágenes: antes, después y los píxeles distintos en rojo.</translation>
    </message>
    <message>
        <source>The libraries cannot be compared region by region: %1</source>
        <translation>Las bibliotecas no se pueden comparar región por región: %1</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>%1 was changed on disk: it now leads to %2. Replace %2 with the library shown here?</source>
        <translation>%1 ha cambiado en el disco: ahora lleva a %2. ¿Reemplazar %2 por la biblioteca mostrada aquí?</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Mostrar cambios</translation>
    </message>
    <message>
        <source>Hex View Colours</source>
        <translation>Colores de la vista hexadecimal</translation>
    </message>
    <message>
        <source>, every other one</source>
        <translation>, uno de cada dos</translation>
    </message>
    <message>
        <source>The second shade marks every other picture and every other line.</source>
        <translation>El segundo tono marca una de cada dos imágenes y una de cada dos líneas.</translation>
    </message>
    <message>
        <source>Hex view colours</source>
        <translation>colores de la vista hexadecimal</translation>
    </message>
    <message>
        <source>%1 was removed from disk. Save it again before closing?</source>
        <translation>%1 se ha eliminado del disco. ¿Guardarlo de nuevo antes de cerrar?</translation>
    </message>
    <message>
        <source>scaled to %1 %</source>
        <translation>reducida al %1 %</translation>
    </message>
    <message>
        <source>transfer of %1 (%2)</source>
        <translation>transferencia de %1 (%2)</translation>
    </message>
    <message>
        <source>Save Without</source>
        <translation>Guardar sin</translation>
    </message>
    <message>
        <source>Compare with File on &amp;Disk…</source>
        <translation>Com&amp;parar con el archivo del disco…</translation>
    </message>
    <message>
        <source>Show &amp;Bytes</source>
        <translation>Mostrar &amp;bytes</translation>
    </message>
    <message>
        <source>Hex View &amp;Colours</source>
        <translation>&amp;Colores de la vista hexadecimal</translation>
    </message>
    <message>
        <source>&amp;32 Bytes per Row</source>
        <translation>&amp;32 bytes por fila</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>checked, saved atomically</source>
        <translation>verificado, guardado atómico</translation>
    </message>
    <message numerus="yes">
        <source>Transfer the %n retyped line(s) to %1 before saving?</source>
        <translation>
            <numerusform>¿Transferir la línea reescrita a %1 antes de guardar?</numerusform>
            <numerusform>¿Transferir las %n líneas reescritas a %1 antes de guardar?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvane::ui::THexEditor</name>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>offset 0x%1, byte 0x%2</source>
        <translation>posición 0x%1, byte 0x%2</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TImage</name>
    <message>
        <source>Cannot read the picture %1: only .bmp and .png files are read</source>
        <translation>No se puede leer la imagen %1: solo se leen archivos .bmp y .png</translation>
    </message>
    <message>
        <source>Cannot read the picture</source>
        <translation>No se puede leer la imagen</translation>
    </message>
    <message>
        <source>Cannot save the picture</source>
        <translation>No se puede guardar la imagen</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TMaskEdit</name>
    <message>
        <source>a tab cannot go into a line</source>
        <translation>un tabulador no puede ir en una línea</translation>
    </message>
    <message>
        <source>control characters cannot go into a line</source>
        <translation>los caracteres de control no pueden ir en una línea</translation>
    </message>
    <message>
        <source>“%1” cannot be shown by the device</source>
        <translation>el dispositivo no puede mostrar «%1»</translation>
    </message>
    <message>
        <source>the line is full: %1 characters</source>
        <translation>la línea está llena: %1 caracteres</translation>
    </message>
    <message>
        <source>; the rest of the paste was left out</source>
        <translation>; el resto de lo pegado se ha omitido</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TUpDown</name>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>One more</source>
        <translation>Uno más</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>One less</source>
        <translation>Uno menos</translation>
    </message>
</context>
<context>
    <name>web</name>
    <message>
        <source>commands</source>
        <translation>órdenes</translation>
    </message>
    <message>
        <source>load lib</source>
        <translation>cargar lib</translation>
    </message>
    <message>
        <source>save lib</source>
        <translation>guardar lib</translation>
    </message>
    <message>
        <source>images (???)</source>
        <translation>imágenes (???)</translation>
    </message>
    <message>
        <source>picture number</source>
        <translation>número de imagen</translation>
    </message>
    <message>
        <source>next picture</source>
        <translation>imagen siguiente</translation>
    </message>
    <message>
        <source>previous picture</source>
        <translation>imagen anterior</translation>
    </message>
    <message>
        <source>languages</source>
        <translation>idiomas</translation>
    </message>
    <message>
        <source>the library never leaves this machine</source>
        <translation>la biblioteca nunca sale de este equipo</translation>
    </message>
    <message>
        <source>checked on load, saved atomically</source>
        <translation>verificado, guardado atómico</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Browser language</source>
        <translation>Idioma del navegador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Change the pictures and texts of your device&apos;s library file</source>
        <translation>Cambie las imágenes y los textos del archivo de biblioteca de su dispositivo</translation>
    </message>
    <message>
        <source>It takes the &quot;.dfu&quot; library files of the four device models: 6, 8, 10 and 12.</source>
        <translation>Admite los archivos de biblioteca «.dfu» de los cuatro modelos de dispositivo: 6, 8, 10 y 12.</translation>
    </message>
    <message>
        <source>Drop your library here, or</source>
        <translation>Suelte su biblioteca aquí, o</translation>
    </message>
    <message>
        <source>choose it</source>
        <translation>elíjala</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Your file never leaves this computer: this page has no server to send it to.&lt;/strong&gt; The page is a few files your browser keeps; once opened, it works offline, with no network at all.</source>
        <translation>&lt;strong&gt;Su archivo nunca sale de este equipo: esta página no tiene servidor al que enviarlo.&lt;/strong&gt; La página son unos pocos archivos que su navegador guarda; una vez abierta, funciona sin conexión, sin ninguna red.</translation>
    </message>
    <message>
        <source>Help: keys, what each page does, what the browser can and cannot do</source>
        <translation>Ayuda: teclas, qué hace cada página, lo que el navegador puede y no puede hacer</translation>
    </message>
    <message>
        <source>Sorry, this lib is not supported</source>
        <translation>Lo siento, esta lib no es compatible</translation>
    </message>
    <message>
        <source>hex view</source>
        <translation>vista hexadecimal</translation>
    </message>
    <message>
        <source>images</source>
        <translation>imágenes</translation>
    </message>
    <message>
        <source>(scaled)</source>
        <translation>(reducida)</translation>
    </message>
    <message>
        <source>export bmp</source>
        <translation>exportar</translation>
    </message>
    <message>
        <source>&lt;&lt; transfer bmp &lt;&lt;</source>
        <translation>&lt;&lt; transferir bmp &lt;&lt;</translation>
    </message>
    <message>
        <source>import bmp</source>
        <translation>importar</translation>
    </message>
    <message>
        <source>english</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>chinese</source>
        <translation>chino</translation>
    </message>
    <message>
        <source>german</source>
        <translation>alemán</translation>
    </message>
    <message>
        <source>french</source>
        <translation>francés</translation>
    </message>
    <message>
        <source>spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>líneas</translation>
    </message>
    <message>
        <source>Select text</source>
        <translation>Elegir texto</translation>
    </message>
    <message>
        <source>transfer language</source>
        <translation>transferir idioma</translation>
    </message>
    <message>
        <source>What each page does</source>
        <translation>Qué hace cada página</translation>
    </message>
    <message>
        <source>&lt;strong&gt;save lib&lt;/strong&gt; writes the library with a fresh checksum.</source>
        <translation>&lt;strong&gt;guardar lib&lt;/strong&gt; escribe la biblioteca con una suma de comprobación nueva.</translation>
    </message>
    <message>
        <source>&lt;strong&gt;images&lt;/strong&gt; shows picture number N (type it, or use the arrow keys in the number box). &lt;strong&gt;export bmp&lt;/strong&gt; saves it as a BMP or PNG file; &lt;strong&gt;import bmp&lt;/strong&gt; takes a BMP or PNG picture of the same size (or drop it on the half where it is shown), and &lt;strong&gt;transfer bmp&lt;/strong&gt; puts it into the library.</source>
        <translation>&lt;strong&gt;imágenes&lt;/strong&gt; muestra la imagen número N (escríbalo, o use las flechas en el campo del número). &lt;strong&gt;exportar&lt;/strong&gt; la guarda como archivo BMP o PNG; &lt;strong&gt;importar&lt;/strong&gt; toma una imagen BMP o PNG del mismo tamaño (o suéltela en la mitad donde se muestra), y &lt;strong&gt;transferir bmp&lt;/strong&gt; la pone en la biblioteca.</translation>
    </message>
    <message>
        <source>&lt;strong&gt;languages&lt;/strong&gt; lists the lines of one language. Choose a line, retype it in the box beside the list, and &lt;strong&gt;transfer&lt;/strong&gt; the language into the library.</source>
        <translation>&lt;strong&gt;idiomas&lt;/strong&gt; lista las líneas de un idioma. Elija una línea, reescríbala en el campo junto a la lista y &lt;strong&gt;transfiera&lt;/strong&gt; el idioma a la biblioteca.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>load a library</source>
        <translation>cargar una biblioteca</translation>
    </message>
    <message>
        <source>save the library</source>
        <translation>guardar la biblioteca</translation>
    </message>
    <message>
        <source>undo the last transfer</source>
        <translation>deshacer la última transferencia</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>rehacer</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>the next control</source>
        <translation>el control siguiente</translation>
    </message>
    <message>
        <source>arrows, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt;, &lt;kbd&gt;End&lt;/kbd&gt;</source>
        <translation>flechas, &lt;kbd&gt;Re Pág&lt;/kbd&gt;, &lt;kbd&gt;Av Pág&lt;/kbd&gt;, &lt;kbd&gt;Inicio&lt;/kbd&gt;, &lt;kbd&gt;Fin&lt;/kbd&gt;</translation>
    </message>
    <message>
        <source>move in the hex view and the list of lines; &lt;kbd&gt;Shift&lt;/kbd&gt; selects bytes, &lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt; copies them as hex</source>
        <translation>moverse por la vista hexadecimal y la lista de líneas; &lt;kbd&gt;Mayús&lt;/kbd&gt; selecciona bytes, &lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt; los copia en hexadecimal</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Up&lt;/kbd&gt;, &lt;kbd&gt;Down&lt;/kbd&gt; in the number box</source>
        <translation>&lt;kbd&gt;Arriba&lt;/kbd&gt;, &lt;kbd&gt;Abajo&lt;/kbd&gt; en el campo del número</translation>
    </message>
    <message>
        <source>the next or previous picture</source>
        <translation>la imagen siguiente o anterior</translation>
    </message>
    <message>
        <source>What the browser can and cannot do</source>
        <translation>Lo que el navegador puede y no puede hacer</translation>
    </message>
    <message>
        <source>Your library is read and written on this computer only: the page has no server and sends nothing anywhere. Once opened, it works offline; installed (the browser&apos;s &quot;Install&quot; in its menu or address bar), it opens &quot;.dfu&quot; files from your file manager.</source>
        <translation>Su biblioteca se lee y se escribe solo en este equipo: la página no tiene servidor y no envía nada a ninguna parte. Una vez abierta, funciona sin conexión; instalada («Instalar» en el menú o la barra de direcciones del navegador), abre archivos «.dfu» desde su gestor de archivos.</translation>
    </message>
    <message>
        <source>In Chrome and Edge the first save asks where, and later saves write there. In Firefox and Safari each save is a download that the browser names and places.</source>
        <translation>En Chrome y Edge el primer guardado pregunta dónde, y los siguientes escriben allí. En Firefox y Safari cada guardado es una descarga que el navegador nombra y coloca.</translation>
    </message>
    <message>
        <source>The page cannot see the folder of a file, only its name; it holds libraries of up to 1 GiB.</source>
        <translation>La página no ve la carpeta de un archivo, solo su nombre; admite bibliotecas de hasta 1 GiB.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>descargado a las %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>no se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the page holds libraries of up to 1 GiB; this one is %1 bytes</source>
        <translation>la página admite bibliotecas de hasta 1 GiB; esta tiene %1 bytes</translation>
    </message>
    <message>
        <source>Cannot write picture %1: %2</source>
        <translation>No se puede escribir la imagen %1: %2</translation>
    </message>
    <message>
        <source>Picture %1 (%2) lies partly outside the file; it cannot be shown</source>
        <translation>La imagen %1 (%2) está en parte fuera del archivo; no se puede mostrar</translation>
    </message>
    <message>
        <source>Lib files</source>
        <translation>Archivos lib</translation>
    </message>
    <message>
        <source>Bitmap files</source>
        <translation>Archivos de mapa de bits</translation>
    </message>
    <message>
        <source>Compare with…</source>
        <translation>Comparar con…</translation>
    </message>
    <message>
        <source>tints of the hex view</source>
        <translation>tintes de la vista hexadecimal</translation>
    </message>
    <message>
        <source>&lt;strong&gt;load lib&lt;/strong&gt; opens a library (&quot;.dfu&quot;); you can also drop it on the page. The hex view then shows its bytes, 16 to a row, each part of the library tinted by its kind (the legend above names them); the pointer over a byte says what lies there, and so does the status line for the cursor. &lt;strong&gt;Compare with…&lt;/strong&gt; chooses a second library and lists what differs from the one loaded: pictures side by side, lines old → new.</source>
        <translation>&lt;strong&gt;cargar lib&lt;/strong&gt; abre una biblioteca («.dfu»); también puede soltarla en la página. La vista hexadecimal muestra entonces sus bytes, 16 por fila, cada parte de la biblioteca teñida según su tipo (la leyenda de arriba las nombra); el puntero sobre un byte dice qué hay allí, y la línea de estado lo dice para el cursor. &lt;strong&gt;Comparar con…&lt;/strong&gt; elige una segunda biblioteca y lista lo que difiere de la cargada: las imágenes lado a lado, las líneas antigua → nueva.</translation>
    </message>
    <message>
        <source>cannot compare %1 and %2: %3</source>
        <translation>no se pueden comparar %1 y %2: %3</translation>
    </message>
    <message>
        <source>%1; only libraries of the same model and variant are compared</source>
        <translation>%1; solo se comparan bibliotecas del mismo modelo y la misma variante</translation>
    </message>
    <message>
        <source>The libraries are the same.</source>
        <translation>Las bibliotecas son iguales.</translation>
    </message>
    <message>
        <source>%1 difference:</source>
        <translation>%1 diferencia:</translation>
    </message>
    <message>
        <source>%1 differences:</source>
        <translation>%1 diferencias:</translation>
    </message>
    <message>
        <source>picture %1: before, after, the pixels that differ</source>
        <translation>imagen %1: antes, después, los píxeles distintos</translation>
    </message>
    <message>
        <source>offset %1, byte %2</source>
        <translation>posición %1, byte %2</translation>
    </message>
    <message>
        <source>empty line</source>
        <translation>línea vacía</translation>
    </message>
    <message>
        <source>Show bytes</source>
        <translation>Mostrar bytes</translation>
    </message>
    <message>
        <source>show the bytes of the picture shown or the line selected in the hex view, selected</source>
        <translation>mostrar en la vista hexadecimal, seleccionados, los bytes de la imagen mostrada o de la línea elegida</translation>
    </message>
    <message>
        <source>Quorvane cannot start: the browser did not load the page&apos;s program. A page opened as a file (its address begins with file://) cannot load it: open the page from a web server, such as the one &lt;code&gt;bash scripts/web.sh&lt;/code&gt; starts, or from the address it was installed from.</source>
        <translation>Quorvane no puede iniciarse: el navegador no cargó el programa de la página. Una página abierta como archivo (su dirección empieza por file://) no puede cargarlo: abra la página desde un servidor web, como el que inicia &lt;code&gt;bash scripts/web.sh&lt;/code&gt;, o desde la dirección desde la que se instaló.</translation>
    </message>
</context>
</TS>
