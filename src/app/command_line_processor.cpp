/*
 * Reads the tokens once, left to right, and sorts each one into a track, an option of the first
 * track, "/New", "/Add" or a further switch handed to FurtherSwitches. After the loop the
 * collected tracks are either appended or opened in place of the list. Finish then runs the
 * deferred switches against whatever is open. A guard restores the resume mode when the call
 * returns, so a switch can change it only for this call.
 */
#include "app/command_line_processor.h"

#include <QFileInfo>

#include "core/path_rules.h"
#include "core/quoted_text.h"
#include "playlist/shortcut_resolver.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

// The six track options, matched ignoring case; after a track, each takes the following token as
// its value.
constexpr QLatin1String kTrackOptions[] = {QLatin1String("/l"), QLatin1String("/n"), QLatin1String("/p"),
                                           QLatin1String("/s"), QLatin1String("/e"), QLatin1String("/c")};

bool IsTrackOption(const QString& token) {
  return std::any_of(std::begin(kTrackOptions), std::end(kTrackOptions),
                     [&](QLatin1String o) { return token.compare(o, Qt::CaseInsensitive) == 0; });
}

bool Is(const QString& token, const char* name) {
  return token.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Puts the setting back however the call ends.
class ResumeModeGuard {
 public:
  explicit ResumeModeGuard(uint8_t& value) : value_(value), saved_(value) {}
  ~ResumeModeGuard() { value_ = saved_; }

 private:
  uint8_t& value_;
  uint8_t saved_;
};

}  // namespace

CommandLineProcessor::CommandLineProcessor(CommandTarget& target, FurtherSwitches& switches, uint8_t& resumeMode,
                                           std::function<bool()> forceForeground)
    : target_(target), switches_(switches), resumeMode_(resumeMode), forceForeground_(std::move(forceForeground)) {}

bool CommandLineProcessor::IsSwitch(const QString& token) {
  if (!token.startsWith(QLatin1Char('/'))) return false;
  if (IsTrackOption(token)) return true;
  // QFileInfo resolves a relative name against the process's current folder, not baseFolder. Track
  // options are tested first, so "/p" is always a switch, while "/a/b.mp3" is always a track.
  return token.indexOf(QLatin1Char('/'), 1) < 0 && !QFileInfo::exists(token);
}

TFileInfo CommandLineProcessor::NormaliseTrackArgument(const QString& token, const QString& baseFolder) {
  // Letter case is taken from the disk before the shortcut is resolved and decoded; both names of
  // the record are made absolute last.
  const QString onDisk = ActualPathCase(token, baseFolder);
  TFileInfo info = DecodeTrack(ResolveShortcut(onDisk, baseFolder));
  info.FileName = AbsoluteName(info.FileName, baseFolder);
  info.ListName = AbsoluteName(info.ListName, baseFolder);
  return info;
}

CommandLineResult CommandLineProcessor::ProcessCommandLine(const QStringList& tokens, bool frontOnReplace,
                                                           const QString& baseFolder) {
  // Made first, so the restore also covers every switch taken and the Finish call.
  ResumeModeGuard resumeGuard(resumeMode_);
  CommandLineResult result;
  QList<TFileInfo> tracks;
  QString trackOptions;
  bool addMode = false;
  bool listWasEmpty = false;
  switches_.Begin();

  for (qsizetype i = 0; i < tokens.size(); ++i) {
    const QString& token = tokens[i];
    // Empty when the token is the last one, because value() returns a default string out of range.
    const QString next = tokens.value(i + 1);
    if (token.isEmpty()) continue;
    if (!IsSwitch(token)) {
      tracks << NormaliseTrackArgument(token, baseFolder);
    } else if (!tracks.isEmpty() && IsTrackOption(token)) {
      // Options always belong to the first track, wherever they stand after
      // it; the last token with no value after it is ignored, as in a track text.
      if (i + 1 < tokens.size()) trackOptions += QLatin1Char(' ') + token + QLatin1Char(' ') + QuoteItem(next);
      // Skips the value; when there is none, the index moves past the end and the loop stops.
      ++i;
    } else if (Is(token, "/New")) {
      result.NewGiven = true;
    } else if (Is(token, "/Add")) {
      addMode = true;
      // Measured here because the tracks are added only after the loop.
      listWasEmpty = target_.TrackCount() == 0;
    } else if (switches_.Take(token, next)) {
      ++i;
    }
  }

  if (!tracks.isEmpty()) {
    if (!trackOptions.isEmpty()) {
      // Options are applied to the decoded record, so a first track that
      // already carries options (a shortcut with arguments) keeps them.
      TFileInfo& first = tracks.front();
      ApplyTrackOptions(first, trackOptions);
      // The list name is made absolute again after the options have been applied to the record.
      first.ListName = AbsoluteName(first.ListName, baseFolder);
    }
    if (addMode) {
      const int index = target_.AddTracks(tracks);
      // -1 means nothing was added, so nothing is played or selected.
      if (index >= 0) {
        if (listWasEmpty) target_.PlayTrack(index);
        // Selects the added block to the list's end: with 3 entries and 2 added, index 3 gives
        // 3..4.
        target_.SelectTracks(index, target_.TrackCount() - 1);
      }
    } else {
      if (frontOnReplace && forceForeground_) forceForeground_();
      if (tracks.size() == 1)
        target_.OpenTrack(tracks.front());
      else
        target_.OpenListAndPlay(tracks);
    }
  }
  // Runs even when no track was given, so the deferred switches act on the track already open.
  switches_.Finish();
  return result;
}

}  // namespace lorvo
