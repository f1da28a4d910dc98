/*
 * Runs the folder box without its widget. The shown list source is kept in text_. DropDown builds
 * the rows from sibling folders or play lists and stores the selected row in selected_. Choose
 * hands that row back only when a folder name did not open. The constructor registers the kRows
 * handlers. Its ShowListSource call with no text leaves all four of them disabled until a source
 * is shown.
 */
#include "playlist/sub_box_control.h"

#include <QFileInfo>

#include "core/path_rules.h"
#include "input/action_catalogue.h"
#include "input/control_keys.h"
#include "input/virtual_keys.h"
#include "playlist/file_types.h"
#include "playlist/folder_navigator.h"
#include "playlist/play_list.h"

namespace lorvo {
namespace {

// ShowListSource enables or disables the actions by walking these same rows, so a row added here
// follows the text too.
constexpr ActionCatalogue::MethodRow<SubBoxControl> kRows[] = {
    {"SubBoxClipAction", &SubBoxControl::Clip},
    {"SubBoxRecycleFileAction", &SubBoxControl::RecycleFile},
    {"SubBoxCopyFileAction", &SubBoxControl::CopyFile},
    {"SubBoxPropertyFileAction", &SubBoxControl::ShowProperties},
};

}  // namespace

SubBoxControl::SubBoxControl(SubBoxParts parts, BoxFilePorts files)
    : parts_(std::move(parts)), files_(BoxKind::FolderBox, std::move(files)) {
  parts_.Actions.SetHandlers(*this, kRows);
  ShowListSource(QString());
}

bool SubBoxControl::ShowExt() const { return parts_.List.Settings().ShowExt; }

QString SubBoxControl::Hint() const {
  return text_.isEmpty() ? QStringLiteral("再生元") : QStringLiteral("再生元: ") + text_;
}

void SubBoxControl::ShowListSource(const QString& listSource) {
  text_ = listSource;
  selected_ = listSource.isEmpty() ? -1 : 0;
  for (const auto& row : kRows) parts_.Actions.SetEnabled(parts_.Actions.Find(QLatin1String(row.Name)), !text_.isEmpty());
}

SubBoxItems SubBoxControl::DropDown() {
  const QFileInfo info(text_);
  SubBoxItems items;
  if (text_.isEmpty()) return items;
  if (info.isDir())
    items.Names = parts_.Navigator.SiblingFolders(text_);
  else if (info.isFile() && parts_.Types.IsPlayListFile(text_))
    items.Names = parts_.Navigator.SiblingPlayLists(text_);
  // When there are no siblings, or the text is a plain file, the text itself is the only row:
  // "a.txt" gives Names {"a.txt"} and the loop below selects row 0.
  if (items.Names.isEmpty()) items.Names = {text_};
  // The loop stops at the first name that SameFileName matches, so a duplicate keeps the earliest
  // row; with no match Selected stays -1.
  for (int i = 0; i < items.Names.size() && items.Selected < 0; ++i)
    if (SameFileName(items.Names[i], text_)) items.Selected = i;
  selected_ = items.Selected;
  return items;
}

int SubBoxControl::Choose(const QString& name) {
  if (name.isEmpty()) return -1;
  // An opened name, or one that is not a folder, gives -1; the remembered row comes back only for
  // a folder that OpenTrackText did not open.
  if (parts_.List.OpenTrackText(name) || !QFileInfo(name).isDir()) return -1;
  return selected_;
}

void SubBoxControl::DropTexts(const QStringList& texts) {
  if (texts.size() == 1)
    parts_.List.OpenTrackText(texts.first());
  else if (!texts.isEmpty())
    parts_.List.OpenListAndPlay(texts);
}

void SubBoxControl::Step(bool up) {
  parts_.Actions.Execute(QLatin1String(FolderBoxKeyAction(up ? vk::Up : vk::Down)));
}

void SubBoxControl::Clip() {
  if (!text_.isEmpty()) parts_.SetClipboardText(text_);
}

void SubBoxControl::RecycleFile() {
  const QString file = text_;
  // Passes the list's ShowExt setting and a callback that closes the play list; BoxFileActions
  // decides when that callback runs.
  files_.Recycle(file, parts_.List.Settings().ShowExt, [this] { parts_.List.CloseList(); });
}

void SubBoxControl::CopyFile() { files_.Copy(text_); }

void SubBoxControl::ShowProperties() { files_.ShowProperties(text_, [] {}); }

}  // namespace lorvo
