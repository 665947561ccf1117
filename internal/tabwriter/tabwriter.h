#pragma once
// An elastic tab writer: text is split into cells at tabs, and each column of
// cells in a block of consecutive lines that have a cell in that column is
// padded to its widest cell. A line without a tab is in no block and so ends
// every block above it: it and the lines before it are laid out and written
// as soon as it ends. Only lines that a later line may still widen are held,
// and the line being written until it ends.
//
//   Writer w(out, 6, 4, 3, ' ');
//   if (auto st = w.Write("ID\tNAME\n1\tfirst\n"); !st) return st;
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

  // Takes text. A tab or vertical tab ends a cell, a newline ends a line,
  // a form feed ends a line (written as a newline) and every column block;
  // text after the last tab of a line is never padded. What the text ends is
  // written to the stream, whose error is returned.
  Status Write(std::string_view text);

  // Lays out and writes everything still held, then flushes the stream; the
  // error of the stream is returned.
  Status Flush();

 private:
  struct Cell {
    std::size_t size = 0;   // bytes
    std::size_t width = 0;  // characters
  };

  // Counts the characters of UTF-8 text given in pieces; each byte of an
  // invalid or unfinished sequence counts as one.
  struct RuneCounter {
    std::size_t count = 0;
    int need = 0;  // bytes of the sequence begun, 0 when none is
    int have = 0;  // bytes of it seen
    void Add(std::string_view text);
    std::size_t Total() const { return count + static_cast<std::size_t>(have); }
  };

  // The text of the held cells, in pieces of a fixed size: a long line grows
  // without being copied, so it is held about once.
  class HeldText {
   public:
    void Append(std::string_view text);
    // The longest stretch of the bytes [pos, pos + size) held in one piece.
    std::string_view Stretch(std::size_t pos, std::size_t size) const;
    // Empties the text; the first piece keeps its room.
    void Clear();

   private:
    std::vector<std::string> pieces_;  // each full but the last
  };

  void AddText(std::string_view text);
  void TerminateCell();
  // Lays out every held line into pending_ and starts holding anew.
  void LayOutHeld();
  std::size_t LineCount() const { return line_starts_.size(); }
  // The cells of line i.
  std::size_t CellCount(std::size_t i) const;
  const Cell& At(std::size_t i, std::size_t j) const { return cells_[line_starts_[i] + j]; }
  std::size_t Format(std::size_t pos, std::size_t line0, std::size_t line1);
  std::size_t WriteLines(std::size_t pos, std::size_t line0, std::size_t line1);
  // Lays out the held text [pos, pos + size) as it stands.
  void WriteHeldText(std::size_t pos, std::size_t size);
  void WritePadding(std::size_t textw, std::size_t cellw);
  // Hands pending_ to the stream.
  void WritePending();
  Status StreamStatus() const;
  void Reset();

  std::ostream& out_;
  std::size_t minwidth_;
  std::size_t tabwidth_;
  std::size_t padding_;
  char padchar_;

  HeldText text_;            // the text of the held cells, without the tabs and newlines
  std::vector<Cell> cells_;                // the cells of the held lines, in order
  std::vector<std::size_t> line_starts_;  // index of each line's first cell; the last
                                          // line is the one being written
  Cell cell_;                // the cell being written
  RuneCounter cell_width_;   // the characters of cell_ so far
  std::vector<std::size_t> widths_;
  std::string pending_;      // laid-out output not yet written
};

}  // namespace tessocli::tabwriter
