#pragma once
// Lists and maps that keep "absent" apart from "present but empty": a default
// one is absent (written as null); one read from [] or {} or made with Empty()
// is present without elements; one with elements is always present.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tessocli::wire {

template <class T>
class List : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  List() = default;
  List(std::vector<T> items) : std::vector<T>(std::move(items)) {}  // present when it has elements
  static List Empty() {
    List list;
    list.present_ = true;
    return list;
  }
  bool Present() const { return present_ || !this->empty(); }
  // Absent also drops the elements.
  void SetPresent(bool present) {
    present_ = present;
    if (!present) this->clear();
  }
  bool operator==(const List& other) const {
    return Present() == other.Present() &&
           static_cast<const std::vector<T>&>(*this) == static_cast<const std::vector<T>&>(other);
  }

 private:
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
