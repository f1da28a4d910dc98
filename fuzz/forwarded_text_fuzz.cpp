// Hand-off payloads come from other processes: splitting any text must not
// crash, joining the tokens again must split back to the same tokens (and the
// whole text joined as one token splits back to itself), and the
// whole command line must run through the command processor and its switches
// without crashing and within the rules of the deferred work.
#include <QGuiApplication>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "app/catalogue_switch_actions.h"
#include "app/command_line_processor.h"
#include "app/command_line_switches.h"
#include "app/forwarded_text.h"
#include "input/action_catalogue.h"
#include "platform/hand_off_message.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

class ListTarget : public lorvo::CommandTarget {
 public:
  int TrackCount() const override { return count_; }
  int AddTracks(const QList<lorvo::TFileInfo>& tracks) override {
    const int first = count_;
    count_ += static_cast<int>(tracks.size());
    return tracks.isEmpty() ? -1 : first;
  }
  bool PlayTrack(int index) override { return index >= 0 && index < count_; }
  bool OpenTrack(const lorvo::TFileInfo&) override { return true; }
  void OpenListAndPlay(const QList<lorvo::TFileInfo>&) override {}
  void SelectTracks(int first, int last) override { Check(first >= 0 && first <= last); }

 private:
  int count_ = 0;
};

// Only what the deferred work may ask for: a selection or seek that means one.
class CheckingPlayer : public lorvo::SwitchPlayer {
 public:
  void SetSelection(int32_t start, int32_t end) override { Check(start >= 0 && end > 0); }
  void SetSelStart(int32_t ms) override { Check(ms >= 0); }
  void SetSelEnd(int32_t ms) override { Check(ms > 0); }
  void SeekTo(int32_t ms) override { Check(ms >= 0); }
};

struct Harness {
  Harness() {
    for (int i = 0; i < catalogue.Count(); ++i)
      catalogue.SetHandler(QLatin1String(catalogue.Info(i).Name), [](QAction*) {});
    catalogue.SetGateOpen(true);
  }
  lorvo::ActionCatalogue catalogue;
  lorvo::CatalogueSwitchActions actions{catalogue};
  ListTarget target;
  CheckingPlayer player;
  lorvo::NoShellRegistration registration;
  uint8_t resumeMode = 2;
  lorvo::CommandLineSwitches switches{actions, player, registration, resumeMode};
  lorvo::CommandLineProcessor processor{target, switches, resumeMode, [] { return true; }};
};

Harness* harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  harness = new Harness;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  (void)lorvo::DecodeHandOff(bytes);
  const QString text = QString::fromUtf8(bytes);
  const QStringList tokens = lorvo::SplitForwardedText(text);
  Check(lorvo::SplitForwardedText(lorvo::JoinForwardedText(tokens)) == tokens);
  Check(lorvo::SplitForwardedText(lorvo::JoinForwardedText({text})) == QStringList{text});
  // Relative names resolve inside a folder that does not exist, so nothing
  // on disk is touched except what absolute names point at.
  harness->processor.ProcessCommandLine(tokens, true, QStringLiteral("/nonexistent-lorvo-fuzz/"));
  Check(harness->resumeMode == 2);
  return 0;
}
