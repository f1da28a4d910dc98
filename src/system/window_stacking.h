#pragma once
// The front-to-back order of the players' windows: the window manager's
// stacking order where the X server reports one, else the order found.
#include <QtGlobal>
#include <vector>

namespace lorvo {

// The X server's client windows from the bottom to the top
// (_NET_CLIENT_LIST_STACKING); empty off X11 or without a window manager.
std::vector<quint64> ClientStacking();

// The indices of `windows` front first: the ones in `bottomToTop` from its
// top down, then the others (unknown or 0) in their given order.
std::vector<int> FrontFirst(const std::vector<quint64>& windows, const std::vector<quint64>& bottomToTop);

}  // namespace lorvo
