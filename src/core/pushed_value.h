#pragma once
// A value whose followers are told of it: once when they start following,
// then at every change. Settings that the window's parts show live in one of
// these, so a changed setting reaches every part that depends on it.
#include <functional>
#include <utility>
#include <vector>

namespace lorvo {

template <class T>
class PushedValue {
 public:
  explicit PushedValue(T value = T()) : value_(std::move(value)) {}
  PushedValue(const PushedValue&) = delete;
  PushedValue& operator=(const PushedValue&) = delete;

  const T& Value() const { return value_; }
  void Set(const T& value) {
    if (value == value_) return;
    value_ = value;
    for (const auto& follower : followers_) follower(value_);
  }
  // The follower is told the value now and every change after.
  void Follow(std::function<void(const T&)> follower) {
    followers_.push_back(std::move(follower));
    followers_.back()(value_);
  }

 private:
  T value_;
  std::vector<std::function<void(const T&)>> followers_;
};

}  // namespace lorvo
