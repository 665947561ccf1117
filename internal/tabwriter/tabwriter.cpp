#include "internal/tabwriter/tabwriter.h"

#include <ostream>

namespace tessocli::tabwriter {
namespace {

// While flushing, laid-out text goes out in pieces of about this size: the
// layout is never held twice.
constexpr std::size_t kWriteBytes = 64 * 1024;

// Characters in UTF-8 text; each byte of an invalid sequence counts as one.
std::size_t RuneCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
    if (i + length > text.size()) length = 1;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        length = 1;
        break;
      }
    }
    i += length;
  }
  return count;
}

}  // namespace

Writer::Writer(std::ostream& out, int minwidth, int tabwidth, int padding, char padchar)
    : out_(out),
      minwidth_(static_cast<std::size_t>(minwidth)),
      tabwidth_(static_cast<std::size_t>(tabwidth)),
      padding_(static_cast<std::size_t>(padding)),
      padchar_(padchar) {
  Reset();
}

void Writer::Reset() {
  text_.clear();
  cells_.clear();
  line_starts_.assign(1, 0);
  cell_ = Cell{};
  widths_.clear();
}

void Writer::TerminateCell() {
  cell_.width = RuneCount(std::string_view(text_).substr(text_.size() - cell_.size));
  cells_.push_back(cell_);
  cell_ = Cell{};
}

void Writer::Write(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\t' && c != '\v' && c != '\n' && c != '\f') continue;
    text_.append(text.substr(start, i - start));
    cell_.size += i - start;
    start = i + 1;
    TerminateCell();
    if (c == '\n' || c == '\f') line_starts_.push_back(cells_.size());
    // A form feed ends every column block: what came before is laid out now.
    if (c == '\f') FormatBuffered();
  }
  text_.append(text.substr(start));
  cell_.size += text.size() - start;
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

std::size_t Writer::WriteLines(std::size_t pos, std::size_t line0, std::size_t line1) {
  for (std::size_t i = line0; i < line1; ++i) {
    const std::size_t cells = CellCount(i);
    for (std::size_t j = 0; j < cells; ++j) {
      const Cell& c = At(i, j);
      pending_.append(text_, pos, c.size);
      pos += c.size;
      if (j < widths_.size()) WritePadding(c.width, widths_[j]);
    }
    if (i + 1 < LineCount()) pending_.push_back('\n');
    if (flushing_ && pending_.size() >= kWriteBytes) WritePending();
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

void Writer::FormatBuffered() {
  // The unfinished last cell belongs to the last line.
  if (cell_.size > 0) TerminateCell();
  Format(0, 0, LineCount());
  Reset();
}

void Writer::WritePending() {
  out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
  pending_.clear();
}

Status Writer::Flush() {
  flushing_ = true;
  FormatBuffered();
  flushing_ = false;
  WritePending();
  out_.flush();
  if (!out_) return Fail("write error");
  return Ok();
}

}  // namespace tessocli::tabwriter
