// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// File names as they are: shown as plain text with their control characters
// visible, in the real question box, the caption and Open Recent; and every
// name the system can hold opened and saved, UTF-8 or not.
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "samples/SampleLibrary.h"
#include "tests/ui/support/FormHarness.h"
#include "ui/FileNames.h"
#include "ui/toolkit/FileNameText.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/MessageBox.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::testing::TFormHarness;

namespace {

constexpr int Small = 10;
const QString Prefix = QStringLiteral("Quorvane   ->  ");

struct TSeenBox {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
};

// Once the real question box is up: what it shows, then its last answer.
void LookAtTheBox(TSeenBox& seen) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, &seen] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
        if (!box) return;
        poll->stop();
        poll->deleteLater();
        seen.text = box->text();
        seen.format = box->textFormat();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            seen.labelFormat = label->textFormat();
        box->buttons().last()->click();
    });
    poll->start();
}

}  // namespace

class FileNamesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        InstallFontSubstitutes();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // The replace question of the save dialog, in the real box, names the
    // file as it is; the caption too.
    void namesShownAsTheyAre_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("markup") << "<s>lib<b>&amp;.dfu" << "<s>lib<b>&amp;.dfu";
        QTest::newRow("a tab") << "a\tb.dfu" << QString::fromUtf8("a\xE2\x90\x89" "b.dfu");
        QTest::newRow("a control character") << "a\x01" "b.dfu" << QString::fromUtf8("a\xE2\x90\x81" "b.dfu");
    }
    void namesShownAsTheyAre() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        TFormHarness h;
        TForm1 form;
        form.show();
        const QString path = h.Sample(Small, name);
        h.Load(form, path);
        QVERIFY(h.Errors.isEmpty());
        QCOMPARE(form.windowTitle(), Prefix + path.left(path.size() - name.size()) + shown);

        SetQuestionHandlerForTesting(nullptr);  // the real box
        TSeenBox seen;
        LookAtTheBox(seen);
        h.Answer(path);          // "save lib", the library's own name: Replace it?
        h.Answer(std::nullopt);  // Cancel went back to the dialog: cancelled there
        form.save_buttonClick();
        QVERIFY(h.AllAnswered());
        QCOMPARE(seen.text, shown + QStringLiteral(" already exists. Replace it?"));
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.labelFormat, Qt::PlainText);
    }

    // A tab in a name would start the entry's key column: it is shown, and
    // the entry opens that file.
    void openRecentEntryOfANameWithATab() {
        TFormHarness h;
        TForm1 form;
        const QString tabbed = h.Sample(Small, QStringLiteral("a\tb.dfu"));
        h.Load(form, tabbed);
        h.Load(form, h.Sample(11));
        const QList<QAction*> entries = form.Menu->OpenRecent->actions();
        QVERIFY(entries.size() >= 2);  // the newest first
        QAction* entry = entries.at(1);
        QVERIFY(!entry->text().contains(QLatin1Char('\t')));
        QVERIFY2(entry->text().endsWith(QString::fromUtf8("a\xE2\x90\x89" "b.dfu")), qPrintable(entry->text()));
        entry->trigger();
        QCOMPARE(form.LoadedFileName, tabbed);
        QVERIFY(h.Errors.isEmpty());
    }

    // A name that is not UTF-8, as the command line gives it: opened, shown
    // with the byte visible, saved in place under the same bytes.
    void nameThatIsNotUtf8OpensAndSaves() {
        TFormHarness h;
        TForm1 form;
        form.show();
        const std::string folder = LocalFileName(h.PathOf(QString())) + "/";
        const std::string file = folder + "lib\xFF\xC3.dfu";
        // The temporary folder's own clean-up reads names through Qt, which
        // cannot name this one: it goes here, whatever the test's outcome.
        struct TRemoved {
            std::string file;
            ~TRemoved() { std::filesystem::remove(file); }
        } removed{file};
        const std::vector<std::uint8_t> library = samples::MakeSampleLibrary(Small);
        {
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(library.data()), std::streamsize(library.size()));
            QVERIFY(out.good());
        }
        form.OpenAtStart({QStringLiteral("quorvane"), FileNameFromLocal(file)});
        QVERIFY2(h.Errors.isEmpty(), qPrintable(h.Errors.join(QLatin1Char('\n'))));
        QVERIFY(std::vector<std::uint8_t>(form.Lib.File.Data(), form.Lib.File.Data() + form.Lib.File.LibSize) ==
                library);
        QVERIFY2(form.windowTitle().endsWith(QStringLiteral("lib\\xFF\\xC3.dfu")), qPrintable(form.windowTitle()));
        QVERIFY(form.Menu->Reload->isEnabled());

        form.Lib.File.Data()[1000] ^= 0xFF;  // a change, to see it saved
        form.SaveInPlace();
        QVERIFY2(h.Errors.isEmpty(), qPrintable(h.Errors.join(QLatin1Char('\n'))));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        QCOMPARE(names, std::vector<std::string>{"lib\xFF\xC3.dfu"});
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        QCOMPARE(saved.size(), library.size());
        QCOMPARE(int(saved[1000]), int(library[1000] ^ 0xFF));
        QVERIFY(testing::HasValidChecksum(saved));
    }

    // The conversion itself: every byte string back as the same bytes.
    void everyNameGoesBackAsTheSameBytes() {
        for (const std::string bytes : {std::string("plain.dfu"), std::string("\xC3\xA9t\xC3\xA9.dfu"),
                                        std::string("\xFF\xFE"), std::string("cut\xE2\x82"),
                                        std::string("\xED\xA0\x80surrogate"), std::string("\xC0\xAFoverlong"),
                                        std::string("\xF0\x9F\x98\x80 emoji")}) {
            QCOMPARE(LocalFileName(FileNameFromLocal(bytes)), bytes);
        }
        QCOMPARE(FileNameFromLocal("\xC3\xA9"), QString::fromUtf8("\xC3\xA9"));
    }
};

QTEST_MAIN(FileNamesTest)
#include "FileNamesTest.moc"
