/*
 * Keeps one call's worth of state. Take records numbers in it, carries out "/Reg" at once and
 * queues catalogue actions by name. Finish takes the state out and runs the queued actions, then
 * the selection, then the seek. Begin and Finish both reset the state, so nothing passes from one
 * command line to the next.
 */
#include "app/command_line_switches.h"

#include <utility>

#include "settings/comma_text.h"

namespace lorvo {

// A switch followed by its number. With an action, the number is where that
// action starts (0 or less: where it would anyway) and the action runs even
// without the number; the other switches are ignored without theirs.
struct CommandLineSwitches::NumberSwitch {
  QLatin1String Name;
  // The member of CallState that receives the number.
  int32_t CallState::*Field;
  const char* Action;
};

namespace {

bool Is(const QString& token, QLatin1String name) { return token.compare(name, Qt::CaseInsensitive) == 0; }

// What each "/Reg" command asks of the desktop; any other text is a list of
// extensions.
struct RegistrationCommand {
  QLatin1String Token;
  std::optional<bool> OpenVerb;
  std::optional<bool> AddVerb;
  bool ReleaseTypes;
};

// Matched ignoring case; "Clear" switches the open command on and the add command off, and drops
// every file type.
constexpr RegistrationCommand kRegistrationCommands[] = {
    {QLatin1String("OpenMenu"), true, std::nullopt, false},
    {QLatin1String("NoOpenMenu"), false, std::nullopt, false},
    {QLatin1String("AddMenu"), std::nullopt, true, false},
    {QLatin1String("NoAddMenu"), std::nullopt, false, false},
    {QLatin1String("Clear"), true, false, true},
};

}  // namespace

std::span<const CommandLineSwitches::NumberSwitch> CommandLineSwitches::NumberSwitches() {
  static constexpr NumberSwitch kSwitches[] = {
      {QLatin1String("/Play"), &CallState::SeekTo, "PlayAction"},
      {QLatin1String("/Pause"), &CallState::SeekTo, "PauseAction"},
      {QLatin1String("/Seek"), &CallState::SeekTo, nullptr},
      {QLatin1String("/SelStart"), &CallState::SelStartAt, nullptr},
      {QLatin1String("/SelEnd"), &CallState::SelEndAt, nullptr},
  };
  return kSwitches;
}

CommandLineSwitches::CommandLineSwitches(SwitchActions& actions, SwitchPlayer& player,
                                         ShellRegistration& registration, uint8_t& resumeMode)
    : actions_(actions), player_(player), registration_(registration), resumeMode_(resumeMode) {}

// "+15" gives 15 and "-3" gives -3. "-1", "-", "", "1.5" and any value beyond 32 bits give none.
// The digit loop admits only an optional sign and digits before toInt converts.
std::optional<int32_t> CommandLineSwitches::SwitchNumber(const QString& text) {
  const bool hasSign = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'));
  const QStringView digits = QStringView(text).mid(hasSign ? 1 : 0);
  if (digits.isEmpty()) return std::nullopt;
  for (QChar c : digits)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  bool ok = false;
  const int32_t value = text.toInt(&ok, 10);
  if (!ok || value == -1) return std::nullopt;
  return value;
}

void CommandLineSwitches::Begin() { call_ = {}; }

bool CommandLineSwitches::Take(const QString& token, const QString& next) {
  for (const NumberSwitch& entry : NumberSwitches()) {
    if (!Is(token, entry.Name)) continue;
    // Queued before the number is read, so "/Play" or "/Pause" without a number still runs its
    // action.
    if (entry.Action) Queue(QLatin1String(entry.Action));
    const std::optional<int32_t> number = SwitchNumber(next);
    // Returning false leaves the following token to be read as a token of its own.
    if (!number) return false;
    if (!entry.Action) {
      // Seek and selection switches keep any number, negatives included; Finish ignores values
      // below its limits.
      call_.*entry.Field = *number;
    } else if (*number > 0) {
      call_.*entry.Field = *number;
      // A start position given here wins over the one the history remembers.
      resumeMode_ = 0;
    } else {
      // Zero or less stores -1, which also cancels a "/Seek" taken earlier in the same call.
      call_.*entry.Field = -1;
    }
    return true;
  }
  if (Is(token, QLatin1String("/Reg"))) {
    Register(next);
    // Always consumes the following token, even when it is empty.
    return true;
  }
  QueueNamedAction(token);
  // An unknown name queues nothing, and the following token is left unread.
  return false;
}

void CommandLineSwitches::Register(const QString& command) {
  if (command.isEmpty()) return;
  for (const RegistrationCommand& entry : kRegistrationCommands) {
    if (!Is(command, entry.Token)) continue;
    if (entry.OpenVerb) registration_.SetOpenVerb(*entry.OpenVerb);
    if (entry.AddVerb) registration_.SetAddVerb(*entry.AddVerb);
    if (entry.ReleaseTypes) registration_.SetRegistrations({});
    return;
  }
  QStringList extensions = SplitCommaText(command);
  // If nothing remains, the empty list releases every file type, as Clear does.
  extensions.removeAll(QString());
  registration_.SetRegistrations(extensions);
}

void CommandLineSwitches::QueueNamedAction(const QString& token) {
  QString name = token.mid(1);
  // "/Mute" becomes "MuteAction"; "/PlayAction" and "/subactions" are kept as they are, because
  // the test looks at the lower-cased name.
  if (!name.toLower().contains(QLatin1String("action"))) name += QLatin1String("Action");
  Queue(name);
}

void CommandLineSwitches::Queue(const QString& actionName) {
  if (QAction* action = actions_.FindAction(actionName)) call_.QueuedActions << action;
}

void CommandLineSwitches::Finish() {
  // Taken out first: an action may process another command line.
  const CallState call = std::exchange(call_, {});
  for (QAction* action : call.QueuedActions) actions_.ExecuteAction(action);
  // A start of 0 counts, but an end needs more than 0: "/SelStart 1000 /SelEnd 5000" sets both,
  // while "/SelEnd 0" alone sets nothing.
  if (call.SelStartAt >= 0 && call.SelEndAt > 0)
    player_.SetSelection(call.SelStartAt, call.SelEndAt);
  else if (call.SelStartAt >= 0)
    player_.SetSelStart(call.SelStartAt);
  else if (call.SelEndAt > 0)
    player_.SetSelEnd(call.SelEndAt);
  if (call.SeekTo >= 0) player_.SeekTo(call.SeekTo);
}

}  // namespace lorvo
