/*
 * Each ShellRegistration call goes to a registrar that the factory makes on the first call; it is
 * kept until this object is destroyed.
 */
#include "app/file_type_registration.h"

#include "system/file_type_registrar.h"

namespace lorvo {

FileTypeRegistration::FileTypeRegistration(std::function<std::unique_ptr<FileTypeRegistrar>()> make)
    : make_(std::move(make)) {}

FileTypeRegistration::~FileTypeRegistration() = default;

FileTypeRegistrar& FileTypeRegistration::Registrar() {
  // A run without "/Reg" never builds one.
  if (!registrar_) registrar_ = make_();
  return *registrar_;
}

void FileTypeRegistration::SetOpenVerb(bool on) { Registrar().SetOpenVerb(on); }
void FileTypeRegistration::SetAddVerb(bool on) { Registrar().SetAddVerb(on); }
void FileTypeRegistration::SetRegistrations(const QStringList& extensions) {
  Registrar().SetRegistrations(extensions);
}

}  // namespace lorvo
