// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hex view: a copy of a byte buffer shown as lines of BytesPerLine bytes,
// each line an offset, one hex column per byte and a character column in the
// single-byte code page. It is a viewer: the user moves the cursor, selects
// (Ctrl+A all) and copies the selection, or the byte under the cursor, as hex
// text (Ctrl+C); typing and deleting are
// refused, since the library's layout is fixed and nothing reads the view back.
// The window shows the document's current bytes in it after every change.
//
// It stays instant on libraries of several megabytes: the bytes are held once,
// in one vector; only the rows on screen are painted; the scroll bar counts
// rows, so even a 2 GiB buffer stays inside its int range.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace quorvane::ui {

class THexEditor : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit THexEditor(QWidget* parent = nullptr);

    // Settings; the form gives its own values. Changing one takes effect at
    // the next paint (call Refresh, or set them before the control is shown).
    struct TColors {
        QColor Background;
        QColor PositionBackground;  // the cursor's byte while the control has the focus
        QColor PositionText;
        QColor ChangedBackground;   // bytes the last ShowBytes changed
        QColor ChangedText;
        QColor CursorFrame;         // the cursor's byte in the other column, or unfocused
        QColor Offset;
        QColor OddColumn;           // first, third, ... byte of a line
        QColor EvenColumn;          // second, fourth, ...
    };
    TColors Colors;
    QString OffsetSeparator = QStringLiteral(":");
    // When set, the cursor's byte is drawn as a frame while the control does
    // not have the focus, so the position stays visible.
    bool FocusFrame = false;
    void SetBytesPerLine(int count);
    int BytesPerLine() const { return bytesPerLine_; }
    // The viewport width a line of `count` bytes needs to be seen whole.
    int LineWidth(int count) const;
    void Refresh();

    // Bytes the control holds now.
    std::int64_t DataSize() const { return std::int64_t(data_.size()); }
    const std::vector<std::uint8_t>& Data() const { return data_; }
    // True for a byte that the last ShowBytes gave a new value.
    bool Changed(std::int64_t offset) const;

    // The selection runs from SelStart to SelEnd, in either order, both
    // included; there is none until both are set (-1 means unset). Each
    // setter throws EToolkitError ("Invalid SelStart" / "Invalid SelEnd") for
    // an offset outside the bytes held.
    void SetSelStart(std::int64_t offset);
    void SetSelEnd(std::int64_t offset);
    std::int64_t SelStart() const { return selStart_; }
    std::int64_t SelEnd() const { return selEnd_; }
    bool HasSelection() const { return selStart_ >= 0 && selEnd_ >= 0; }

    // Removes the selected bytes; does nothing without a selection.
    void DeleteSelection();

    // Inserts a copy of `count` bytes at `offset` (0 .. DataSize()); any other
    // offset or a negative count throws EToolkitError.
    void InsertBytes(std::int64_t offset, const std::uint8_t* bytes, std::int64_t count);

    // Moves the cursor to `offset` from the start, limited to the bytes held,
    // and scrolls it into view; does nothing when empty.
    void Seek(std::int64_t offset);
    std::int64_t CursorOffset() const { return cursor_; }

    // Replaces the bytes held by `count` new ones, keeping the cursor, the
    // selection and the first visible row wherever they still lie inside.
    // When the count is the same, the bytes whose value differs from the one
    // shown before are marked as changed until the next ShowBytes or Clear.
    void ShowBytes(const std::uint8_t* bytes, std::int64_t count);

    // The selected bytes as hex text, "0A 1B 2C"; empty without a selection.
    QString SelectionAsHex() const;
    // Ctrl+A: selects every byte held.
    void SelectAll();
    // Ctrl+C: puts the selection on the clipboard as hex text, or, with no
    // selection, the byte under the cursor; nothing when empty.
    void CopyToClipboard() const;
    // What a screen reader says of the cursor: "offset 0x1F, byte 0x41".
    QString CursorDescription() const;

    // Empties the control and releases its memory; never fails.
    void Clear();

    // Tints behind the bytes: runs in offset order, each from its Offset up
    // to the next run's; an invalid colour leaves the background. The
    // cursor, the selection and changed bytes are drawn over them. Emptying
    // the control drops them, and DescribePlace.
    struct TTint {
        std::int64_t Offset;
        QColor Colour;
    };
    void SetTints(std::vector<TTint> tints);
    const std::vector<TTint>& Tints() const { return tints_; }
    // The words for what lies at a byte, shown as the tooltip over it and
    // given by CursorPlace; none while unset.
    std::function<QString(std::int64_t)> DescribePlace;
    // What lies at the cursor once the user has moved it with the keys or
    // the mouse since the bytes were put in, while the control has the
    // focus; empty otherwise.
    QString CursorPlace() const;

    // What row `row` shows, as one line of fixed-width characters: the offset
    // and separator, a blank, the hex pairs each followed by a blank, and the
    // characters. Painting draws exactly these characters, cell by cell.
    QString LineText(std::int64_t row) const;
    std::int64_t RowCount() const { return (DataSize() + bytesPerLine_ - 1) / bytesPerLine_; }
    std::int64_t TopRow() const;
    // The cell of byte `offset` in the hex or character column, in viewport
    // coordinates (it may lie outside the viewport).
    QRect HexCellRect(std::int64_t offset) const;
    QRect CharCellRect(std::int64_t offset) const;

signals:
    // The cursor moved, the bytes changed or the focus came or went: what
    // CursorPlace says may have changed.
    void CursorPlaceChanged();

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Character-grid columns of a line.
    int OffsetDigits() const;
    int HexColumn() const { return OffsetDigits() + int(OffsetSeparator.size()) + 1; }
    int CharColumn() const { return HexColumn() + 3 * bytesPerLine_; }
    int LineColumns() const { return CharColumn() + bytesPerLine_; }
    int VisibleRows() const;
    QRect CellRect(std::int64_t offset, int column, int widthInColumns) const;

    void UpdateMetrics();
    void UpdateScrollBars();
    void MoveCursor(std::int64_t offset, bool extendSelection);
    void EnsureCursorVisible();
    std::int64_t OffsetAt(const QPoint& viewportPos) const;
    void ClearSelection() { selStart_ = selEnd_ = -1; }
    bool Selected(std::int64_t offset) const;
    // Called whenever the cursor or the bytes change: the description a
    // screen reader reads follows the cursor.
    void CursorMoved();

    std::vector<std::uint8_t> data_;
    // One flag per byte, allocated only when ShowBytes changed a byte.
    std::vector<bool> changed_;
    std::vector<TTint> tints_;
    bool cursorMovedByUser_ = false;
    int bytesPerLine_ = 16;
    std::int64_t selStart_ = -1;
    std::int64_t selEnd_ = -1;
    std::int64_t cursor_ = 0;
    std::int64_t dragAnchor_ = -1;
    int charWidth_ = 8;
    int rowHeight_ = 16;
    int ascent_ = 12;
};

}  // namespace quorvane::ui
