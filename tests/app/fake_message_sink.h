/*
 * A MessageSink for tests. It keeps the latest panel texts, OSD text and title next to ordered
 * call logs, answers every question Yes, and counts beeps.
 */
#pragma once
// Records what the logic showed, in order, so tests assert the exact texts.
#include <QString>
#include <QStringList>
#include <array>

#include "app/message_sink.h"

namespace lorvo::test {

class FakeMessageSink : public MessageSink {
 public:
  void SetStatusPanel(int panel, const QString& text) override {
    // panels keeps only the last text of each of the four panels. panelCalls keeps every call as
    // "panel:text", for example "1:Paused".
    panels[size_t(panel)] = text;
    panelCalls.append(QString::number(panel) + QLatin1Char(':') + text);
  }
  void SetOsdText(const QString& text) override {
    osd = text;
    osdCalls.append(text);
  }
  void SetWindowTitle(const QString& caption) override { title = caption; }
  void NotifyTray(const QString& text, const QString& balloonTitle) override {
    // Each entry is "title|text", with the title first.
    tray.append(balloonTitle + QLatin1Char('|') + text);
  }
  void Beep() override { ++beeps; }
  void ShowMessageBox(const QString& text, MessageBoxKind) override { boxes.append(text); }
  // Questions go into boxes with the messages, so one list keeps their order.
  Answer Ask(const QString& question, QuestionButtons) override {
    boxes.append(question);
    return Answer::Yes;
  }

  std::array<QString, 4> panels;
  QStringList panelCalls;
  QString osd;
  QStringList osdCalls;
  QString title;
  QStringList tray;
  QStringList boxes;
  int beeps = 0;
};

}  // namespace lorvo::test
