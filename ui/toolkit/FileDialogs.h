// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The standard open and save dialogs. The filter is written as the form
// writes it ("Lib files (*.dfu)|*.dfu|All files (*.*)|*.*"); Execute returns
// true only when the user confirms, FileName then holding the full path.
// A save dialog adds the chosen filter entry's extension to a name typed
// without one, and asks before an existing file is replaced: "<name> already
// exists. Replace it?" (Replace / Cancel, Cancel the default); Cancel goes
// back to the dialog.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace quorvane::ui {

enum class TDialogKind { Open, Save };

struct TDialogRequest {
    TDialogKind Kind;
    QString Filter;    // as the form writes it, with "|"
    QString FileName;    // the suggested name, possibly empty; a full path also names the folder
    QString InitialDir;  // the folder to open in when FileName names none; empty for Qt's choice
};

// Test seam: when set, dialogs ask this function instead of the user; it
// returns the chosen path as typed (the first filter entry chosen), or none
// for a cancelled dialog.
using TDialogHandler = std::function<std::optional<QString>(const TDialogRequest&)>;
void SetDialogHandlerForTesting(TDialogHandler handler);

// "A (*.x)|*.x|B (*.*)|*.*" in the form Qt's dialogs take, "A (*.x) (*.x);;B
// (*.*) (*)": each description followed by the patterns Qt matches (one
// mapping for every dialog: "*.*" is every file), shown by a dialog that hides
// the patterns as the form's descriptions alone.
QString QtFilterOf(const QString& formFilter);

// `fileName` with the extension of entry `index` (from 0) of the form's
// filter when it has none ("*.dfu" gives ".dfu"); unchanged for a name with
// an extension or an entry of every file.
QString WithFilterExtension(const QString& fileName, const QString& formFilter, int index);

// The entry (from 0) of the form's filter that Qt's dialog names `selected`:
// it names an entry by the whole of it, or, hiding the patterns, by the
// form's description alone. -1 for none.
int FilterEntryIndex(const QString& formFilter, const QString& selected);

class TFileDialog {
public:
    TFileDialog(TDialogKind kind, QWidget* owner) : kind_(kind), owner_(owner) {}
    QString Filter;
    QString FileName;
    QString InitialDir;
    // Why a name chosen may not be taken: said in a box before any question,
    // and the dialog comes back. Empty when it may (and when unset).
    std::function<QString(const QString& path)> Refusal;
    bool Execute();

private:
    // The dialog or the test's answer: the path as given, and the filter entry chosen.
    std::optional<QString> Ask(int& filterIndex);
    TDialogKind kind_;
    QWidget* owner_;
};

class TOpenDialog : public TFileDialog {
public:
    explicit TOpenDialog(QWidget* owner) : TFileDialog(TDialogKind::Open, owner) {}
};

class TSaveDialog : public TFileDialog {
public:
    explicit TSaveDialog(QWidget* owner) : TFileDialog(TDialogKind::Save, owner) {}
};

}  // namespace quorvane::ui
