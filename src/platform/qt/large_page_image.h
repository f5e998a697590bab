// 32-bit pictures in memory of large pages (platform/large_pages.h): the
// replay surface, the map cache and the maps are megabytes each, and the
// faults of fresh small pages cost more than drawing them.
#pragma once

#include <QImage>

namespace vhr {

// An RGB32 image of the size, its pixels not yet set. A copy that is
// written to detaches into ordinary memory, as any QImage does.
QImage LargePageImage(int width, int height);

}  // namespace vhr
