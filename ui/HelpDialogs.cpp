// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Help: every key of the window in one dialog (F1), and what this program is,
// under which licence, built on which libraries.
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gettext-po.h>
#include <isa-l.h>
#include <png.h>

#include "quorvane/Version.h"
#include "ui/MenuBar.h"
#include "ui/Unit1.h"

namespace quorvane::ui {

namespace {

// Builds two non-modal windows on demand: a table of the window's keys and a text naming the
// program, its licence and its libraries. Both start from the same bare dialog, which holds only a
// Close button, and then put their content above it. The key table is collected afresh at each
// call from the live menu entries, so it shows the shortcuts set at that moment; a fixed list adds
// the keys no menu knows. Nothing is kept between calls: a dialog is shown without waiting, and
// deletes itself when closed.
struct TKeyRow {
    QString Keys;
    QString Does;
};

// The keys that belong to no menu entry: those of the controls themselves.
const TKeyRow ControlKeys[] = {
    {QStringLiteral("Alt+letter"), QStringLiteral("Open the menu whose underlined letter it is")},
    {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Next, previous control")},
    {QStringLiteral("Space, Return"), QStringLiteral("Press the button or picture-number arrow that has the focus")},
    {QStringLiteral("Up, Down"), QStringLiteral("Number box: previous, next picture")},
    {QStringLiteral("Up, Down, Page Up, Page Down"), QStringLiteral("Language list: move the selected line")},
    {QStringLiteral("Arrows, Page Up, Page Down"), QStringLiteral("Hex view: move the cursor")},
    {QStringLiteral("Home, End"), QStringLiteral("Hex view: start, end of the line; line editor: start, end of the text")},
    {QStringLiteral("Ctrl+Home, Ctrl+End"), QStringLiteral("Hex view: first, last byte")},
    {QStringLiteral("Shift+movement"), QStringLiteral("Hex view, line editor: select")},
    {QStringLiteral("Backspace, Delete"), QStringLiteral("Line editor: blank a position or the selection")},
    {QStringLiteral("Ctrl+V, Ctrl+X"), QStringLiteral("Line editor: paste, cut")},
    {QStringLiteral("Ctrl+C, Ctrl+A"), QStringLiteral("Line editor: copy, select all")},
};

// The Close button has the reject role, so it ends in QDialog::reject, which closes the dialog
// and, through WA_DeleteOnClose, deletes it. Callers must therefore keep no pointer after show().
// The owner as parent deletes a dialog still open when the window goes.
QDialog* MakeDialog(QWidget* owner, const QString& title, const QString& name) {
    auto* dialog = new QDialog(owner);
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return dialog;
}

// Works only on a dialog from MakeDialog: the cast is unchecked and relies on the QVBoxLayout set
// there. Index 0 puts the content before the button box, which is already in the layout.
void AddAbove(QDialog* dialog, QWidget* content) {
    static_cast<QVBoxLayout*>(dialog->layout())->insertWidget(0, content);
}

QString VersionOf(int major, int minor, int patch) { return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch); }

}  // namespace

void TForm1::ShowKeyboardShortcuts() {
    std::vector<TKeyRow> rows;
    for (QMenu* menu : {Menu->File, Menu->Edit, Menu->View, Menu->Help})
        for (QAction* entry : EntriesOf(menu)) {
            if (entry->shortcuts().isEmpty()) continue;
            QStringList keys;
            for (const QKeySequence& key : entry->shortcuts()) keys << key.toString(QKeySequence::NativeText);
            // The entry as the menu names it, without the step it would undo now.
            QString does = EntryText(entry);
            // Keeps the text up to the first space: "Undo Paste" becomes "Undo".
            if (entry == Menu->Undo || entry == Menu->Redo) does = does.section(QLatin1Char(' '), 0, 0);
            // The fixed list has its own row for copy and select all in the line editor; the
            // suffix tells the two apart.
            if (entry == Menu->Copy || entry == Menu->SelectAll) does += QStringLiteral(" (hex view)");
            rows.push_back({keys.join(QStringLiteral(", ")), EntryText(menu->menuAction()) + QStringLiteral(" \u203A ") + does});
        }
    // Appended last, so the menu keys come first, in menu order.
    rows.insert(rows.end(), std::begin(ControlKeys), std::end(ControlKeys));

    QDialog* dialog = MakeDialog(this, QStringLiteral("Keyboard Shortcuts"), QStringLiteral("KeyboardShortcutsDialog"));
    auto* table = new QTableWidget(int(rows.size()), 2, dialog);
    table->setObjectName(QStringLiteral("KeyboardShortcutsTable"));
    table->setHorizontalHeaderLabels({QStringLiteral("Keys"), QStringLiteral("What they do")});
    table->verticalHeader()->hide();
    // Table cells are editable by default; this list is only for reading.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < int(rows.size()); ++i) {
        table->setItem(i, 0, new QTableWidgetItem(rows[std::size_t(i)].Keys));
        table->setItem(i, 1, new QTableWidgetItem(rows[std::size_t(i)].Does));
    }
    // Measures the cells, so it has to follow the loop that fills them.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAccessibleName(QStringLiteral("Keyboard shortcuts"));
    table->setMinimumSize(560, 420);
    AddAbove(dialog, table);
    dialog->show();
}

// The multi-argument arg() replaces %1 to %6 in one pass, so a percent sign inside a version
// string is not taken for a place marker. qVersion() gives the Qt running now, QT_VERSION_STR the
// one compiled against, and the two may differ. The gettext version is one number with a byte for
// each of its two lower parts: 0x010203 is shown as 1.2.3.
void TForm1::ShowAbout() {
    QDialog* dialog = MakeDialog(this, QStringLiteral("About Quorvane"), QStringLiteral("AboutDialog"));
    auto* text = new QLabel(dialog);
    text->setObjectName(QStringLiteral("AboutText"));
    // Without this, QLabel guesses the format from the text; plain text keeps the line breaks as
    // written.
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setText(QStringLiteral("Quorvane %1\n\n"
                                 "Edits the pictures and texts inside a device's .dfu library and saves it "
                                 "with a fresh checksum.\n\n"
                                 "Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later). "
                                 "There is no warranty.\n\n"
                                 "Built on:\n"
                                 "Qt %2 (built with %3)\n"
                                 "libpng %4\n"
                                 "ISA-L %5\n"
                                 "libgettextpo %6 (quorvane-cli)\n\n"
                                 "Help: F1 for the keys, man quorvane for the manual.")
                      .arg(QString::fromLatin1(Version), QString::fromLatin1(qVersion()),
                           QStringLiteral(QT_VERSION_STR), QStringLiteral(PNG_LIBPNG_VER_STRING),
                           VersionOf(ISAL_MAJOR_VERSION, ISAL_MINOR_VERSION, ISAL_PATCH_VERSION),
                           VersionOf(LIBGETTEXTPO_VERSION >> 16, (LIBGETTEXTPO_VERSION >> 8) & 0xFF,
                                     LIBGETTEXTPO_VERSION & 0xFF)));
    text->setWordWrap(true);
    text->setMinimumWidth(420);
    text->setAccessibleName(QStringLiteral("About Quorvane"));
    AddAbove(dialog, text);
    dialog->show();
}

}  // namespace quorvane::ui
