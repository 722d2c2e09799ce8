// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HexEditor.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "ui/toolkit/Contrast.h"
#include "ui/toolkit/Errors.h"
#include "ui/toolkit/Text.h"

namespace quorvane::ui {

namespace {

// Shows a block of bytes as rows of offset, hex digits and characters, with a cursor, a selection,
// marks on changed bytes and background tints. It holds its own copy of the bytes, and no key or
// mouse action alters them; only calls from the program do. Layout is counted in character columns
// and rows, and the same cell geometry serves painting, tooltips and, in reverse, finding the byte
// under the mouse. Code that changes the bytes or the row length must update the scroll bars and
// then refresh, which repaints and tells listeners about the cursor.
constexpr int Margin = 3;  // pixels between the frame and the first column

// Only the low four bits count, so callers pass byte >> 4 for the first digit and the whole byte
// for the second: 0xA7 gives A, then 7.
QChar HexDigit(int value) { return QLatin1Char("0123456789ABCDEF"[value & 0xF]); }

// Control characters have no glyph; the column shows a dot for them.
QChar Shown(std::uint8_t byte) {
    const QChar c = ByteToQChar(byte);
    return c.isPrint() ? c : QLatin1Char('.');
}

}  // namespace

// The colours are filled by position, so their order here must match the order of the fields. They
// are copies of the palette at construction, while paintEvent asks the palette afresh for the
// selection's colours.
THexEditor::THexEditor(QWidget* parent) : QAbstractScrollArea(parent) {
    const QPalette p = palette();
    Colors = {p.color(QPalette::Base), p.color(QPalette::Highlight), p.color(QPalette::HighlightedText),
              p.color(QPalette::AlternateBase), p.color(QPalette::Text), p.color(QPalette::Text),
              p.color(QPalette::Text), p.color(QPalette::Text), p.color(QPalette::Text)};
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // paintEvent fills the whole viewport itself, so Qt need not clear it first.
    viewport()->setAutoFillBackground(false);
    UpdateMetrics();
}

// At least one byte per line, because the count is a divisor throughout the layout. The scroll
// position is a row number, so after a change the top row may start at another byte.
void THexEditor::SetBytesPerLine(int count) {
    bytesPerLine_ = std::max(1, count);
    UpdateScrollBars();
    Refresh();
}

// The pixels a line of `count` bytes needs, whatever the current row length. Each byte takes four
// columns, three in the hex part and one in the character part, so 16 bytes add 64 columns to
// those before the hex digits.
int THexEditor::LineWidth(int count) const {
    const int columns = HexColumn() + 4 * std::max(1, count);
    return 2 * Margin + (columns + 1) * charWidth_;
}

// Also emits CursorPlaceChanged, even when the cursor has not moved: a listener must not take the
// signal as proof of a move.
void THexEditor::Refresh() {
    CursorMoved();
    viewport()->update();
}

// An empty changed_ means that no byte is marked, so an offset past its end is simply unchanged.
bool THexEditor::Changed(std::int64_t offset) const {
    return offset >= 0 && std::size_t(offset) < changed_.size() && changed_[std::size_t(offset)];
}

// Sets one end only. The ends are inclusive and may stand in either order, since readers take the
// smaller and the larger of the two.
void THexEditor::SetSelStart(std::int64_t offset) {
    if (offset < 0 || offset >= DataSize()) throw EToolkitError("Invalid SelStart");
    selStart_ = offset;
    Refresh();
}

void THexEditor::SetSelEnd(std::int64_t offset) {
    if (offset < 0 || offset >= DataSize()) throw EToolkitError("Invalid SelEnd");
    selEnd_ = offset;
    Refresh();
}

// Both ends are included, hence the + 1 when erasing. changed_ is cut at the same place, so that
// its marks stay with their bytes.
void THexEditor::DeleteSelection() {
    if (!HasSelection()) return;
    const std::int64_t from = std::min(selStart_, selEnd_), to = std::max(selStart_, selEnd_);
    data_.erase(data_.begin() + from, data_.begin() + to + 1);
    if (!changed_.empty()) changed_.erase(changed_.begin() + from, changed_.begin() + to + 1);
    if (data_.empty()) {
        // An emptied view keeps no memory of the library it showed.
        std::vector<std::uint8_t>().swap(data_);
        std::vector<bool>().swap(changed_);
        std::vector<TTint>().swap(tints_);
        DescribePlace = nullptr;
    }
    ClearSelection();
    // The cursor goes to where the deleted range began, or to the new last byte: deleting 7 to 9
    // of ten bytes leaves seven, and the cursor lands on 6. An empty view has it at 0.
    cursor_ = std::clamp<std::int64_t>(from, 0, std::max<std::int64_t>(DataSize() - 1, 0));
    UpdateScrollBars();
    Refresh();
}

// An offset equal to the size appends. Inserted bytes count as unchanged, and the cursor keeps its
// offset, not its byte. `bytes` must not point into data_, which may move while it grows.
void THexEditor::InsertBytes(std::int64_t offset, const std::uint8_t* bytes, std::int64_t count) {
    if (offset < 0 || offset > DataSize() || count < 0) throw EToolkitError("Invalid insert position");
    if (data_.empty()) cursorMovedByUser_ = false;  // new bytes: nothing pointed at yet
    data_.insert(data_.begin() + offset, bytes, bytes + count);
    if (!changed_.empty()) changed_.insert(changed_.begin() + offset, std::size_t(count), false);
    UpdateScrollBars();
    Refresh();
}

// A move by the program: unlike MoveCursor it leaves the selection alone and does not set
// cursorMovedByUser_, so on its own it gives CursorPlace nothing to say.
void THexEditor::Seek(std::int64_t offset) {
    if (data_.empty()) return;
    cursor_ = std::clamp<std::int64_t>(offset, 0, DataSize() - 1);
    EnsureCursorVisible();
    Refresh();
}

// Replaces the bytes while keeping the view's place, and marks what differs from the bytes shown
// before. Marks are made only if the size is the same, since otherwise offsets no longer line up.
// Marks from an earlier call are dropped.
void THexEditor::ShowBytes(const std::uint8_t* bytes, std::int64_t count) {
    if (count < 0) throw EToolkitError("Invalid byte count");
    const int topRow = verticalScrollBar()->value();
    std::vector<bool> changed;
    if (count == DataSize()) {
        for (std::int64_t i = 0; i < count; ++i) {
            if (data_[std::size_t(i)] == bytes[i]) continue;
            // Allocated at the first difference: 10 20 30 followed by 10 25 30 marks only offset
            // 1, while equal bytes leave the vector empty.
            if (changed.empty()) changed.resize(std::size_t(count), false);
            changed[std::size_t(i)] = true;
        }
    }
    // Must follow the comparison, which needs the old bytes.
    data_.assign(bytes, bytes + count);
    changed_.swap(changed);
    if (selStart_ >= count || selEnd_ >= count) ClearSelection();
    cursor_ = std::clamp<std::int64_t>(cursor_, 0, std::max<std::int64_t>(count - 1, 0));
    // Ends a drag in progress: its anchor belonged to the old bytes, and mouse moves are ignored
    // until the next press.
    dragAnchor_ = -1;
    UpdateScrollBars();
    // A row number past the new range is clamped by the scroll bar.
    verticalScrollBar()->setValue(topRow);
    Refresh();
}

QString THexEditor::SelectionAsHex() const {
    if (!HasSelection()) return {};
    const std::int64_t from = std::min(selStart_, selEnd_), to = std::max(selStart_, selEnd_);
    QString text;
    // Two digits and a space for each byte, one space more than is used: three bytes reserve nine
    // characters and fill eight, as in "1F A0 07".
    text.reserve(qsizetype(3 * (to - from + 1)));
    for (std::int64_t i = from; i <= to; ++i) {
        if (i > from) text += QLatin1Char(' ');
        text += HexDigit(data_[std::size_t(i)] >> 4);
        text += HexDigit(data_[std::size_t(i)]);
    }
    return text;
}

// The cursor stays where it is, so the view does not scroll.
void THexEditor::SelectAll() {
    if (data_.empty()) return;
    selStart_ = 0;
    selEnd_ = DataSize() - 1;
    Refresh();
}

// Without a selection the byte under the cursor is copied, in the same two-digit form.
void THexEditor::CopyToClipboard() const {
    if (data_.empty()) return;
    if (HasSelection()) {
        QGuiApplication::clipboard()->setText(SelectionAsHex());
        return;
    }
    const std::uint8_t b = data_[std::size_t(cursor_)];
    QGuiApplication::clipboard()->setText(QString(HexDigit(b >> 4)) + HexDigit(b));
}

// The offset is not padded and the byte always has two digits: cursor 26 on a byte of 5 reads
// "offset 0x1A, byte 0x05".
QString THexEditor::CursorDescription() const {
    if (data_.empty()) return tr("empty");
    auto hex = [](std::int64_t value, int digits) {
        return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
    };
    return tr("offset 0x%1, byte 0x%2").arg(hex(cursor_, 1), hex(data_[std::size_t(cursor_)], 2));
}

void THexEditor::CursorMoved() {
    // Set only when the text differs, so that a mere repaint announces nothing to a screen reader.
    if (const QString said = CursorDescription(); accessibleDescription() != said) setAccessibleDescription(said);
    emit CursorPlaceChanged();
}

// The tints must be sorted by Offset, since paintEvent searches them by halving. Each runs from
// its own offset up to the next one's, and the last to the end of the bytes.
void THexEditor::SetTints(std::vector<TTint> tints) {
    tints_ = std::move(tints);
    viewport()->update();
}

// Empty until the user has moved the cursor, and whenever the focus is elsewhere. The focus
// handlers refresh the view, so listeners hear when this answer may have changed.
QString THexEditor::CursorPlace() const {
    if (!cursorMovedByUser_ || !hasFocus() || !DescribePlace || data_.empty()) return {};
    return DescribePlace(cursor_);
}

bool THexEditor::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::int64_t offset = OffsetAt(help->pos());
    // OffsetAt gives a byte for any point, even in a gap or beside the row, so the two cells are
    // tested to see whether the pointer is really on it.
    const bool overByte = !data_.empty() && offset < DataSize() &&
                          (HexCellRect(offset).contains(help->pos()) || CharCellRect(offset).contains(help->pos()));
    if (DescribePlace && overByte) {
        QToolTip::showText(help->globalPos(), DescribePlace(offset), viewport(), HexCellRect(offset).united(CharCellRect(offset)));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

// Swapping with empty vectors gives their memory back, which clear() need not do. The scroll bars
// come after, since their range follows from the size.
void THexEditor::Clear() {
    std::vector<std::uint8_t>().swap(data_);
    std::vector<bool>().swap(changed_);
    std::vector<TTint>().swap(tints_);
    DescribePlace = nullptr;
    cursorMovedByUser_ = false;
    ClearSelection();
    cursor_ = 0;
    dragAnchor_ = -1;
    UpdateScrollBars();
    Refresh();
}

// ---- Layout ----

int THexEditor::OffsetDigits() const {
    // As many hex digits as the largest offset needs, at least four.
    const std::int64_t last = std::max<std::int64_t>(DataSize() - 1, 0);
    // 0x10000 bytes end at offset 0xFFFF and need four digits; one byte more needs five. The limit
    // of 16 also stops the shift before it reaches the full 64 bits, which C++ leaves undefined.
    int digits = 4;
    while (digits < 16 && (last >> (4 * digits)) != 0) ++digits;
    return digits;
}

// Starts as a line of spaces and writes each part at its fixed column, so paintEvent can cut
// pieces out by column, and a short last row stays blank after its bytes. Offset digits are set
// from the right: row 1 of 16 bytes gives 0010.
QString THexEditor::LineText(std::int64_t row) const {
    QString line(LineColumns(), QLatin1Char(' '));
    const std::int64_t first = row * bytesPerLine_;
    const int digits = OffsetDigits();
    for (int d = 0; d < digits; ++d) line[digits - 1 - d] = HexDigit(int(first >> (4 * d)));
    for (int i = 0; i < OffsetSeparator.size(); ++i) line[digits + i] = OffsetSeparator[i];
    const int hex = HexColumn(), chars = CharColumn();
    for (int i = 0; i < bytesPerLine_ && first + i < DataSize(); ++i) {
        const std::uint8_t b = data_[std::size_t(first + i)];
        line[hex + 3 * i] = HexDigit(b >> 4);
        line[hex + 3 * i + 1] = HexDigit(b);
        line[chars + i] = Shown(b);
    }
    return line;
}

// The vertical bar counts rows, while the horizontal one counts pixels.
std::int64_t THexEditor::TopRow() const { return verticalScrollBar()->value(); }

// Whole rows only: 103 pixels with rows of 20 hold five. At least one, so that paging moves the
// cursor even in a tiny window.
int THexEditor::VisibleRows() const { return std::max(1, (viewport()->height() - Margin) / rowHeight_); }

QRect THexEditor::CellRect(std::int64_t offset, int column, int widthInColumns) const {
    const std::int64_t row = offset / bytesPerLine_ - TopRow();
    const int x = Margin + column * charWidth_ - horizontalScrollBar()->value();
    // Rows far off screen are clamped: the rectangle only has to lie outside.
    const std::int64_t y = Margin + std::clamp<std::int64_t>(row, -1, VisibleRows() + 1) * rowHeight_;
    return QRect(x, int(y), widthInColumns * charWidth_, rowHeight_);
}

QRect THexEditor::HexCellRect(std::int64_t offset) const {
    // The cell takes half a character either side of its two digits, so the
    // cells of a selection join up.
    return CellRect(offset, HexColumn() + 3 * int(offset % bytesPerLine_), 3)
        .translated(-charWidth_ / 2, 0);
}

QRect THexEditor::CharCellRect(std::int64_t offset) const {
    return CellRect(offset, CharColumn() + int(offset % bytesPerLine_), 1);
}

// One digit's width serves for every column, so the layout lines up only in a fixed-pitch font.
// The minimum of 1 matters because both sizes are divisors, and the scroll bars need them set
// first.
void THexEditor::UpdateMetrics() {
    const QFontMetrics m(font());
    charWidth_ = std::max(1, m.horizontalAdvance(QLatin1Char('0')));
    rowHeight_ = std::max(1, m.height());
    ascent_ = m.ascent();
    UpdateScrollBars();
}

void THexEditor::UpdateScrollBars() {
    // 100 rows with 20 visible give a range of 0 to 80, which puts the last row at the bottom
    // edge.
    const std::int64_t hidden = std::max<std::int64_t>(0, RowCount() - VisibleRows());
    verticalScrollBar()->setRange(0, int(std::min<std::int64_t>(hidden, INT32_MAX)));
    verticalScrollBar()->setPageStep(VisibleRows());
    verticalScrollBar()->setSingleStep(1);
    const int width = 2 * Margin + (LineColumns() + 1) * charWidth_;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(charWidth_);
}

void THexEditor::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void THexEditor::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) UpdateMetrics();
    QAbstractScrollArea::changeEvent(event);
}

// ---- Painting ----

bool THexEditor::Selected(std::int64_t offset) const {
    // Both ends belong to the selection, whichever way it was made.
    return HasSelection() && offset >= std::min(selStart_, selEnd_) && offset <= std::max(selStart_, selEnd_);
}

// A byte takes the first background that applies: focused cursor, selection, changed mark, tint.
// With none of them, the fill made at the start shows through.
void THexEditor::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    painter.fillRect(viewport()->rect(), Colors.Background);
    if (data_.empty()) return;

    const QPalette& p = palette();
    const bool focused = hasFocus();
    const std::int64_t top = TopRow();
    // One row more than fits whole, for the one cut off at the bottom edge.
    const std::int64_t end = std::min(RowCount(), top + VisibleRows() + 1);
    const int hex = HexColumn(), chars = CharColumn();
    const int scrollX = horizontalScrollBar()->value();
    // The tint of the first byte on screen; later bytes walk on from it.
    auto tint = std::upper_bound(tints_.begin(), tints_.end(), top * bytesPerLine_,
                                 [](std::int64_t offset, const TTint& t) { return offset < t.Offset; });
    // Only walks forward, so offsets must be asked for in rising order, as the loops below do;
    // skipped bytes are caught up with. With tints at 0 and 100, byte 50 gets the first. A byte
    // before the first tint gets an invalid colour, meaning no fill.
    const auto tintOf = [&](std::int64_t offset) -> QColor {
        while (tint != tints_.end() && tint->Offset <= offset) ++tint;
        return tint == tints_.begin() ? QColor() : std::prev(tint)->Colour;
    };
    // Text over a tint is made readable on the tint itself (on a dark theme
    // the tints are dark too); a frame holds few pairs, so each is worked
    // out once.
    std::vector<std::pair<std::pair<QRgb, QRgb>, QColor>> readable;
    const auto readableOn = [&](const QColor& text, const QColor& tinted) {
        const std::pair key(text.rgb(), tinted.rgb());
        for (const auto& [k, colour] : readable)
            if (k == key) return colour;
        return readable.emplace_back(key, ReadableOn(text, tinted)).second;
    };

    for (std::int64_t row = top; row < end; ++row) {
        const QString line = LineText(row);
        const int y = Margin + int(row - top) * rowHeight_;
        const int baseline = y + ascent_;
        auto textAt = [&](int column, int count, const QColor& colour) {
            painter.setPen(colour);
            painter.drawText(Margin + column * charWidth_ - scrollX, baseline, line.mid(column, count));
        };
        textAt(0, hex - 1, Colors.Offset);

        for (int i = 0; i < bytesPerLine_; ++i) {
            const std::int64_t offset = row * bytesPerLine_ + i;
            if (offset >= DataSize()) break;
            const QRect hexCell = HexCellRect(offset), charCell = CharCellRect(offset);
            // Columns are named as counted from one, so index 0 is an odd column.
            QColor text = i % 2 == 0 ? Colors.OddColumn : Colors.EvenColumn;
            QColor charText = p.color(QPalette::Text);
            QColor background;  // none: the control's background
            const bool isCursor = offset == cursor_;
            if (isCursor && focused) {
                background = Colors.PositionBackground;
                text = Colors.PositionText;
            } else if (Selected(offset)) {
                background = p.color(QPalette::Highlight);
                text = charText = p.color(QPalette::HighlightedText);
            } else if (Changed(offset)) {
                background = Colors.ChangedBackground;
                text = charText = Colors.ChangedText;
            } else {
                background = tintOf(offset);
                if (background.isValid()) {
                    text = readableOn(text, background);
                    charText = readableOn(charText, background);
                }
            }
            if (background.isValid()) painter.fillRect(hexCell, background);
            if (background.isValid() && !isCursor) painter.fillRect(charCell, background);
            textAt(hex + 3 * i, 2, text);
            textAt(chars + i, 1, isCursor && focused ? p.color(QPalette::Text) : charText);

            if (isCursor) {
                painter.setPen(Colors.CursorFrame);
                painter.setBrush(Qt::NoBrush);
                // A one-pixel outline reaches one pixel past the rectangle's right and bottom, so
                // it is shrunk to stay inside the cell.
                painter.drawRect(charCell.adjusted(0, 0, -1, -1));
                if (!focused && FocusFrame) painter.drawRect(hexCell.adjusted(0, 0, -1, -1));
            }
        }
    }
}

// ---- User input ----

void THexEditor::EnsureCursorVisible() {
    // Scrolls no further than needed: with 20 rows visible from row 0, a cursor on row 30 makes
    // row 11 the top, so that row 30 is the last one shown.
    const std::int64_t row = cursor_ / bytesPerLine_;
    QScrollBar* bar = verticalScrollBar();
    if (row < bar->value())
        bar->setValue(int(row));
    else if (row >= bar->value() + VisibleRows())
        bar->setValue(int(row - VisibleRows() + 1));
}

// The common path of keys and mouse presses. Offsets out of range are clamped here, so callers may
// pass cursor_ - 1 at the first byte.
void THexEditor::MoveCursor(std::int64_t offset, bool extendSelection) {
    if (data_.empty()) return;
    cursorMovedByUser_ = true;
    offset = std::clamp<std::int64_t>(offset, 0, DataSize() - 1);
    if (extendSelection) {
        // Must read cursor_ before it moves: Shift+Right from byte 5 selects 5 and 6. An existing
        // selection keeps its start and only its end moves.
        if (!HasSelection()) selStart_ = cursor_;
        selEnd_ = offset;
    } else {
        ClearSelection();
    }
    cursor_ = offset;
    EnsureCursorVisible();
    Refresh();
}

void THexEditor::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const std::int64_t line = bytesPerLine_;
    const std::int64_t page = line * VisibleRows();
    const std::int64_t lineStart = cursor_ - cursor_ % line;
    switch (event->key()) {
    case Qt::Key_Left: MoveCursor(cursor_ - 1, shift); return;
    case Qt::Key_Right: MoveCursor(cursor_ + 1, shift); return;
    case Qt::Key_Up: MoveCursor(cursor_ - line, shift); return;
    case Qt::Key_Down: MoveCursor(cursor_ + line, shift); return;
    case Qt::Key_PageUp: MoveCursor(cursor_ - page, shift); return;
    case Qt::Key_PageDown: MoveCursor(cursor_ + page, shift); return;
    case Qt::Key_Home: MoveCursor(ctrl ? 0 : lineStart, shift); return;
    // On a short last row the line's end lies past the data, and MoveCursor brings it back to the
    // last byte.
    case Qt::Key_End: MoveCursor(ctrl ? DataSize() - 1 : lineStart + line - 1, shift); return;
    default: break;
    }
    // Typed characters, Delete and Backspace change nothing: the view is a
    // viewer. They are taken here so that they reach no other control.
    const QString typed = event->text();
    if ((!typed.isEmpty() && typed[0].isPrint()) || event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// The result may lie past the last byte, below the data or on a short row, so callers clamp or
// compare it. Points left of the hex digits count as the line's first byte, and those right of the
// characters as its last.
std::int64_t THexEditor::OffsetAt(const QPoint& pos) const {
    const int column = (pos.x() + horizontalScrollBar()->value() - Margin) / charWidth_;
    const std::int64_t row = TopRow() + std::max(0, pos.y() - Margin) / rowHeight_;
    int inLine = 0;
    if (column >= CharColumn())
        inLine = column - CharColumn();
    else if (column >= HexColumn())
        inLine = (column - HexColumn() + 1) / 3;  // a cell reaches half a character either side
    return row * bytesPerLine_ + std::clamp(inLine, 0, bytesPerLine_ - 1);
}

void THexEditor::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || data_.empty()) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // A plain press sets the fixed end for a later drag; a press with Shift leaves it and extends
    // the selection through MoveCursor.
    if (!shift) dragAnchor_ = std::clamp<std::int64_t>(OffsetAt(event->position().toPoint()), 0, DataSize() - 1);
    MoveCursor(OffsetAt(event->position().toPoint()), shift);
}

void THexEditor::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || data_.empty() || dragAnchor_ < 0) return;
    const std::int64_t offset = std::clamp<std::int64_t>(OffsetAt(event->position().toPoint()), 0, DataSize() - 1);
    // Small movements within the pressed byte are ignored, so a simple click does not select it.
    if (offset == cursor_ && !HasSelection()) return;
    // The anchor stays the start even when the pointer goes back before it.
    selStart_ = dragAnchor_;
    selEnd_ = offset;
    cursor_ = offset;
    cursorMovedByUser_ = true;
    EnsureCursorVisible();
    Refresh();
}

// The cursor is drawn differently with and without the focus, and CursorPlace depends on it too.
void THexEditor::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    Refresh();
}

void THexEditor::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    Refresh();
}

}  // namespace quorvane::ui
