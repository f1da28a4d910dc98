#pragma once
// The feature that owns the values of one settings section (the button bar,
// the file types, the catalogue's shortcuts, …). Reading hands it the values
// read; writing first asks it for the values it holds now. Until a feature
// exists, its section keeps the values itself and writes back what it read.
namespace lorvo {

template <class Values>
class SectionOwner {
 public:
  virtual ~SectionOwner() = default;
  virtual void Apply(const Values& values) = 0;
  virtual void Collect(Values& values) const = 0;
};

}  // namespace lorvo
