// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one window: the top bar of commands, the notice, and the three views of
// the loaded library (hex view, images page, languages page). The handlers
// call the library document and then set captions, states and pictures.
// The controls keep their designer names; the form description that creates
// them lies in Unit1Form.cpp (top bar and views), ImagesPage.cpp and
// LanguagesPage.cpp.
#pragma once

#include <QFileSystemWatcher>
#include <QUndoStack>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/LibDocument.h"
#include "session/EditingSession.h"
#include "ui/FileStamp.h"
#include "ui/HexEditor.h"
#include "ui/toolkit/Controls.h"
#include "ui/toolkit/FileDialogs.h"
#include "ui/toolkit/FileNameText.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/ListBox.h"
#include "ui/toolkit/MaskEdit.h"
#include "ui/toolkit/UpDown.h"

namespace quorvane::ui {

struct TWindowMenu;

// A fact the window shows, read as a member yet asked of the editing session
// each time it is read: the window keeps no copy that could say otherwise.
template <typename T>
class TSessionFact {
public:
    explicit TSessionFact(std::function<T()> read) : read_(std::move(read)) {}
    operator T() const { return read_(); }

private:
    std::function<T()> read_;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // The user's work: the library, its file, the history of transfers, the
    // retyped lines, the modified state and the questions before work is lost.
    TEditingSession Session;
    // The library document, for the life of the window: the session's.
    TLibDocument& Lib = Session.Document();

    // The form's own area under the menu bar: the top bar, the views and the
    // status line keep their places in it.
    QWidget* ClientArea;
    // ---- Top bar, notice and views (Unit1Form.cpp) ----
    TButton* load_button;
    TButton* save_button;
    TBevel* vert1_bevel;
    TButton* images_button;
    TEdit* nr_edit;
    TUpDown* UpDown_nr;
    TBevel* vert2_bevel;
    TButton* languages_button;
    TLabel* info_label1;
    TLabel* info_label2;
    TLabel* info_label3;
    TBevel* hor1_bevel;
    THexEditor* HexEditor1;
    TPanel* images_panel;
    TPanel* languages_panel;
    TLabel* Label1;
    // Under the original area: what the loaded library is, or why it was
    // refused; empty before the first load.
    TLabel* status_label;
    TOpenDialog OpenDialog1{this};
    TSaveDialog SaveDialog1{this};
    TOpenDialog OpenDialog2{this};
    TSaveDialog SaveDialog2{this};

    // ---- Images page controls (ImagesPage.cpp) ----
    TPanel* panel_image1;
    TImage* Image1;
    TImage* Image1scaled;
    TPanel* panel_image2;
    TImage* Image2;
    TImage* Image2scaled;
    TBevel* vert1image_bevel;
    TLabel* size_image1_label;
    TLabel* size_image2_label;
    TLabel* scaled_image1_label;
    TLabel* scaled_image2_label;
    TButton* export_bmp_button;
    TButton* transfer_bitmap_button;
    TButton* import_bmp_button;
    // Why the transfer button is off, under it (Refusals.cpp).
    TLabel* transfer_note_label;

    // ---- Languages page controls (LanguagesPage.cpp) ----
    TButton* lang1_button;
    TButton* lang2_button;
    TButton* lang3_button;
    TButton* lang4_button;
    TButton* lang5_button;
    TBevel* hor1lang_bevel;
    TListBox* LanguageListBox;
    TLabel* sel_line_label;
    TMaskEdit* edt_line_maskedit;
    TButton* transfer_language_button;
    // Says that the list holds retyped lines not yet transferred.
    TLabel* pending_label;
    // Why the line editor refused the last key, until the next one it takes
    // (Refusals.cpp).
    TLabel* line_note_label;
    // The english text of the selected line, for translating it
    // (TranslatorAids.cpp).
    TLabel* english_line_label;

    // ---- Window state ----
    // Bytes the hex view was last filled with; 0 while it is empty.
    std::int32_t HexViewSize = 0;
    // The window's file: the session's, the one the document was last read
    // from, refused or not, or saved to since; empty before the first load.
    // The caption, the save question, a save in place and the file dialogs go by it.
    TSessionFact<QString> LoadedFileName{[this] { return FileNameFromLocal(Session.FileName()); }};
    // The whole status line; the label may show it shortened.
    QString StatusText;

    // ---- The window's file on disk (FileOnDisk.cpp) ----
    // Ctrl+S: writes the library to the window's file, without a dialog; when
    // that file was changed on disk since, asks first.
    void SaveInPlace();
    // "save lib", Ctrl+Shift+S: the save dialog, then the save to the file
    // chosen, which becomes the window's file.
    void SaveAs();
    // Ctrl+R: reads the window's file again; asks first when there are
    // transfers not saved. Retyped lines not transferred stay in the list
    // while the file keeps their layout.
    void ReloadFromDisk();
    bool CanSaveInPlace() const;
    // True when `path` is the window's file: the same file on the same
    // device, through any links. Nothing but a save may write it.
    bool IsLoadedFile(const QString& path) const;
    bool CanReload() const;
    // A supported library is held: the pages may change it. After a refused
    // load nothing may change the document.
    bool HoldsSupportedLib() const;
    // Writes the document to `path`; false, with the document and every word
    // about the file as they were, when it fails or the user cancels.
    bool SaveLibTo(const QString& path);
    // Before the window's own file is replaced: asks when it is not the file
    // last loaded or saved (changed on disk, or a link on its way now leads
    // elsewhere). True = go on.
    bool MayReplaceFileOnDisk(const QString& path);
    // Compares the window's file with what was last loaded or saved, and
    // tells the session; a change is said in the status line (never with a
    // question).
    void CheckFileOnDisk();
    // Starts watching `fileName`, just read or written with the document's bytes.
    void TakeFileOnDisk(const QString& fileName);
    TFileStamp DiskStamp;
    QFileSystemWatcher DiskWatcher;
    void ReloadKeyPressed();
    void SaveAsKeyPressed();

    // ---- Images page state ----
    // The picture last drawn by ShowImage; a load does not reset it.
    std::int32_t CurrentImage = 0;

    // ---- Languages page state ----
    // The slot the session lists, 0 = none since the load.
    TSessionFact<int> CurrentLanguage{[this] { return Session.Listed().Slot(); }};
    TSessionFact<bool> NoLanguageSinceLoad{[this] { return Session.Listed().Slot() == 0; }};
    int SelectedLine = 255;       // row the editor's text is written back to
    // The library's lines as the session last listed them: a row that
    // differs from its line here was retyped, and a refill keeps it.
    const std::vector<std::string>& ListedLines = Session.Listed().Listed();
    int ListTopIndex = 0;         // first visible row, kept across languages
    bool SkipNextChange = true;   // swallow the next editor change

    // ---- Handlers ----
    void load_buttonClick();
    void save_buttonClick();
    void images_buttonClick();
    void nr_editChange();
    void export_bmp_buttonClick();
    void import_bmp_buttonClick();
    void transfer_bitmap_buttonClick();
    void languages_buttonClick();
    void lang1_buttonClick();
    void lang2_buttonClick();
    void lang3_buttonClick();
    void lang4_buttonClick();
    void lang5_buttonClick();
    void LanguageListBoxClick();
    void edt_line_maskeditChange();
    void transfer_language_buttonClick();

    // ---- The document's state in the views ----
    // Called after every change of the document's bytes (a transfer, an undo,
    // a redo): brings the views in line with the document: the picture shown
    // is drawn again, the language list shown filled again from the
    // session's rows (keeping its first visible row), the hex view, the
    // status line and the note of retyped lines.
    void LibBytesChanged();
    // True while there are changes that a save would keep (the session's word).
    bool IsModified() const;
    // The session's questions before `leave`, asked one after the other; true
    // when the user may go on. A Transfer answer transfers the retyped lines,
    // a Save answer saves to the window's file. For a reload, `reread` is the
    // file as it is now on disk.
    bool MayLeave(TLeave leave, const TLibFile* reread = nullptr);
    // The question in the window's words and language, and the answer chosen.
    TAnswer Ask(const TQuestion& question);
    // Rows of the list whose text differs from the line in the library.
    int PendingLineCount() const;
    void ShowPendingLineEdits();
    void UpdateStatusLine();
    // "Quorvane   ->  " and the window's file, with " *" while modified.
    void UpdateCaption();
    void ShowDocumentInHexView();
    // The hex view's tints and tooltips from the map of the document's bytes,
    // and the place under its cursor in the status line while it has the
    // focus (HexViewMap.cpp).
    void ShowMapInHexView();
    void HexPlaceChanged();
    QString HexPlace;
    // The hex view's signal reaches HexPlaceChanged through this object,
    // which is destroyed before HexPlace (members go in reverse order) and
    // so before the window's widgets are taken down and their focus moves.
    QObject HexPlaceWatch;

    // ---- Steps ----
    // The load after the session took the file: caption, page resets and the
    // hex view.
    void ShowLoadedLib();
    // The session took the library read: shown, or an error box and nothing
    // changed. False when it could not be read or taken.
    bool TakeReadLib(const QString& fileName, const TFileResult& read);
    void ClearHexView();
    void ShowHexView();
    void ShowImagesView();
    void ShowImage(int n);
    void ApplyScaling(TImage* full, TImage* scaled, TLabel* label, int w, int h);
    void DiscardImport();
    void ResetLanguagesPage();
    // What a load leaves on the pages, also after a refused one: no picture,
    // no import, no language list, no retyped line.
    void EmptyPages();
    bool PictureImported() const;
    void ChooseLanguage(int slot);
    // The language the session lists, on its button, the transfer button
    // and in the list.
    void ShowListedLanguage();
    void FillLanguageList();
    void ResetLanguageButtonFonts();
    void SetLineEditorMask();

    // ---- Undo and the modified state (History.cpp) ----
    // The session's history for the Edit menu: one command per step, each
    // undoing and redoing it through the session; clean at the last load or
    // successful save.
    QUndoStack UndoStack;
    // After the session recorded a transfer: its step onto the stack, named
    // in the Edit menu ("transfer of picture 5").
    void PushRecordedStep();
    void RedrawShownPicture();
    void RefillLanguageList();

    // ---- Keys, drops and the file given at start (DesktopHabits.cpp) ----
    // The load of `fileName` as if it had been chosen in the open dialog;
    // false when the file could not be read (the window as it was).
    bool LoadLibFile(const QString& fileName);
    // The import of `fileName` as if it had been chosen in the import dialog.
    void ImportPicture(const QString& fileName);
    // The question, then the load of a library dropped on the window.
    void LoadDroppedLib(const QString& fileName);
    // `quorvane FILE`: the application's arguments, the program first.
    void OpenAtStart(const QStringList& arguments);
    void UndoKeyPressed();
    void RedoKeyPressed();
    void LoadKeyPressed();
    void SaveKeyPressed();
    // True for a picture file dropped at `pos` (window coordinates) that the
    // images page would import.
    bool DropImports(const QString& fileName, const QPoint& pos) const;

    // ---- Words for refusals (Refusals.cpp) ----
    // Why the imported picture cannot go into picture CurrentImage now;
    // empty when it can.
    QString TransferRefusal() const;
    // Shows TransferRefusal under the transfer button while it is off.
    void ShowTransferNote();
    // Why the images page has no picture to export; empty when it has one.
    QString ExportRefusal() const;
    void ShowLineNote(const QString& why);

    // ---- The languages page for translators (TranslatorAids.cpp) ----
    // The caption above the line editor and the english line under it, from
    // the selected line as the library holds it now.
    void ShowSelectedLineCaptions();
    // A font for the list and the editor in which every position of a line
    // of the library's width is seen.
    void FitLineFont();

    // ---- Menu bar, views and help (MenuBar.cpp, Views.cpp, HelpDialogs.cpp) ----
    TWindowMenu* Menu = nullptr;
    // Brings every menu entry's enabled state and text in line with what
    // its action can do now.
    void UpdateMenu();
    // View > Hex View: the hex view again, showing the document as it is now.
    void ShowHexViewAgain();
    // The libraries opened last, newest first, at most 8.
    QStringList RecentFiles() const;
    void OpenRecent(const QString& fileName);
    void ShowKeyboardShortcuts();
    void ShowAbout();
    // View > Hex View Colours: the legend of the hex view's tints (HexLegend.cpp).
    void ShowHexLegend();
    // View > Show Bytes: the hex view with the bytes of the picture or the
    // line the page shows selected (ShowBytes.cpp).
    void ShowBytesOfShownPart();
    bool CanShowBytes() const;
    // File > Compare with File on Disk, and the "Show changes" answer before
    // the window's file is replaced: what differs between the library shown
    // here and the file on disk (ChangesDialog.cpp).
    void CompareWithFileOnDisk();

    // ---- The window at any size (WindowLayout.cpp) ----
    // As the program starts: the size, place and view of the last run, the
    // window brought back onto the screen should it no longer fit there.
    void RestoreWindowState();
    // As the window closes: its size, place and view for the next run.
    void SaveWindowState() const;
    // View > 32 Bytes per Row: chosen, the hex view shows 32 bytes per row
    // wherever its width lets it see them whole, 16 elsewhere.
    bool WideHexRows = false;
    void SetWideHexRows(bool wide);
    bool WideHexRowsFit() const;
    void ToggleFullScreen();
    // The shown picture and the import drawn again for their halves' size.
    void RescalePictures();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateMenuBar();
    void CreateRefusalNotes();
    void CreateTranslatorAids();
    void SetAccessibleNames();
    void RememberRecentFile(const QString& fileName);
    void FillRecentMenu();
    void CreateShortcuts();
    // The form description: creates the controls with their positions,
    // captions, fonts, states and tab order, and connects their events.
    void CreateTopBar();
    void SetTopBarTabOrder();
    // How a control takes its share of the window beyond the form's size:
    // its left edge and width move by these parts of the extra width, its
    // top and height by those of the extra height. A control that sizes
    // itself to its caption only moves (by its right edge when RightAligned).
    struct TGrowth {
        QWidget* Control;
        QRect AtFormSize;
        double Left, Width, Top, Height;
        bool KeepsOwnSize = false;
        bool RightAligned = false;
    };
    std::vector<TGrowth> Growing;
    QSize FormSize;
    QSize LaidOutExtra{0, 0};
    // The view of the last run, shown after the first load of this one.
    QString RememberedView;
    void MakeResizable();
    // The colours of the hex view, the notice and the notes, readable on the
    // palette's background, light or dark (ReadableColours.cpp).
    void ColourTexts();
    void LayOutForm();
    void ShowRememberedView();
    void CreateImagesPage();
    void CreateLanguagesPage();
};

}  // namespace quorvane::ui
