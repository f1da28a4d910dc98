#pragma once
// The switches of a command line beyond tracks, "/New" and "/Add": play or
// pause with a start position, a seek position, a selection, registration in
// the desktop, and any action of the catalogue by name. Registration happens
// at once; the rest waits until the tracks of the same line are open.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>

#include "app/command_line_processor.h"

class QAction;

namespace lorvo {

// The action catalogue as the command line sees it.
class SwitchActions {
 public:
  virtual ~SwitchActions() = default;
  // The action of this name compared ignoring case, or null.
  virtual QAction* FindAction(const QString& name) const = 0;
  // Runs it as every other input does: enabled state, gate, start-up rule.
  virtual void ExecuteAction(QAction* action) = 0;
};

// The open track's selection and position, in milliseconds.
class SwitchPlayer {
 public:
  virtual ~SwitchPlayer() = default;
  virtual void SetSelection(int32_t startMs, int32_t endMs) = 0;
  virtual void SetSelStart(int32_t ms) = 0;
  virtual void SetSelEnd(int32_t ms) = 0;
  // Does nothing unless a track with a known length is open.
  virtual void SeekTo(int32_t ms) = 0;
};

// File types and the two context-menu commands of the desktop.
class ShellRegistration {
 public:
  virtual ~ShellRegistration() = default;
  virtual void SetOpenVerb(bool on) = 0;
  virtual void SetAddVerb(bool on) = 0;
  // Makes exactly these extensions (without dots) the player's file types.
  virtual void SetRegistrations(const QStringList& extensions) = 0;
};

// Until the program can register file types, "/Reg" is understood and ignored.
class NoShellRegistration final : public ShellRegistration {
 public:
  void SetOpenVerb(bool) override {}
  void SetAddVerb(bool) override {}
  void SetRegistrations(const QStringList&) override {}
};

class CommandLineSwitches : public FurtherSwitches {
 public:
  // `resumeMode` is the live setting the command line processor restores
  // after each call; "/Play n" clears it for the rest of the call.
  CommandLineSwitches(SwitchActions& actions, SwitchPlayer& player, ShellRegistration& registration,
                      uint8_t& resumeMode);

  void Begin() override;
  bool Take(const QString& token, const QString& next) override;
  void Finish() override;

  // A switch's number: plain decimal with an optional sign, within 32 bits,
  // and never -1 (which some callers write for "none").
  static std::optional<int32_t> SwitchNumber(const QString& text);

 private:
  struct CallState {
    QList<QAction*> QueuedActions;
    int32_t SeekTo = -1;
    int32_t SelStartAt = -1;
    int32_t SelEndAt = -1;
  };
  struct NumberSwitch;
  static std::span<const NumberSwitch> NumberSwitches();

  void Register(const QString& command);
  // "/Name" runs `NameAction`, or `Name` when it already says "action".
  void QueueNamedAction(const QString& token);
  void Queue(const QString& actionName);

  SwitchActions& actions_;
  SwitchPlayer& player_;
  ShellRegistration& registration_;
  uint8_t& resumeMode_;
  CallState call_;
};

}  // namespace lorvo
