#pragma once

#include <QStringList>

namespace zorvik {

/// From now on GStreamer's debug log, wherever it goes, shows these texts as "***". Call after GStreamer has
/// started.
void keepOutOfGstreamerLog(const QStringList& secrets);

} // namespace zorvik
