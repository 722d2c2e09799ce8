// The hex view: a copy of a byte buffer shown 16 bytes a row, with hex
// offsets, one hex column per byte and a character column in the single-byte
// code page. The user may move the cursor, type hex digits over bytes, select
// and delete; nothing is ever read back into the library.
#pragma once

#include <QAbstractScrollArea>
#include <cstdint>
#include <vector>

namespace quorvane::ui {

class THexEditor : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit THexEditor(QWidget* parent = nullptr);

    // Bytes the control holds now (typing and deleting change it).
    std::int64_t DataSize() const { return std::int64_t(data_.size()); }
    const std::vector<std::uint8_t>& Data() const { return data_; }

    // The selection runs from SelStart to SelEnd inclusive. Each setter
    // throws EToolkitError ("Invalid SelStart" / "Invalid SelEnd") for an
    // offset outside the bytes held.
    void SetSelStart(std::int64_t offset);
    void SetSelEnd(std::int64_t offset);
    std::int64_t SelStart() const { return selStart_; }
    std::int64_t SelEnd() const { return selEnd_; }

    // Removes the selected bytes.
    void DeleteSelection();

    // Inserts a copy of `count` bytes at `offset`.
    void InsertBytes(std::int64_t offset, const std::uint8_t* bytes, std::int64_t count);

    // Moves the cursor to `offset` from the start; does nothing when empty.
    void Seek(std::int64_t offset);
    std::int64_t CursorOffset() const { return cursor_; }

    // Empties the control; never fails.
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::uint8_t> data_;
    std::int64_t selStart_ = -1;
    std::int64_t selEnd_ = -1;
    std::int64_t cursor_ = 0;
};

}  // namespace quorvane::ui
