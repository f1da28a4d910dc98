#include "settings/general_settings.h"

#include <algorithm>

namespace lorvo {

double ClampRate(double rate) {
  // The engine cannot run at rate 0: it stands for the slowest forward rate.
  if (rate == 0) return 0.0000001;
  return std::clamp(rate, -1000.0, 1000.0);
}

double ClampZoom(double zoom) { return std::clamp(zoom, 0.01, 99.4); }

}  // namespace lorvo
