#pragma once
// Where a skin lives: "Skins/<name>" in the data folder, then in the program
// folder. The stored name must be one folder name, so a stored or preset
// value never leads out of the skins folders; anything else, and an empty
// name, stands for the "Default" folder.
#include <QString>
#include <QStringList>

namespace lorvo {

inline constexpr char kDefaultSkin[] = "Default";

// The folder name a stored SkinDirectory value stands for.
QString SkinFolderName(const QString& skinDirectory);
// The skins folders, the user's first (one entry when both are the same).
QStringList SkinsFolders(const QString& dataFolder, const QString& programFolder);
// The skin's folder in each skins folder, the user's first.
QStringList SkinFolders(const QString& dataFolder, const QString& programFolder, const QString& skinDirectory);
// The first of SkinFolders that is a folder; empty when neither is.
QString SkinFolder(const QString& dataFolder, const QString& programFolder, const QString& skinDirectory);

}  // namespace lorvo
