/*
 * Connects skins to the main window. A SkinChoice gets SkinPorts of callbacks: two take pictures,
 * one informs, one asks yes or no, one applies a style and one announces a change. A
 * SkinMenuFiller builds the skin menu from the skin folders when the menus ask for entries. In
 * TakePictures, pictures flow from the choice into ActionImages, onto the session's actions and
 * into the window icon. LoadAtCreation runs at the end of the constructor; LoadAtFirstPaint is
 * left for the window to call.
 */
#include "app/ui/skin_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMessageBox>

#include "app/messages.h"
#include "app/session.h"
#include "app/ui/menus/main_menus.h"
#include "core/message_table.h"
#include "core/program_version.h"
#include "input/action_catalogue.h"
#include "input/action_images.h"
#include "input/modal_scope.h"
#include "playlist/sorting/sort_mode_control.h"
#include "settings/skin_section.h"
#include "skins/skin_choice.h"
#include "skins/skin_folder.h"
#include "skins/skin_menu.h"

namespace lorvo {

// The skin folders as menu items, each opening of the menu.
class SkinMenuFiller : public MenuFiller {
 public:
  // Holds a function, so each Entries call builds the list afresh.
  explicit SkinMenuFiller(std::function<std::vector<MenuEntry>()> entries) : entries_(std::move(entries)) {}
  std::vector<MenuEntry> Entries() override { return entries_(); }

 private:
  std::function<std::vector<MenuEntry>()> entries_;
};

namespace {

// Message boxes are titled with the application's display name.
QString Title() { return QApplication::applicationDisplayName(); }

}  // namespace

SkinWindow::SkinWindow(QMainWindow& form, Session& session, Messages& messages, MainMenus& menus,
                       ActionImages& images, std::function<int()> statePicture,
                       std::function<void(const IniFile&)> applyStyle, QObject* parent)
    : QObject(parent), form_(form), session_(session), images_(images), statePicture_(std::move(statePicture)) {
  const StartupState& startup = session_.Startup();
  SkinPorts ports{
      [this] { TakePictures(); },
      [this] { TakePictures(); },
      [this](const QString& text) {
        // The ModalScope lasts as long as the box, marking the actions modal until it closes.
        ModalScope modal(session_.Actions().Modal());
        QMessageBox::information(&form_, Title(), text);
      },
      [this](const QString& text) {
        ModalScope modal(session_.Actions().Modal());
        // Anything but Yes, such as closing the box, counts as no.
        return QMessageBox::question(&form_, Title(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
      },
      std::move(applyStyle),
      [&messages] { messages.Show(NoticeMessage(Notice::Changed)); }};
  // Made before any skin is loaded: the lists in use are the built-in ones.
  choice_ = std::make_unique<SkinChoice>(
      session_.Skin(), SkinPlaces{startup.DataFolder, startup.ProgramFolder, QString::fromLatin1(kProgramVersion)},
      session_.Upgrade(), images_.CurrentLists(), std::move(ports));
  // The settings are read on each build, so a changed skin directory or sort comparison shows the
  // next time.
  menu_ = std::make_unique<SkinMenuFiller>([this] {
    const StartupState& places = session_.Startup();
    SkinMenuSettings settings{session_.Skin().SkinDirectory, session_.Sort().SortCompare,
                              [metrics = QFontMetrics(QApplication::font("QMenu"))](const QString& text) {
                                return metrics.horizontalAdvance(text);
                              }};
    return BuildSkinMenu(SkinsFolders(places.DataFolder, places.ProgramFolder), settings,
                         [this](const QString& folder) { choice_->ChooseSkin(folder); })
        .Items;
  });
  // MainMenus gets a plain pointer; menu_ owns the filler.
  menus.SetFiller(MenuPlace::Skins, menu_.get());
  menus.SetCommandHandler(MenuCommand::DefaultSkin, [this] { choice_->ChooseDefault(); });
  // Runs after the filler and handler are registered and the choice exists.
  choice_->LoadAtCreation();
}

SkinWindow::~SkinWindow() = default;

void SkinWindow::LoadAtFirstPaint() { choice_->LoadAtFirstPaint(); }

void SkinWindow::TakePictures() {
  ActionImages::Lists lists;
  // Every list index from 0 to kPictureListCount - 1 is copied from the chosen pictures.
  for (int list = 0; list < kPictureListCount; ++list)
    lists[list] = choice_->Pictures().List(static_cast<PictureList>(list));
  images_.SetLists(std::move(lists));
  // Applied after SetLists, so the actions get the new lists.
  images_.ApplyTo(session_.Actions());
  // The icon follows the state picture index at this moment.
  form_.setWindowIcon(images_.StatePicture(statePicture_()));
}

}  // namespace lorvo
