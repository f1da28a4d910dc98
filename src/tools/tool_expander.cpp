/*
 * Turns a tool entry's templates into a file name, a working folder and arguments by replacing
 * $-macros with the values of the moment. One macro table drives matching, the help list and,
 * through a second table, which dialogs a tool needs; matching ignores case and tries longer names
 * first. ExpandTool splits the parameters into tokens before expanding: a token that is exactly a
 * target macro becomes one argument per target, any other token is expanded in place. Expander
 * keeps a reference to the values, so it lives only within one ExpandTool call.
 */
#include "tools/tool_expander.h"

#include <QProcess>
#include <algorithm>
#include <array>
#include <cstring>

#include "playlist/track_text.h"
#include "settings/tool_section.h"

namespace lorvo {
namespace {

// The first seven kinds take a value from each target; the rest have one value per run.
enum class Macro {
  File, Dir, Name, Ext, Title, Artist, Album,  // one value per target
  ListFile, ImageFolder, ProgramFolder, DataFolder,
  PositionFrame, StartFrame, EndFrame, Position, Start, End,
  TextDialog, SaveDialog, OpenDialog, BrowseDialog,
};

struct MacroRow {
  const char* Name;
  Macro Kind;
  const char* Description;  // in the help list
  bool SeparatorAfter;      // in the help list
};

// Row order is the help list's order, and the first kTargetMacros rows must be the target macros,
// since WholeTargetMacro and ContainsTargetMacro read only those.
constexpr MacroRow kMacros[] = {
    {"$FILE", Macro::File, "再生/選択ファイルのパス [$FILE]", false},
    {"$DIR", Macro::Dir, "再生/選択ファイルのフォルダパス [$DIR]", false},
    {"$NAME", Macro::Name, "再生/選択ファイルの名前 [$NAME]", false},
    {"$EXT", Macro::Ext, "再生/選択ファイルの拡張子 [$EXT]", false},
    {"$TITLE", Macro::Title, "再生/選択ファイルのタイトル名 [$TITLE]", false},
    {"$ARTIST", Macro::Artist, "再生/選択ファイルのアーティスト名 [$ARTIST]", false},
    {"$ALBUM", Macro::Album, "再生/選択ファイルのアルバム名 [$ALBUM]", true},
    {"$POS", Macro::Position, "再生動画の再生位置 (ミリ秒) [$POS]", false},
    {"$START", Macro::Start, "再生動画の開始位置 (ミリ秒) [$START]", false},
    {"$END", Macro::End, "再生動画の終了位置 (ミリ秒) [$END]", false},
    {"$POSFRM", Macro::PositionFrame, "再生動画の再生位置 (フレーム) [$POSFRM]", false},
    {"$STARTFRM", Macro::StartFrame, "再生動画の開始位置 (フレーム) [$STARTFRM]", false},
    {"$ENDFRM", Macro::EndFrame, "再生動画の終了位置 (フレーム) [$ENDFRM]", true},
    {"$LISTFILE", Macro::ListFile, "再生フォルダ/プレイリストパス [$LISTFILE]", false},
    {"$IMGDIR", Macro::ImageFolder, "画像保存フォルダパス [$IMGDIR]", false},
    {"$APPDIR", Macro::ProgramFolder, "実行フォルダパス [$APPDIR]", false},
    {"$DATADIR", Macro::DataFolder, "設定フォルダパス [$DATADIR]", true},
    {"$TEXTDLG", Macro::TextDialog, "入力ダイアログのテキスト [$TEXTDLG]", false},
    {"$SAVEDLG", Macro::SaveDialog, "保存ダイアログのファイルパス [$SAVEDLG]", false},
    {"$OPENDLG", Macro::OpenDialog, "開くダイアログのファイルパス [$OPENDLG]", false},
    {"$BROWSEDLG", Macro::BrowseDialog, "フォルダ選択ダイアログのフォルダパス [$BROWSEDLG]", false},
};

constexpr size_t kTargetMacros = 7;  // the first rows, $FILE … $ALBUM

struct DialogRow {
  const char* Name;
  ToolDialog Dialog;
};
// This order is the order ToolDialogsOf returns, so it is the order the dialogs are asked.
constexpr DialogRow kDialogs[] = {{"$TEXTDLG", ToolDialog::Text},
                                  {"$SAVEDLG", ToolDialog::Save},
                                  {"$OPENDLG", ToolDialog::Open},
                                  {"$BROWSEDLG", ToolDialog::Browse}};

// The rows longest name first, so "$POSFRM" is never read as "$POS" + "FRM".
const std::array<const MacroRow*, std::size(kMacros)>& MatchOrder() {
  // Built once on first use; the stable sort keeps table order among names of equal length.
  static const auto order = [] {
    std::array<const MacroRow*, std::size(kMacros)> rows{};
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = &kMacros[i];
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MacroRow* a, const MacroRow* b) { return strlen(a->Name) > strlen(b->Name); });
    return rows;
  }();
  return order;
}

// The first row whose name begins the text, in any case, so "$posfrm" matches $POSFRM; null when
// none fits, and the caller then copies the '$' as it is.
const MacroRow* MacroAt(QStringView text) {
  for (const MacroRow* row : MatchOrder())
    if (text.startsWith(QLatin1String(row->Name), Qt::CaseInsensitive)) return row;
  return nullptr;
}

// An exact match against the target rows only: "$file" matches, "$FILE.txt" or "$POS" do not.
const MacroRow* WholeTargetMacro(QStringView token) {
  for (size_t i = 0; i < kTargetMacros; ++i)
    if (token.compare(QLatin1String(kMacros[i].Name), Qt::CaseInsensitive) == 0) return &kMacros[i];
  return nullptr;
}

bool ContainsTargetMacro(const QString& text, Qt::CaseSensitivity sensitivity) {
  return std::any_of(std::begin(kMacros), std::begin(kMacros) + kTargetMacros,
                     [&](const MacroRow& row) { return text.contains(QLatin1String(row.Name), sensitivity); });
}

// Bytes outside [-.0-9A-Z_a-z] become "%XX" of their UTF-8 form.
QString PercentEncoded(const QString& value) {
  // Passing "~" as the include set encodes '~' as well, which toPercentEncoding would otherwise
  // leave.
  return QString::fromLatin1(value.toUtf8().toPercentEncoding(QByteArray(), QByteArrayLiteral("~")));
}

// Example: "/a/b.mp3" gives "/a", "/b.mp3" gives "/", "b.mp3" gives empty.
QString FolderOf(const QString& file) {
  const qsizetype slash = file.lastIndexOf(u'/');
  if (slash < 0) return {};
  return slash == 0 ? QStringLiteral("/") : file.left(slash);
}

QString LastComponent(const QString& file) { return file.mid(file.lastIndexOf(u'/') + 1); }

// A dot at position 0 is not a separator, so ".hidden" keeps its whole name; "a.b.c" gives "a.b".
QString NameOf(const QString& file) {
  const QString last = LastComponent(file);
  const qsizetype dot = last.lastIndexOf(u'.');
  return dot > 0 ? last.left(dot) : last;
}

// Same dot rule: "a.b.c" gives "c", while ".hidden" and "README" give empty.
QString ExtensionOf(const QString& file) {
  const QString last = LastComponent(file);
  const qsizetype dot = last.lastIndexOf(u'.');
  return dot > 0 ? last.mid(dot + 1) : QString();
}

QString TargetValue(const ToolTarget& target, Macro kind) {
  const QString file = TrackFileName(target.Address);
  switch (kind) {
    case Macro::File: return file;
    case Macro::Dir: return FolderOf(file);
    case Macro::Name: return NameOf(file);
    case Macro::Ext: return ExtensionOf(file);
    // Only the title falls back, to the name without extension; an empty artist or album stays
    // empty.
    case Macro::Title: return target.Title.isEmpty() ? NameOf(file) : target.Title;
    case Macro::Artist: return target.Artist;
    case Macro::Album: return target.Album;
    default: return {};
  }
}

// A value below the lowest valid one becomes empty text: milliseconds need 0 or more, frames 1 or
// more.
QString Number(int64_t value, int64_t lowest) { return value >= lowest ? QString::number(value) : QString(); }

class Expander {
 public:
  Expander(const ToolEntry& tool, const ToolValues& values)
      : values_(values), encode_(tool.FileName.indexOf(QLatin1String("://")) >= 1) {}

  // The values of a target macro, one per target.
  QStringList TargetValues(Macro kind) const {
    QStringList list;
    for (const ToolTarget& target : values_.Targets) {
      const QString value = TargetValue(target, kind);
      list << (encode_ ? PercentEncoded(value) : value);
    }
    return list;
  }

  // `firstOnly`: a file name or folder takes the first target, parameters all
  // of them, joined by blanks.
  QString Value(Macro kind, bool firstOnly) const {
    switch (kind) {
      case Macro::ListFile: return values_.ListFile;
      case Macro::ImageFolder: return values_.ImageFolder;
      case Macro::ProgramFolder: return values_.ProgramFolder;
      case Macro::DataFolder: return values_.DataFolder;
      case Macro::Position: return Number(values_.Position, 0);
      case Macro::Start: return Number(values_.Start, 0);
      case Macro::End: return Number(values_.End, 0);
      case Macro::PositionFrame: return Number(values_.PositionFrame, 1);
      case Macro::StartFrame: return Number(values_.StartFrame, 1);
      case Macro::EndFrame: return Number(values_.EndFrame, 1);
      case Macro::TextDialog: return values_.TextDialog;
      case Macro::SaveDialog: return values_.SaveDialog;
      case Macro::OpenDialog: return values_.OpenDialog;
      case Macro::BrowseDialog: return values_.BrowseDialog;
      default: {
        const QStringList list = TargetValues(kind);
        return firstOnly ? list.value(0) : list.join(u' ');
      }
    }
  }

  // One pass from left to right: what a macro inserts is never read again.
  QString Expand(const QString& text, bool firstOnly) const {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
      const MacroRow* row = text[i] == u'$' ? MacroAt(QStringView(text).mid(i)) : nullptr;
      if (!row) {
        out += text[i++];
        continue;
      }
      out += Value(row->Kind, firstOnly);
      i += static_cast<qsizetype>(strlen(row->Name));
    }
    return out;
  }

 private:
  const ToolValues& values_;
  const bool encode_;
};

}  // namespace

// Only a position of 0 or less moves: below Start it takes Start, else above End it takes End.
// Example: Position -1, Start 500, End 900 gives 500.
void AdjustToolPositions(ToolValues& values) {
  if (values.Position <= 0) {
    if (values.Position < values.Start)
      values.Position = values.Start;
    else if (values.Position > values.End)
      values.Position = values.End;
  }
  if (values.PositionFrame <= 1) {
    if (values.PositionFrame < values.StartFrame)
      values.PositionFrame = values.StartFrame;
    else if (values.PositionFrame > values.EndFrame)
      values.PositionFrame = values.EndFrame;
  }
}

std::vector<ToolDialog> ToolDialogsOf(const ToolEntry& tool) {
  std::vector<ToolDialog> dialogs;
  for (const DialogRow& row : kDialogs) {
    const QLatin1String name(row.Name);
    // A dialog is asked when its macro appears in the file name, parameters or directory in any
    // case; each dialog at most once, however often it appears.
    if (tool.FileName.contains(name, Qt::CaseInsensitive) || tool.Parameters.contains(name, Qt::CaseInsensitive) ||
        tool.Directory.contains(name, Qt::CaseInsensitive))
      dialogs.push_back(row.Dialog);
  }
  return dialogs;
}

const std::vector<ToolMacroHelp>& ToolMacroHelpList() {
  // Built once; an empty entry follows every row marked SeparatorAfter.
  static const std::vector<ToolMacroHelp> list = [] {
    std::vector<ToolMacroHelp> rows;
    for (const MacroRow& row : kMacros) {
      rows.push_back({row.Name, row.Description});
      if (row.SeparatorAfter) rows.push_back({"", ""});
    }
    return rows;
  }();
  return list;
}

// Looks only at the parameters and by exact case, unlike the OpenOnly test in ExpandTool, which
// reads the file name in any case.
bool UsesTargets(const ToolEntry& tool) { return ContainsTargetMacro(tool.Parameters, Qt::CaseSensitive); }

ExpandedTool ExpandTool(const ToolEntry& tool, const ToolValues& values) {
  const Expander expander(tool, values);
  ExpandedTool expanded;
  expanded.FileName = expander.Expand(tool.FileName, true);
  expanded.Directory = expander.Expand(tool.Directory, true);
  // A file name that names a target or expands to an address is opened, never executed.
  expanded.OpenOnly = ContainsTargetMacro(tool.FileName, Qt::CaseInsensitive) ||
                      expanded.FileName.indexOf(QLatin1String("://")) >= 1;
  // Quotes and blanks are honoured in the template alone, before any value is inserted, so a
  // value's blanks or quotes stay inside its own argument.
  for (const QString& token : QProcess::splitCommand(tool.Parameters)) {
    if (const MacroRow* whole = WholeTargetMacro(token)) {
      const QStringList list = expander.TargetValues(whole->Kind);
      // With no targets a lone target macro still yields one empty argument, keeping the positions
      // of the arguments after it.
      expanded.Arguments << (list.isEmpty() ? QStringList{QString()} : list);
    } else {
      expanded.Arguments << expander.Expand(token, false);
    }
  }
  return expanded;
}

}  // namespace lorvo
