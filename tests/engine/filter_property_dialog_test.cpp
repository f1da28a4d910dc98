// The generated property page over a real graph: it changes the live filter,
// leaves untouched settings alone, and opens for every filter of the graph.
#include "engine/ui/filter_property_dialog.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>

#include "core/message_table.h"
#include "engine/filter_graph.h"
#include "engine/gst_backend.h"
#include "test_media.h"

namespace lorvo {
namespace {

using test::Media;
using test::MediaFile;

// Each test builds a new backend and graph. The backend is declared first, so members, which
// initialize in declaration order, create it before the graph that is given it.
class FilterPropertyDialogTest : public ::testing::Test {
 protected:
  FilterPropertyDialogTest() {
    graph.SetFileName(MediaFile(Media::Video));
    // The render runs in the constructor body, after both members exist; a failed render is only
    // recorded, and the test body still runs.
    EXPECT_TRUE(graph.Render());
  }
  static GstBackend::Options Options() {
    GstBackend::Options options;
    // A sink without a volume of its own: the graph puts a volume filter before it.
    options.makeAudioSink = [] { return gst_element_factory_make("fakesink", nullptr); };
    return options;
  }
  // Scans the filter's property list for the setting's name; an unknown filter or setting gives an
  // invalid QVariant, so a comparison against it fails instead of crashing.
  QVariant Value(const QString& filter, const QString& name) const {
    for (const FilterProperty& property : graph.PropertyPages(filter))
      if (property.name == name) return property.value;
    return {};
  }
  // Matches the visible caption among the push buttons of the dialog's first button box; when none
  // matches, the failure is recorded and the dialog is left as it was.
  static void Press(FilterPropertyDialog& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QDialogButtonBox*>().first()->findChildren<QPushButton*>())
      if (button->text() == caption) return button->click();
    ADD_FAILURE() << "no button " << caption.toStdString();
  }

  GstBackend backend{Options()};
  TFilterGraph graph{backend};
};

// Apply writes 0.25 to the live volume while the dialog stays open; the mute box is then ticked
// but Cancel drops it, so mute still reads false.
TEST_F(FilterPropertyDialogTest, ApplyAndOkChangeTheLiveFilterAndCancelDoesNot) {
  const QString volume = QStringLiteral("Volume");
  // When Volume is missing, the message names the filters present, joined by '|'.
  ASSERT_TRUE(graph.FilterNames().contains(volume)) << graph.FilterNames().join(u'|').toStdString();
  ASSERT_EQ(Value(volume, QStringLiteral("volume")), QVariant(1.0));
  {
    FilterPropertyDialog dialog(graph, volume);
    EXPECT_EQ(dialog.windowTitle(), volume);
    auto* level = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("volume"));
    auto* mute = dialog.findChild<QCheckBox*>(QStringLiteral("mute"));
    ASSERT_TRUE(level && mute);
    EXPECT_DOUBLE_EQ(level->value(), 1.0);
    level->setValue(0.25);
    Press(dialog, WordingText(Wording::ApplyButton));
    EXPECT_EQ(Value(volume, QStringLiteral("volume")), QVariant(0.25));
    mute->setChecked(true);
    Press(dialog, WordingText(Wording::CancelButton));
    EXPECT_EQ(Value(volume, QStringLiteral("mute")), QVariant(false));
  }
  FilterPropertyDialog dialog(graph, QStringLiteral("Stereo positioning"));
  auto* method = dialog.findChild<QComboBox*>(QStringLiteral("method"));
  ASSERT_TRUE(method);
  EXPECT_EQ(method->currentText(), QStringLiteral("simple"));
  method->setCurrentIndex(method->findText(QStringLiteral("psychoacoustic")));
  Press(dialog, QStringLiteral("OK"));
  // The chosen psychoacoustic method reads back as the number 0; pressing OK both wrote it and
  // accepted the dialog.
  EXPECT_EQ(Value(QStringLiteral("Stereo positioning"), QStringLiteral("method")), QVariant(qint64(0)));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Whatever a filter offers, its page opens, and applying it untouched
// changes nothing: values an editor cannot show exactly are not written back.
TEST_F(FilterPropertyDialogTest, EveryFiltersPageOpensAndAnUntouchedPageChangesNothing) {
  const QStringList names = graph.FilterNames();
  // Fewer than five filters would mean the graph did not render fully, and the loop would test too
  // little.
  ASSERT_GE(names.size(), 5);
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QList<FilterProperty> before = graph.PropertyPages(name);
    FilterPropertyDialog dialog(graph, name);
    dialog.Apply();
    const QList<FilterProperty> after = graph.PropertyPages(name);
    // Sizes are checked first, so the index-wise comparison below stays within both lists.
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].value, before[i].value) << before[i].name.toStdString();
  }
}

}  // namespace
}  // namespace lorvo
