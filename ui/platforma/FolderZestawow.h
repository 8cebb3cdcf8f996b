#pragma once

#include <QString>

namespace kwizor {

// The folder the chooser first opens on, where the sample sets lie. This is
// the one place that knows where they are installed:
// - on Windows, the program's own folder: the sets lie beside kwizor.exe;
// - elsewhere, when the program has been installed (bin/kwizor with the
//   sets in share/kwizor beside bin/), that folder of sets;
// - elsewhere, run from the build tree, the program's own folder, where the
//   build copies the sets.
QString FolderZestawow();

// The same choice for a program lying in `folderProgramu`.
QString FolderZestawow(const QString& folderProgramu);

}  // namespace kwizor
