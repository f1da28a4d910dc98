#include "engine/sample_grabber.h"

#include "engine/filter_graph.h"

namespace lorvo {

TSampleGrabber::~TSampleGrabber() { SetFilterGraph(nullptr); }

void TSampleGrabber::SetFilterGraph(TFilterGraph* graph) {
  if (graph == graph_) return;
  if (graph_) graph_->RemoveCommonFilter(QString::fromLatin1(kFilterName));
  graph_ = graph;
  // identity passes every frame on untouched; the graph keeps the last one.
  if (graph_) graph_->AddCommonFilter({QString::fromLatin1(kFilterName), QStringLiteral("identity silent=true"), true});
}

bool TSampleGrabber::GetBitmap(QImage& image) const {
  if (!graph_ || graph_->GetState(3000) == 0) return false;
  QImage kept = graph_->KeptFrame();
  if (kept.isNull()) return false;
  image = std::move(kept);
  return true;
}

}  // namespace lorvo
