#pragma once
// An elastic tab writer: text is split into cells at tabs, and each column of
// cells in a block of consecutive lines that have a cell in that column is
// padded to its widest cell. Everything is held until Flush.
//
//   Writer w(out, 6, 4, 3, ' ');
//   w.Write("ID\tNAME\n1\tfirst\n");
//   if (auto st = w.Flush(); !st) return st;

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "internal/errors/error.h"

namespace tessocli::tabwriter {

class Writer {
 public:
  // minwidth: the least width of a column cell, padding included; tabwidth:
  // the width of a tab when padchar is '\t'; padding: added to the widest
  // cell's width (in characters) of each column; padchar: the fill character.
  Writer(std::ostream& out, int minwidth, int tabwidth, int padding, char padchar);

  // Buffers text. A tab or vertical tab ends a cell, a newline ends a line,
  // a form feed ends a line (written as a newline) and every column block;
  // text after the last tab of a line is never padded.
  void Write(std::string_view text);

  // Formats and writes everything buffered, then empties the buffer; the
  // error of the stream is returned.
  Status Flush();

 private:
  struct Cell {
    std::size_t size = 0;   // bytes
    std::size_t width = 0;  // characters
  };

  void TerminateCell();
  // Lays out the buffered lines into pending_ and starts a new buffer.
  void FormatBuffered();
  std::size_t LineCount() const { return line_starts_.size(); }
  // The cells of line i.
  std::size_t CellCount(std::size_t i) const;
  const Cell& At(std::size_t i, std::size_t j) const { return cells_[line_starts_[i] + j]; }
  std::size_t Format(std::size_t pos, std::size_t line0, std::size_t line1);
  std::size_t WriteLines(std::size_t pos, std::size_t line0, std::size_t line1);
  void WritePadding(std::size_t textw, std::size_t cellw);
  void WritePending();
  void Reset();

  std::ostream& out_;
  std::size_t minwidth_;
  std::size_t tabwidth_;
  std::size_t padding_;
  char padchar_;

  std::string text_;        // the text of all cells, without the tabs and newlines
  std::vector<Cell> cells_;                // the cells of all lines, in order
  std::vector<std::size_t> line_starts_;  // index of each line's first cell; the last
                                          // line is the one being written
  Cell cell_;                // the cell being written
  std::vector<std::size_t> widths_;
  std::string pending_;      // laid-out output not yet written
  bool flushing_ = false;    // pending_ is written as it grows
};

}  // namespace tessocli::tabwriter
