/*
 * Reads the window manager's stacking list from the X server's root window and uses it to order a
 * set of window ids front first. ClientStacking reaches X through Qt's native X11 interface and
 * returns ids from bottom to top, or nothing when any step fails. FrontFirst takes such a list and
 * the caller's ids and returns indices into the caller's vector, so the two are independent and
 * one stacking list can serve several orderings.
 */
#include "system/window_stacking.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace lorvo {
namespace {

// Interns with only_if_exists set, so a name the server has never seen comes back as XCB_ATOM_NONE
// instead of being created; a failed reply also gives XCB_ATOM_NONE. The unique_ptr frees the
// reply that xcb allocated.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 1, static_cast<uint16_t>(strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                                                  &free);
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace

std::vector<quint64> ClientStacking() {
  auto* x11 = qApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  // Each failure on the way gives an empty list: no application, not on X11, no atom published, or
  // a reply of the wrong type or format.
  if (!connection) return {};
  const xcb_atom_t stacking = Atom(connection, "_NET_CLIENT_LIST_STACKING");
  if (stacking == XCB_ATOM_NONE) return {};
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // Far more windows than a desktop holds.
  const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, root, stacking, XCB_ATOM_WINDOW, 0, 4096);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(xcb_get_property_reply(connection, cookie, nullptr),
                                                                   &free);
  if (!reply || reply->format != 32 || reply->type != XCB_ATOM_WINDOW) return {};
  const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
  // The value length is in bytes, so dividing by 4 gives the number of 32-bit ids; each is widened
  // to quint64.
  return std::vector<quint64>(ids, ids + xcb_get_property_value_length(reply.get()) / 4);
}

// Example: windows {A, 0, B} with bottomToTop {B, X, A}: A has height 2 and B height 0, so the
// result is {0, 2, 1}. The 0 goes last, as does any id missing from the list. Each height is a
// linear search.
std::vector<int> FrontFirst(const std::vector<quint64>& windows, const std::vector<quint64>& bottomToTop) {
  std::vector<int> stacked, rest;
  for (int i = 0; i < static_cast<int>(windows.size()); ++i) {
    const bool known =
        windows[i] != 0 && std::find(bottomToTop.begin(), bottomToTop.end(), windows[i]) != bottomToTop.end();
    (known ? stacked : rest).push_back(i);
  }
  auto height = [&](int i) {
    return std::find(bottomToTop.begin(), bottomToTop.end(), windows[i]) - bottomToTop.begin();
  };
  std::stable_sort(stacked.begin(), stacked.end(), [&](int a, int b) { return height(a) > height(b); });
  stacked.insert(stacked.end(), rest.begin(), rest.end());
  return stacked;
}

}  // namespace lorvo
