#pragma once
// Lists and maps that keep "absent" apart from "present but empty": a default
// one is absent (written as null); one read from [] or {} or made with Empty()
// is present without elements; one with elements is always present.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessocli::wire {

struct Type;

// The elements of a list that the decoder keeps as their compact JSON text
// (see compact_text.h) instead of decoded: a long answer's records take the
// room of their text, and each is decoded when it is used. Texts are kept in
// blocks of a megabyte (or of one longer element), so that growing never
// copies them.
class RawElements {
 public:
  explicit RawElements(const Type& elem) : elem_(&elem) {}

  std::size_t size() const { return ends_.size(); }
  // The text that the next element is written into; End() keeps it.
  std::string& Begin() {
    next_.clear();
    return next_;
  }
  void End();
  // Decodes element i into target, a default value of the element type. The
  // text was read from a value that decoded without error, so it decodes so
  // again.
  void DecodeInto(std::size_t i, void* target) const;

 private:
  static constexpr std::size_t kBlockSize = 1 << 20;
  std::string_view Text(std::size_t i) const;

  const Type* elem_;
  std::string next_;  // the element being written: a block never grows past what it reserved
  std::vector<std::string> blocks_;
  std::vector<std::size_t> block_starts_;  // the first element of each block
  std::vector<std::size_t> ends_;          // each element's end within its block
};

// A list of records read from a long answer may hold its elements as text
// (RawElements) until code uses them: size() and the template and JSON
// writers read them one at a time, while any other access decodes them all
// first, so that code sees a plain vector.
template <class T>
class List {
 public:
  using Vector = std::vector<T>;
  using value_type = T;
  using size_type = typename Vector::size_type;
  using difference_type = typename Vector::difference_type;
  using reference = T&;
  using const_reference = const T&;
  using iterator = typename Vector::iterator;
  using const_iterator = typename Vector::const_iterator;
  using reverse_iterator = typename Vector::reverse_iterator;
  using const_reverse_iterator = typename Vector::const_reverse_iterator;

  List() = default;
  List(std::initializer_list<T> items) : items_(items) {}
  List(Vector items) : items_(std::move(items)) {}  // present when it has elements
  template <std::input_iterator I>
  List(I first, I last) : items_(first, last) {}
  static List Empty() {
    List list;
    list.present_ = true;
    return list;
  }
  bool Present() const { return present_ || size() != 0; }
  // Absent also drops the elements.
  void SetPresent(bool present) {
    present_ = present;
    if (!present) clear();
  }

  size_type size() const { return raw_ ? raw_->size() : items_.size(); }
  bool empty() const { return size() == 0; }
  void clear() {
    raw_.reset();
    items_.clear();
  }

  // Starts keeping elements as text, in place of any held (the decoder's).
  RawElements& HoldRaw(const Type& elem) {
    items_.clear();
    auto raw = std::make_shared<RawElements>(elem);
    raw_ = raw;
    return *raw;
  }
  bool Held() const { return raw_ != nullptr; }
  // Element i: the one held, or a copy decoded from its text that lives as
  // long as the pointer.
  std::shared_ptr<const T> Element(size_type i) const {
    if (!raw_) return std::shared_ptr<const T>(std::shared_ptr<const T>(), &items_[i]);
    auto element = std::make_shared<T>();
    raw_->DecodeInto(i, element.get());
    return element;
  }

  // The elements decoded.
  const Vector& Items() const { return Decoded(); }
  Vector& Items() { return Decoded(); }

  iterator begin() { return Decoded().begin(); }
  iterator end() { return Decoded().end(); }
  const_iterator begin() const { return Decoded().begin(); }
  const_iterator end() const { return Decoded().end(); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }
  T& operator[](size_type i) { return Decoded()[i]; }
  const T& operator[](size_type i) const { return Decoded()[i]; }
  T& at(size_type i) { return Decoded().at(i); }
  const T& at(size_type i) const { return Decoded().at(i); }
  T& front() { return Decoded().front(); }
  const T& front() const { return Decoded().front(); }
  T& back() { return Decoded().back(); }
  const T& back() const { return Decoded().back(); }

  void push_back(const T& item) { Decoded().push_back(item); }
  void push_back(T&& item) { Decoded().push_back(std::move(item)); }
  template <class... A>
  T& emplace_back(A&&... args) {
    return Decoded().emplace_back(std::forward<A>(args)...);
  }
  template <class... A>
  iterator insert(A&&... args) {
    return Decoded().insert(std::forward<A>(args)...);
  }
  template <class... A>
  iterator erase(A&&... args) {
    return Decoded().erase(std::forward<A>(args)...);
  }
  template <class... A>
  void assign(A&&... args) {
    Decoded().assign(std::forward<A>(args)...);
  }
  void reserve(size_type n) { Decoded().reserve(n); }

  bool operator==(const List& other) const { return Present() == other.Present() && Items() == other.Items(); }

 private:
  Vector& Decoded() const {
    if (raw_) {
      Vector items(raw_->size());
      for (size_type i = 0; i < items.size(); ++i) raw_->DecodeInto(i, &items[i]);
      items_ = std::move(items);
      raw_.reset();
    }
    return items_;
  }

  mutable Vector items_;
  mutable std::shared_ptr<const RawElements> raw_;  // shared by copies: never changed once read
  bool present_ = false;
};

// A map also remembers the order in which a document listed its keys, so that
// a document read and written back keeps it; entries added in code have no
// place in that order. Iterating it directly gives the keys sorted.
template <class T>
class Map : public std::map<std::string, T> {
 public:
  using std::map<std::string, T>::map;
  Map() = default;
  Map(std::map<std::string, T> entries) : std::map<std::string, T>(std::move(entries)) {}
  static Map Empty() {
    Map map;
    map.present_ = true;
    return map;
  }
  bool Present() const { return present_ || !this->empty(); }
  void SetPresent(bool present) {
    present_ = present;
    if (!present) clear();
  }
  void clear() {
    std::map<std::string, T>::clear();
    read_order_.clear();
  }
  // Keys in the order read; some may since have been erased.
  const std::vector<std::string>& ReadOrder() const { return read_order_; }
  // A fresh value under key, replacing any; a new key goes last in the order read.
  T& ReadSlot(const std::string& key) {
    if (this->erase(key) == 0) read_order_.push_back(key);
    return (*this)[key];
  }
  // The order read is no part of the value.
  bool operator==(const Map& other) const {
    return Present() == other.Present() && static_cast<const std::map<std::string, T>&>(*this) ==
                                               static_cast<const std::map<std::string, T>&>(other);
  }

 private:
  bool present_ = false;
  std::vector<std::string> read_order_;
};

// Plain std::vector and std::map are always present.
template <class C>
bool ContainerPresent(const C& container) {
  if constexpr (requires { container.Present(); }) {
    return container.Present();
  } else {
    return true;
  }
}

template <class C>
void SetContainerPresent(C& container, bool present) {
  if constexpr (requires { container.SetPresent(present); }) {
    container.SetPresent(present);
  } else if (!present) {
    container.clear();
  }
}

}  // namespace tessocli::wire
