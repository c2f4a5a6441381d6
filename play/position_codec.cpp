// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "play/position_codec.h"

#include <stdexcept>

#include "levels/byte_packing.h"

namespace {

// A layer's changed cells are listed one byte each while that is shorter
// than a bit for every cell.
constexpr int kMaskBytes = (kGridCells + 7) / 8;

}  // namespace

// Numbers the codes that packed cells refer to. The malformed codes of the start follow the
// two-digit ones in the order met, floor layer first, and indexOf searches the list built so far,
// so a repeated code is added once.
PositionCodec::PositionCodec(const Board& start) : start_(start)
{
    for (int value = 0; value < kCodeValues; ++value) codes_.push_back(Code::of(value));
    for (const auto* layer : {&start.lv0, &start.lv1})
        for (int cell = 0; cell < kGridCells; ++cell) {
            const Code c = (*layer)[cell];
            if (!c.isTwoDigit() && indexOf(c) < 0) codes_.push_back(c);
        }
    // 256 codes still fit one byte, as indices 0 to 255.
    wide_ = codes_.size() > 256;
}

int PositionCodec::indexOf(Code c) const
{
    if (c.isTwoDigit()) return c.value();
    // Entries below kCodeValues are skipped because two-digit codes have already returned.
    for (std::size_t k = kCodeValues; k < codes_.size(); ++k)
        if (codes_[k] == c) return static_cast<int>(k);
    return -1;
}

PlayValues PositionCodec::valuesOf(const GameState& g)
{
    PlayValues values{};
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = kPlayValues[k].get(g);
    return values;
}

// Only the board is filled in: the play values stay 0 and no cell is marked changed.
Position PositionCodec::start() const
{
    Position p;
    p.board = start_;
    return p;
}

// The order written here, play values, then objects, then floors, is the order unpack reads.
void PositionCodec::pack(const GameState& g, const CellSet& mayDiffer, std::vector<std::uint8_t>& out) const
{
    out.clear();
    // Zigzag maps small negative numbers to small unsigned ones, so they stay short as varints
    // too.
    for (const PlayValue& v : kPlayValues) putVarint(zigzag(v.get(g)), out);
    std::uint8_t objects[kGridCells];
    std::uint8_t floors[kGridCells];
    int nObjects = 0;
    int nFloors = 0;
    const Board& b = g.board();
    mayDiffer.forEach([&](int cell) {
        if (!(b.lv1[cell] == start_.lv1[cell])) objects[nObjects++] = static_cast<std::uint8_t>(cell);
        if (!(b.lv0[cell] == start_.lv0[cell])) floors[nFloors++] = static_cast<std::uint8_t>(cell);
    });
    packLayer(objects, nObjects, b.lv1, out);
    packLayer(floors, nFloors, b.lv0, out);
}

void PositionCodec::packLayer(const std::uint8_t* cells, int n, const std::array<Code, kCells>& layer,
                              std::vector<std::uint8_t>& out) const
{
    out.push_back(static_cast<std::uint8_t>(n));
    // The mask takes 29 bytes, so up to 28 cells are listed singly and from 29 on the mask is
    // used. The count written first tells unpackLayer which form follows.
    if (n < kMaskBytes) {
        out.insert(out.end(), cells, cells + n);
    } else {
        std::uint8_t mask[kMaskBytes] = {};
        // Cell 10 sets bit 2 of byte 1. The mask keeps no order and is read back by rising cell
        // number, so the cells must arrive in that order for the codes below to match them.
        for (int k = 0; k < n; ++k) mask[cells[k] / 8] |= static_cast<std::uint8_t>(1u << (cells[k] % 8));
        out.insert(out.end(), mask, mask + kMaskBytes);
    }
    for (int k = 0; k < n; ++k) {
        const int index = indexOf(layer[cells[k]]);
        if (index < 0) throw std::logic_error("a tile code appeared that the level never held");
        // High byte first: index 300 is written as 1, then 44.
        if (wide_) out.push_back(static_cast<std::uint8_t>(index >> 8));
        out.push_back(static_cast<std::uint8_t>(index));
    }
}

// The bytes must come from a codec with the same start board, because unlisted cells are taken
// from start_ and code numbers from codes_. What p held before is overwritten, so one Position can
// be reused.
const std::uint8_t* PositionCodec::unpack(const std::uint8_t* data, Position& p) const
{
    for (int& value : p.values) value = unzigzag(getVarint(data));
    p.board = start_;
    p.changed.clear();
    data = unpackLayer(data, p.board.lv1, p.changed);
    return unpackLayer(data, p.board.lv0, p.changed);
}

const std::uint8_t* PositionCodec::unpackLayer(const std::uint8_t* data, std::array<Code, kCells>& layer,
                                               CellSet& changed) const
{
    const int n = *data++;
    std::uint8_t cells[kGridCells];
    if (n < kMaskBytes) {
        for (int k = 0; k < n; ++k) cells[k] = data[k];
        data += n;
    } else {
        int k = 0;
        for (int cell = 0; cell < kGridCells; ++cell)
            if (data[cell / 8] & (1u << (cell % 8))) cells[k++] = static_cast<std::uint8_t>(cell);
        data += kMaskBytes;
    }
    for (int k = 0; k < n; ++k) {
        int index = *data++;
        if (wide_) index = index << 8 | *data++;
        layer[cells[k]] = codes_[static_cast<std::size_t>(index)];
        // Both layers add to the same set, so it does not tell which layer of a cell differs.
        changed.add(cells[k]);
    }
    return data;
}

void PositionCodec::restore(GameState& g, const CellSet& mayDiffer, const Position& p)
{
    mayDiffer.forEach([&](int cell) {
        const Board& b = g.board();
        // Cells that already match are skipped, which saves their redraw; setCell keeps the code
        // counts right for the others.
        if (!(b.lv0[cell] == p.board.lv0[cell]) || !(b.lv1[cell] == p.board.lv1[cell]))
            g.setCell(cell, p.board.lv0[cell], p.board.lv1[cell]);
    });
    for (std::size_t k = 0; k < p.values.size(); ++k) kPlayValues[k].set(g, p.values[k]);
}

bool PositionCodec::holds(const GameState& g, const CellSet& mayDiffer, const Position& p)
{
    // The few play values are compared before any cell is looked at.
    if (valuesOf(g) != p.values) return false;
    bool same = true;
    const Board& b = g.board();
    mayDiffer.forEach([&](int cell) {
        // The walk visits the remaining cells even after a mismatch, but same being false then
        // skips their comparisons.
        same = same && b.lv0[cell] == p.board.lv0[cell] && b.lv1[cell] == p.board.lv1[cell];
    });
    return same;
}
