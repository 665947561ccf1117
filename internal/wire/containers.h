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
    if (!present) this->clear();
  }
  bool operator==(const Map& other) const {
    return Present() == other.Present() && static_cast<const std::map<std::string, T>&>(*this) ==
                                               static_cast<const std::map<std::string, T>&>(other);
  }

 private:
  bool present_ = false;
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
