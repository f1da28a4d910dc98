/*
 * Builds a track's property sheet. File rows come from the file system and the filter graph,
 * content rows come from tags and the graph's media content, and the filter list records whether
 * each filter has anything to show. Every row goes through Rows, so an empty value appears as "-".
 * Rows that cannot apply are left out entirely: the four file-system rows for an internet address,
 * and the size, aspect and video codec rows when the graph reports no video size.
 */
#include "playback/property_sheet.h"

#include <QDir>
#include <QFileInfo>

#include "core/message_table.h"
#include "core/path_rules.h"
#include "core/time_text.h"
#include "engine/filter_graph.h"
#include "info/track_texts.h"
#include "playback/filter_menu.h"

namespace lorvo {

namespace {

const QString kMissing = QStringLiteral("-");

// A row for each value, "-" standing in for an empty one.
struct Row {
  QString label;
  QString value;
};

QList<PropertyRow> Rows(std::initializer_list<Row> rows) {
  QList<PropertyRow> result;
  for (const Row& row : rows) result.append({row.label, row.value.isEmpty() ? kMissing : row.value});
  return result;
}

// Zero or negative values give empty text, which Rows shows as "-".
QString Number(int value, const QLocale& locale) { return value > 0 ? locale.toString(value) : QString(); }

QList<PropertyRow> FileRows(const QString& fileName, const TFilterGraph& graph, const QLocale& locale) {
  QList<PropertyRow> rows;
  // An address has no folder, type, date or size.
  if (!IsInternetAddress(fileName)) {
    const QFileInfo file(fileName);
    rows += Rows({
        {WordingText(Wording::FolderLabel), QDir::toNativeSeparators(file.absolutePath())},
        {QStringLiteral("種類:"), TypeText(fileName)},
        {QStringLiteral("更新日時:"), DateText(fileName, locale)},
        {WordingText(Wording::SizeLabel), file.isFile() ? LongSizeText(file.size(), locale) : QString()},
    });
  }
  const MediaFacts facts = graph.Facts();
  const QSize size = graph.VideoSize();
  // An empty video size marks a track without video, which drops both rows here and the video
  // codec row below.
  if (!size.isEmpty())
    rows += Rows({
        {QStringLiteral("ビデオサイズ:"), QString::number(size.width()) + QStringLiteral(" x ") +
                                              QString::number(size.height())},
        {QStringLiteral("アスペクト比:"), AspectRatioText(graph.PictureAspectX(), graph.PictureAspectY())},
    });
  const EngineTime length = graph.GetDuration();
  // A length of zero or less shows "-".
  rows += Rows({
      {QStringLiteral("長さ:"),
       length > 0 ? TimeText(int32_t(length / (kEngineUnitsPerSecond / 1000)), true, true) : QString()},
      {QStringLiteral("ビットレート:"), BitRateText(facts.bitRate, locale)},
      {QStringLiteral("フレームレート:"), FrameRateText(facts.frameRate, locale)},
  });
  // Beyond the figures above: what the streams are and how the sound is made.
  if (!size.isEmpty()) rows += Rows({{QStringLiteral("ビデオコーデック:"), facts.videoCodec}});
  rows += Rows({
      {QStringLiteral("オーディオコーデック:"), facts.audioCodec},
      {QStringLiteral("チャンネル数:"), Number(facts.channels, locale)},
      {QStringLiteral("サンプリングレート:"),
       facts.sampleRate > 0 ? Number(facts.sampleRate, locale) + QStringLiteral(" Hz") : QString()},
  });
  return rows;
}

QList<PropertyRow> ContentRows(const TagFields& tags, const MediaContentTexts& content) {
  return Rows({
      // A medium without a title tag may carry one of its own.
      {WordingText(Wording::TitleLabel), tags.Title.isEmpty() ? content.title : tags.Title},
      {QStringLiteral("アーティスト:"), tags.Artist},
      {QStringLiteral("アルバム:"), tags.Album},
      {QStringLiteral("トラック:"), tags.Track > 0 ? QString::number(tags.Track) : QString()},
      {QStringLiteral("年:"), tags.Year},
      {QStringLiteral("ジャンル:"), tags.Genre},
      {QStringLiteral("コメント:"), tags.Comment},
      {WordingText(Wording::AuthorLabel), content.author},
      {WordingText(Wording::CopyrightLabel), content.copyright},
      {WordingText(Wording::RatingLabel), content.rating},
      {WordingText(Wording::DescriptionLabel), content.description},
  });
}

}  // namespace

PropertySheet PropertySheet::Read(const QString& fileName, const QString& caption, const TFilterGraph& graph,
                                  const TagReader& tags, const QLocale& locale) {
  PropertySheet sheet;
  sheet.fileName = fileName;
  const bool address = IsInternetAddress(fileName);
  // isFile is false for addresses and for local paths that are not regular files.
  sheet.isFile = !address && QFileInfo(fileName).isFile();
  sheet.caption = caption;
  sheet.fileRows = FileRows(fileName, graph, locale);
  // Tags are read from local files only: an address is not fetched again for them.
  const TrackTags trackTags = address || !tags ? TrackTags() : tags(fileName);
  sheet.contentRows = ContentRows(trackTags.Texts(), graph.MediaContent());
  for (const QString& name : graph.FilterNames())
    sheet.filters.append({name, graph.HasPropertyPages(name) || IsFilterFile(name)});
  return sheet;
}

}  // namespace lorvo
