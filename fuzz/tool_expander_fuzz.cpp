// A tool's template comes from the settings, its values from file names and
// tags. Whatever both hold, expansion must not crash, and every argument must
// be its template token with the values put in once: expanding with
// stand-ins that neither the template nor the values hold, then putting the
// values in place of the stand-ins, gives exactly the arguments of expanding
// with the values. So a value never adds an argument, and nothing a value
// brings ("$IMGDIR", quotes, blanks) is read as a macro or split again.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "settings/tool_section.h"
#include "tools/tool_expander.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Characters of the private use area stand in for the values.
constexpr char16_t kStandIn = 0xE000;
constexpr int kParts = 10;

bool IsStandIn(QChar c) { return c.unicode() >= kStandIn && c.unicode() < kStandIn + kParts; }

QString Clean(QString text, bool pathPart) {
  for (QChar& c : text)
    if (IsStandIn(c) || (pathPart && (c == u'/' || c == u'.' || c == u'"' || c.unicode() <= u' ' || c.isSpace())))
      c = u'?';
  return text;
}

// Parts: folder, name and extension of two addresses, a title, an artist,
// an album and a dialog's text.
enum Part { Folder1, Name1, Ext1, Title1, Artist1, Folder2, Name2, Ext2, Album2, Text };
constexpr bool kPathPart[kParts] = {true, true, true, false, false, true, true, true, false, false};

lorvo::ToolValues Values(const QStringList& p) {
  // Addresses of a known shape, so the folder, name and extension are the parts.
  const auto address = [&p](int folder, int name, int ext) {
    return QStringLiteral("/") + p[folder] + QStringLiteral("/n") + p[name] + QStringLiteral(".e") + p[ext];
  };
  lorvo::ToolValues values;
  values.Targets = {{address(Folder1, Name1, Ext1), p[Title1], p[Artist1], {}},
                    {address(Folder2, Name2, Ext2), {}, {}, p[Album2]}};
  values.TextDialog = p[Text];
  values.ImageFolder = QStringLiteral("/img");
  values.Position = 1000;
  values.PositionFrame = 30;
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QStringList fields = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
                           .split(u'\n');
  while (fields.size() < 3 + kParts) fields << QString();
  // An address as the file name has its values percent-encoded: another
  // path, kept out of this comparison.
  const lorvo::ToolEntry tool{QStringLiteral("T"), Clean(fields[0], false).replace(u':', u'_'),
                              Clean(fields[1], false), Clean(fields[2], false), 11, 0};
  QStringList parts, standIns;
  for (int i = 0; i < kParts; ++i) {
    parts << Clean(fields[3 + i], kPathPart[i]);
    // An empty title stays empty, so both sides fall back to the name.
    standIns << (i == Title1 && parts.back().isEmpty() ? QString() : QString(QChar(char16_t(kStandIn + i))));
  }
  const lorvo::ExpandedTool real = lorvo::ExpandTool(tool, Values(parts));
  const lorvo::ExpandedTool marked = lorvo::ExpandTool(tool, Values(standIns));
  Check(real.Arguments.size() == marked.Arguments.size());
  const auto putBack = [&parts](QString text) {
    QString out;
    for (const QChar c : text) out += IsStandIn(c) ? parts[c.unicode() - kStandIn] : QString(c);
    return out;
  };
  for (qsizetype i = 0; i < real.Arguments.size(); ++i) Check(putBack(marked.Arguments[i]) == real.Arguments[i]);
  Check(putBack(marked.FileName) == real.FileName);
  Check(putBack(marked.Directory) == real.Directory);
  (void)lorvo::ToolDialogsOf(tool);
  return 0;
}
