#pragma once
// The program's own pictures. Each picture has a number, its place in the
// picture strips, and the freedesktop icon it is drawn from when the program
// is built. An action shows the picture of its number; a skin's strips are
// read in the same numbering (docs for skin makers: data/Skins/Pictures.txt).
#include <QAnyStringView>
#include <span>

namespace lorvo {

// Picture number → icon name, in strip order.
std::span<const char* const> ActionPictureIcons();
// The four state pictures: 0 idle or error, 1 playing, 2 paused, 3 stopped.
std::span<const char* const> StatePictureIcons();
// The picture number of an action (compared ignoring case), -1 none.
int ActionImageIndex(QAnyStringView actionName);

}  // namespace lorvo
