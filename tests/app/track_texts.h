#pragma once
// The texts records stand for in the play list, joined for one comparison.
#include <QList>
#include <QStringList>

#include "playlist/track_text.h"

namespace lorvo::test {

inline QString Texts(const QList<TFileInfo>& tracks) {
  QStringList texts;
  for (const TFileInfo& track : tracks) texts << EncodeTrack(track);
  return texts.join('|');
}

}  // namespace lorvo::test
