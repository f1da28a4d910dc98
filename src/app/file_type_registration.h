#pragma once
// The "/Reg" switches carried out on the user's own desktop files, by the
// registrar made on first use (the settings are read by then).
#include <functional>
#include <memory>

#include "app/command_line_switches.h"

namespace lorvo {

class FileTypeRegistrar;

class FileTypeRegistration final : public ShellRegistration {
 public:
  explicit FileTypeRegistration(std::function<std::unique_ptr<FileTypeRegistrar>()> make);
  ~FileTypeRegistration() override;

  void SetOpenVerb(bool on) override;
  void SetAddVerb(bool on) override;
  void SetRegistrations(const QStringList& extensions) override;

 private:
  FileTypeRegistrar& Registrar();

  std::function<std::unique_ptr<FileTypeRegistrar>()> make_;
  std::unique_ptr<FileTypeRegistrar> registrar_;
};

}  // namespace lorvo
