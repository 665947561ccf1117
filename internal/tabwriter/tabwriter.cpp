#include "internal/tabwriter/tabwriter.h"

#include <algorithm>
#include <ostream>

namespace tessocli::tabwriter {
namespace {

// Laid-out text goes out in pieces of about this size, and held text is kept
// in pieces of this size.
constexpr std::size_t kWriteBytes = 64 * 1024;
constexpr std::size_t kPieceBytes = 64 * 1024;

// The bytes of the UTF-8 sequence that b begins; 1 for a byte that begins none.
int SequenceLength(unsigned char b) {
  return b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
}

}  // namespace

void Writer::RuneCounter::Add(std::string_view text) {
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (need > 0) {
      if ((b & 0xC0) == 0x80) {
        if (++have == need) {
          ++count;
          need = have = 0;
        }
        continue;
      }
      // Cut short: the bytes seen count one each, and b begins anew.
      count += static_cast<std::size_t>(have);
      need = have = 0;
    }
    const int length = SequenceLength(b);
    if (length == 1) {
      ++count;
    } else {
      need = length;
      have = 1;
    }
  }
}

void Writer::HeldText::Append(std::string_view text) {
  while (!text.empty()) {
    if (pieces_.empty() || pieces_.back().size() == kPieceBytes) {
      pieces_.emplace_back().reserve(kPieceBytes);
    }
    std::string& piece = pieces_.back();
    const std::size_t n = std::min(text.size(), kPieceBytes - piece.size());
    piece.append(text.substr(0, n));
    text.remove_prefix(n);
  }
}

std::string_view Writer::HeldText::Stretch(std::size_t pos, std::size_t size) const {
  const std::string& piece = pieces_[pos / kPieceBytes];
  const std::size_t offset = pos % kPieceBytes;
  return std::string_view(piece).substr(offset, std::min(size, piece.size() - offset));
}

void Writer::HeldText::Clear() {
  if (pieces_.size() > 1) pieces_.resize(1);
  if (!pieces_.empty()) pieces_.front().clear();
}

Writer::Writer(std::ostream& out, int minwidth, int tabwidth, int padding, char padchar)
    : out_(out),
      minwidth_(static_cast<std::size_t>(minwidth)),
      tabwidth_(static_cast<std::size_t>(tabwidth)),
      padding_(static_cast<std::size_t>(padding)),
      padchar_(padchar) {
  Reset();
}

void Writer::Reset() {
  text_.Clear();
  cells_.clear();
  line_starts_.assign(1, 0);
  cell_ = Cell{};
  cell_width_ = RuneCounter{};
  widths_.clear();
}

void Writer::AddText(std::string_view text) {
  text_.Append(text);
  cell_.size += text.size();
  cell_width_.Add(text);
}

void Writer::TerminateCell() {
  cell_.width = cell_width_.Total();
  cells_.push_back(cell_);
  cell_ = Cell{};
  cell_width_ = RuneCounter{};
}

Status Writer::Write(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\t' && c != '\v' && c != '\n' && c != '\f') continue;
    AddText(text.substr(start, i - start));
    start = i + 1;
    TerminateCell();
    if (c != '\n' && c != '\f') continue;
    const bool tab_free = CellCount(LineCount() - 1) == 1;
    line_starts_.push_back(cells_.size());
    // A line without a tab widens no column, so nothing above it waits for
    // a later line; a form feed ends every block outright.
    if (tab_free || c == '\f') LayOutHeld();
  }
  AddText(text.substr(start));
  WritePending();
  return StreamStatus();
}

std::size_t Writer::CellCount(std::size_t i) const {
  const std::size_t end = i + 1 < line_starts_.size() ? line_starts_[i + 1] : cells_.size();
  return end - line_starts_[i];
}

void Writer::WritePadding(std::size_t textw, std::size_t cellw) {
  if (padchar_ == '\t') {
    // Tabs as padding: the cell is rounded up to whole tab stops.
    if (tabwidth_ == 0) return;
    cellw = (cellw + tabwidth_ - 1) / tabwidth_ * tabwidth_;
    const std::size_t n = cellw > textw ? cellw - textw : 0;
    pending_.append((n + tabwidth_ - 1) / tabwidth_, '\t');
    return;
  }
  if (cellw > textw) pending_.append(cellw - textw, padchar_);
}

void Writer::WriteHeldText(std::size_t pos, std::size_t size) {
  while (size > 0) {
    const std::string_view stretch = text_.Stretch(pos, size);
    pending_.append(stretch);
    pos += stretch.size();
    size -= stretch.size();
    if (pending_.size() >= kWriteBytes) WritePending();
  }
}

std::size_t Writer::WriteLines(std::size_t pos, std::size_t line0, std::size_t line1) {
  for (std::size_t i = line0; i < line1; ++i) {
    const std::size_t cells = CellCount(i);
    for (std::size_t j = 0; j < cells; ++j) {
      const Cell& c = At(i, j);
      WriteHeldText(pos, c.size);
      pos += c.size;
      if (j < widths_.size()) WritePadding(c.width, widths_[j]);
    }
    if (i + 1 < LineCount()) pending_.push_back('\n');
    if (pending_.size() >= kWriteBytes) WritePending();
  }
  return pos;
}

// The classic elastic tabstop recursion: a column block is a run of lines
// that all have a cell in the current column; its width is fixed, then the
// columns to its right are formatted within that run.
std::size_t Writer::Format(std::size_t pos, std::size_t line0, std::size_t line1) {
  const std::size_t column = widths_.size();
  for (std::size_t i = line0; i < line1; ++i) {
    if (column + 1 >= CellCount(i)) continue;
    pos = WriteLines(pos, line0, i);
    line0 = i;
    std::size_t width = minwidth_;
    for (; i < line1; ++i) {
      if (column + 1 >= CellCount(i)) break;
      width = std::max(width, At(i, column).width + padding_);
    }
    widths_.push_back(width);
    pos = Format(pos, line0, i);
    widths_.pop_back();
    line0 = i;
    if (i == line1) break;
  }
  return WriteLines(pos, line0, line1);
}

void Writer::LayOutHeld() {
  // The unfinished last cell belongs to the last line.
  if (cell_.size > 0) TerminateCell();
  Format(0, 0, LineCount());
  Reset();
}

void Writer::WritePending() {
  if (pending_.empty()) return;
  out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
  pending_.clear();
}

Status Writer::StreamStatus() const {
  if (!out_) return Fail("write error");
  return Ok();
}

Status Writer::Flush() {
  LayOutHeld();
  WritePending();
  out_.flush();
  return StreamStatus();
}

}  // namespace tessocli::tabwriter
