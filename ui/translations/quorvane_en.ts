<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>quorvane::CoreText</name>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation><numerusform>%n picture</numerusform><numerusform>%n pictures</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>the file is %n byte(s), too short for model bytes</source>
        <translation><numerusform>the file is %n byte, too short for model bytes</numerusform><numerusform>the file is %n bytes, too short for model bytes</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more</source>
        <translation><numerusform>%1, and %n more</numerusform><numerusform>%1, and %n more</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>past the end of the file (%n byte(s))</source>
        <translation><numerusform>past the end of the file (%n byte)</numerusform><numerusform>past the end of the file (%n bytes)</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1 retyped, %2 tidied</source>
        <translation><numerusform>%n line: %1 retyped, %2 tidied</numerusform><numerusform>%n lines: %1 retyped, %2 tidied</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1 retyped</source>
        <translation><numerusform>%n line: %1 retyped</numerusform><numerusform>%n lines: %1 retyped</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1 tidied</source>
        <translation><numerusform>%n line: %1 tidied</numerusform><numerusform>%n lines: %1 tidied</numerusform></translation>
    </message>
</context>
<context>
    <name>quorvane::Sentence</name>
    <message numerus="yes">
        <source>%1: %n byte(s) differ in %2–%3</source>
        <translation><numerusform>%1: %n byte differs in %2–%3</numerusform><numerusform>%1: %n bytes differ in %2–%3</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>picture %1: %n pixel(s) differ in %2–%3</source>
        <translation><numerusform>picture %1: %n pixel differs in %2–%3</numerusform><numerusform>picture %1: %n pixels differ in %2–%3</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1: only the bytes after the text differ in %n line(s): %2</source>
        <translation><numerusform>%1: only the bytes after the text differ in %n line: %2</numerusform><numerusform>%1: only the bytes after the text differ in %n lines: %2</numerusform></translation>
    </message>
</context>
<context>
    <name>quorvane::ui::TForm1</name>
    <message numerus="yes">
        <source>Transfer the %n retyped line(s) to %1 before saving?</source>
        <translation><numerusform>Transfer the retyped line to %1 before saving?</numerusform><numerusform>Transfer the %n retyped lines to %1 before saving?</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n retyped line(s) not transferred to %1 yet</source>
        <translation><numerusform>%n retyped line not transferred to %1 yet</numerusform><numerusform>%n retyped lines not transferred to %1 yet</numerusform></translation>
    </message>
</context>
</TS>
