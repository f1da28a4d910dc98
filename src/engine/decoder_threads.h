#pragma once
// How many threads a video decoder gets. One thread keeps up with video of up
// to 1080p at 30 frames a second with most of a core to spare, while every
// further frame thread holds decoded pictures of its own (about 24 MiB more
// at 1080p) and costs time to hand frames between threads; bigger or faster
// video gets as many threads as the machine has.
#include <gst/gst.h>

namespace lorvo {

// 0: as many as the machine has. A rate of 0 (unknown or variable) counts as
// 30 frames a second.
int DecoderThreads(int width, int height, double framesPerSecond);

// Makes `decoder` (an element with "max-threads") choose its threads from
// the caps of each stream it is given, before it opens its codec.
void ChooseDecoderThreadsByCaps(GstElement* decoder);

}  // namespace lorvo
