/*
 * Builds the label and value rows of the file information view. A name that is not an Internet
 * address and names an existing regular file gets name, folder and size rows; anything else keeps
 * its whole string as the name. The medium's texts follow, and empty rows are dropped.
 */
#include "playback/file_information.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "core/message_table.h"
#include "core/path_rules.h"

namespace lorvo {

QList<InformationRow> FileInformation(const QString& fileName, const MediaContentTexts& content) {
  const QFileInfo file(fileName);
  // An address, or a path whose file is missing, gets no folder or size row.
  const bool local = !IsInternetAddress(fileName) && file.isFile();
  const struct {
    Wording label;
    QString value;
  } rows[] = {
      {Wording::NameLabel, local ? file.fileName() : fileName},
      {Wording::FolderLabel, local ? QDir::toNativeSeparators(file.absolutePath()) : QString()},
      {Wording::SizeLabel, local ? WordingText(Wording::ByteCount).arg(QLocale().toString(file.size())) : QString()},
      {Wording::TitleLabel, content.title},
      {Wording::AuthorLabel, content.author},
      {Wording::CopyrightLabel, content.copyright},
      {Wording::RatingLabel, content.rating},
      {Wording::DescriptionLabel, content.description},
  };
  QList<InformationRow> information;
  // The rows keep this fixed order.
  for (const auto& row : rows)
    if (!row.value.isEmpty()) information.append({WordingText(row.label), row.value});
  return information;
}

}  // namespace lorvo
